#pragma once
// A non-owning reference to a GameObject or Component that knows when its target was
// destroyed: it tests false and get() gives nullptr from the moment Scene::Destroy (or
// RemoveComponent) flags the target, before the memory is freed at the end of the frame.
#include <cstdlib>
#include <memory>
#include <type_traits>

#include "engine/core/Log.h"

namespace engine {

template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(T* target) : target_(target), alive_(target ? target->lifetime().Watch() : nullptr) {}
    Ref(T& target) : Ref(&target) {}
    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(other.get()) {}

    explicit operator bool() const { return target_ && *alive_; }
    T* get() const { return *this ? target_ : nullptr; }
    // Hands the target to code that takes a plain pointer: nullptr once it is gone, never the
    // freed memory.
    operator T*() const { return get(); }

    // Using a reference whose target is gone is a programming error; it stops the program.
    T* operator->() const { return &Checked(); }
    T& operator*() const { return Checked(); }

private:
    T& Checked() const {
        if (!*this) {
            Log::Error(
                "SCENE: a Ref was used after its object was destroyed (or was never set);"
                " test it with if (ref) first");
            std::abort();
        }
        return *target_;
    }

    T* target_ = nullptr;
    std::shared_ptr<const bool> alive_;
};

}  // namespace engine
