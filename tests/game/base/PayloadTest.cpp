/*
 * Checks that a Payload hands back each slot only as the kind it was stored as. Slots are built by
 * named factory functions and read by index, and a wrong kind or index throws PayloadTypeError.
 * The message is part of the contract: it names the slot, the type asked for and what was there
 * instead.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "game/base/Payload.h"

namespace {

using game::Payload;
using game::PayloadTypeError;
using testing::HasSubstr;

enum class Mission { PlayTime = 100, Earn = 200 };
enum class Boost { Boost_x2 = 1 };

struct Tip {
    virtual ~Tip() = default;
    int id = 0;
};
struct GiftTip : Tip {};

TEST(Payload, EverySlotKindReadsBack) {
    Tip tip;
    // One slot of each kind, read back below by its position. The long is 9000000000, too big for
    // 32 bits, so a value cut short on the way would show.
    Payload payload{Payload::Int(-7),
                    Payload::Long(9'000'000'000),
                    Payload::Float(2.5f),
                    Payload::Double(0.1),
                    Payload::Bool(true),
                    Payload::String("ShopWindow"),
                    Payload::Enum(Mission::Earn),
                    Payload::Vector({1.f, 2.f, 3.f}),
                    Payload::Ref<Tip>(&tip)};
    ASSERT_EQ(payload.size(), 9u);
    EXPECT_EQ(payload.Get<std::int32_t>(0), -7);
    EXPECT_EQ(payload.Get<std::int64_t>(1), 9'000'000'000);
    EXPECT_EQ(payload.Get<float>(2), 2.5f);
    EXPECT_EQ(payload.Get<double>(3), 0.1);
    EXPECT_TRUE(payload.Get<bool>(4));
    EXPECT_EQ(payload.Get<std::string>(5), "ShopWindow");
    EXPECT_EQ(payload.Get<Mission>(6), Mission::Earn);
    EXPECT_EQ(payload.Get<engine::Vec3>(7), (engine::Vec3{1.f, 2.f, 3.f}));
    EXPECT_EQ(payload.GetRef<Tip>(8), &tip);
}

TEST(Payload, ObjectIsCarriedAsTheTypeNamedBySender) {
    GiftTip gift;
    // The type given to Ref is the one that counts, not the object's own: the GiftTip stored as
    // Tip cannot be read as GiftTip. A null reference still fills its slot and reads back as null.
    Payload payload{Payload::Ref<Tip>(&gift), Payload::Ref<Tip>(nullptr)};
    EXPECT_EQ(payload.GetRef<Tip>(0), &gift);
    EXPECT_EQ(payload.GetRef<Tip>(1), nullptr);
    EXPECT_THROW(payload.GetRef<GiftTip>(0), PayloadTypeError);
}

// No conversion is made, not even one that loses nothing, such as reading an int as a long.
TEST(Payload, WrongReadsNameSlotExpectedAndActualKind) {
    Tip tip;
    const Payload payload{Payload::Double(1.5), Payload::Enum(Mission::PlayTime),
                          Payload::Ref<Tip>(&tip), Payload::Int(3)};
    // Each read is wrapped in a function so that it throws inside the try block below and not
    // while the table is being built.
    struct Case {
        std::function<void()> read;
        const char* message;
    };
    const Case cases[] = {
        {[&] { payload.Get<std::int32_t>(0); }, "payload slot 0 read as int but it holds double"},
        {[&] { payload.Get<float>(0); }, "slot 0 read as float but it holds double"},
        {[&] { payload.Get<std::int64_t>(3); }, "slot 3 read as long but it holds int"},
        {[&] { payload.Get<std::string>(3); }, "slot 3 read as string but it holds int"},
        {[&] { payload.Get<Boost>(1); },
         "read as enum (anonymous namespace)::Boost but it holds "
         "enum (anonymous namespace)::Mission"},
        {[&] { payload.Get<Mission>(3); },
         "read as enum (anonymous namespace)::Mission but it holds int"},
        {[&] { payload.GetRef<Tip>(1); },
         "read as reference to (anonymous namespace)::Tip but it holds enum"},
        {[&] { payload.Get<double>(4); },
         "payload slot 4 read as double but the payload has 4 slots"},
        {[&] { Payload{}.Get<bool>(0); }, "slot 0 read as bool but the payload has 0 slots"},
    };
    for (const auto& c : cases) {
        try {
            c.read();
            // Reached only when the read did not throw. An exception of another type is not caught
            // here and fails the test through the framework.
            ADD_FAILURE() << "no error for: " << c.message;
        } catch (const PayloadTypeError& error) {
            EXPECT_THAT(error.what(), HasSubstr(c.message));
        }
    }
}

}  // namespace
