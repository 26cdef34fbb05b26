#pragma once
// What a bus message carries: an ordered array of tagged values. Senders build it from the
// factories, listeners read each slot with the exact type the message's layout gives it:
//   Send::SendMsg(SendType::GoldChange, {Payload::Double(change), Payload::Double(gold)});
//   double gold = payload.Get<double>(1);
#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeindex>
#include <variant>
#include <vector>

#include "engine/scene/Vec3.h"

namespace game {

// A slot read as a type it does not hold, or past the end: a programming error that reaches
// the sender of the message.
class PayloadTypeError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

class Payload;

// One slot. Made only by Payload's factories, so its kind is always spelt out at the call.
class PayloadValue {
public:
    // The kind as the error messages name it: "int", "enum game::MissionType", ...
    std::string KindName() const;

private:
    friend class Payload;
    struct EnumValue {
        std::type_index type;
        int value;
    };
    struct ObjectRef {
        std::type_index type;
        void* object;
    };
    using Storage = std::variant<std::int32_t, std::int64_t, float, double, bool, std::string,
                                 EnumValue, engine::Vec3, ObjectRef>;
    explicit PayloadValue(Storage value) : _value(std::move(value)) {}
    Storage _value;
};

class Payload {
public:
    Payload() = default;
    Payload(std::initializer_list<PayloadValue> values) : _values(values) {}

    static PayloadValue Int(std::int32_t value) { return PayloadValue(value); }
    static PayloadValue Long(std::int64_t value) { return PayloadValue(value); }
    static PayloadValue Float(float value) { return PayloadValue(value); }
    static PayloadValue Double(double value) { return PayloadValue(value); }
    static PayloadValue Bool(bool value) { return PayloadValue(value); }
    static PayloadValue String(std::string value) { return PayloadValue(std::move(value)); }
    static PayloadValue Vector(engine::Vec3 value) { return PayloadValue(value); }
    // A value of one of the game's enumerations, carried with its type.
    template <typename E>
    requires std::is_enum_v<E>
    static PayloadValue Enum(E value) {
        return PayloadValue(PayloadValue::EnumValue{typeid(E), static_cast<int>(value)});
    }
    // A game object, carried as the type named at the call: Payload::Ref<TipInfo>(this) from a
    // class derived from TipInfo is read back with GetRef<TipInfo>.
    template <typename T>
    static PayloadValue Ref(std::type_identity_t<T>* object) {
        return PayloadValue(PayloadValue::ObjectRef{typeid(T), object});
    }

    size_t size() const { return _values.size(); }
    bool empty() const { return _values.empty(); }

    // Reads slot `slot` as T: std::int32_t, std::int64_t, float, double, bool, std::string
    // (as a reference), engine::Vec3, or an enumeration sent with Enum. Throws PayloadTypeError
    // when the slot is missing or holds another kind.
    template <typename T>
    decltype(auto) Get(size_t slot) const {
        if constexpr (std::is_enum_v<T>) {
            const auto& held = Expect<PayloadValue::EnumValue>(slot, typeid(T), "enum ");
            return static_cast<T>(held.value);
        } else {
            static_assert(std::is_same_v<T, std::int32_t> || std::is_same_v<T, std::int64_t> ||
                              std::is_same_v<T, float> || std::is_same_v<T, double> ||
                              std::is_same_v<T, bool> || std::is_same_v<T, std::string> ||
                              std::is_same_v<T, engine::Vec3>,
                          "a payload slot holds int32, int64, float, double, bool, string, "
                          "engine::Vec3, an enumeration (Get<E>) or an object (GetRef<T>)");
            return Expect<T>(slot);
        }
    }

    // Reads slot `slot` as an object sent with Ref<T>; it may be null.
    template <typename T>
    T* GetRef(size_t slot) const {
        return static_cast<T*>(
            Expect<PayloadValue::ObjectRef>(slot, typeid(T), "reference to ").object);
    }

private:
    template <typename Held>
    const Held& Expect(size_t slot) const {
        const Held* held =
            slot < _values.size() ? std::get_if<Held>(&_values[slot]._value) : nullptr;
        // The expected kind is named by a sample value of it.
        if (!held) ThrowTypeError(slot, PayloadValue(Held{}).KindName());
        return *held;
    }

    // For enumerations and objects, whose slots must also carry the same type.
    template <typename Held>
    const Held& Expect(size_t slot, std::type_index type, const char* kindPrefix) const {
        const Held* held =
            slot < _values.size() ? std::get_if<Held>(&_values[slot]._value) : nullptr;
        if (!held || held->type != type) ThrowTypeError(slot, kindPrefix, type);
        return *held;
    }

    [[noreturn]] void ThrowTypeError(size_t slot, const std::string& expected) const;
    [[noreturn]] void ThrowTypeError(size_t slot, const char* kindPrefix,
                                     std::type_index type) const;

    std::vector<PayloadValue> _values;
};

}  // namespace game
