/*
 * Checks that a Subscriptions object ties handler registrations in the broadcast table to its own
 * lifetime. The tests register a counting listener through Add, send messages over the shared Send
 * instance, and judge the outcome twice: by how often the handlers ran and by how many entries the
 * table still holds. The table is shared between tests, so the fixture resets it after each one.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "game/base/Send.h"
#include "game/base/Subscriptions.h"

namespace {

using game::Payload;
using game::Send;
using game::SendType;
using game::Subscriptions;

struct Counter {
    int gold = 0;
    int diamond = 0;
    void OnGold(const Payload&) { ++gold; }
    void OnDiamond(const Payload&) { ++diamond; }
};

class SubscriptionsTest : public testing::Test {
protected:
    void TearDown() override { Send::ResetForTests(); }

    // A type without an entry and a type whose list has run empty both count as 0, so the tests
    // don't depend on which of the two remains.
    static std::size_t Listening(SendType type) {
        const auto& table = Send::Instance().GetBroadcastTable();
        auto entry = table.find(type);
        return entry == table.end() ? 0 : entry->second.size();
    }
};

TEST_F(SubscriptionsTest, ClearAndTheDestructorUnregisterEverythingOnce) {
    Counter counter;
    // Held in an optional so that reset() can run the destructor while counter is still alive and
    // the table can be inspected afterwards.
    std::optional<Subscriptions> subs(std::in_place);
    subs->Add(SendType::GoldChange, &counter, &Counter::OnGold);
    subs->Add(SendType::GoldChange, &counter, &Counter::OnGold);  // held already
    subs->Add(SendType::DiamondChange, &counter, &Counter::OnDiamond);
    Send::SendMsg(SendType::GoldChange);
    Send::SendMsg(SendType::DiamondChange);
    EXPECT_EQ(counter.gold, 1);
    EXPECT_EQ(counter.diamond, 1);

    subs->Clear();
    EXPECT_TRUE(subs->empty());
    EXPECT_EQ(Listening(SendType::GoldChange) + Listening(SendType::DiamondChange), 0u);
    Send::SendMsg(SendType::GoldChange);
    EXPECT_EQ(counter.gold, 1);

    // Filled again after a clear, then ended by its destructor.
    subs->Add(SendType::GoldChange, &counter, &Counter::OnGold);
    Send::SendMsg(SendType::GoldChange);
    EXPECT_EQ(counter.gold, 2);
    subs.reset();
    EXPECT_EQ(Listening(SendType::GoldChange), 0u);
}

TEST_F(SubscriptionsTest, ACopyStartsEmptyAndLeavesTheOriginalRegistered) {
    Counter counter;
    Subscriptions original;
    original.Add(SendType::GoldChange, &counter, &Counter::OnGold);
    {
        // The copy dies at the end of this block, and its destructor must not take away the
        // registration that original holds for the same counter.
        Subscriptions copy(original);
        EXPECT_TRUE(copy.empty());
    }
    Send::SendMsg(SendType::GoldChange);
    EXPECT_EQ(counter.gold, 1);
}

}  // namespace
