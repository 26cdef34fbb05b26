/*
 * Checks the delivery rules of Send, the bus that passes a payload to the callbacks registered for
 * a message type. Listeners write their names to one shared journal, so the order of calls across
 * listeners can be compared in a single step. Most of the rules follow from each send working on a
 * snapshot of the list: changes made by a callback count from the next message on. The table of
 * lists is shared by the whole process, so the fixture resets it after each test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/base/Send.h"

namespace {

using game::BroadcastCallBack;
using game::Payload;
using game::PayloadTypeError;
using game::Send;
using game::SendType;

// A listener that writes its name to a shared journal when called, then runs its action.
struct Listener {
    std::string name;
    // A reference, so that all listeners of a test add to the same journal and their relative
    // order is visible.
    std::vector<std::string>& journal;
    std::function<void(const Payload&)> action = nullptr;

    void OnMsg(const Payload& payload) {
        journal.push_back(name);
        if (action) action(payload);
    }
    // Builds a new callback on each call, yet it equals earlier ones because receiver and member
    // function match; that is what lets it unregister them. It holds this address, so a registered
    // listener must not be moved or copied elsewhere.
    BroadcastCallBack Callback() { return BroadcastCallBack::Bind(this, &Listener::OnMsg); }
};

class SendTest : public testing::Test {
protected:
    void TearDown() override { Send::ResetForTests(); }

    // Declared before the listeners, which hold a reference to it and are therefore destroyed
    // first.
    std::vector<std::string> journal;
    Listener a{"a", journal};
    Listener b{"b", journal};
    Listener c{"c", journal};
};

using Journal = std::vector<std::string>;

TEST_F(SendTest, DeliversTheSamePayloadToListenersInRegistrationOrder) {
    std::vector<const Payload*> received;
    // Registered out of alphabetical order, so b, a, c in the journal can only come from the order
    // of registration.
    for (Listener* listener : {&b, &a, &c}) {
        listener->action = [&](const Payload& payload) { received.push_back(&payload); };
        Send::RegisterMsg(SendType::GoldChange, listener->Callback());
    }
    Listener other{"other", journal};
    Send::RegisterMsg(SendType::DiamondChange, other.Callback());

    Payload payload{Payload::Double(5), Payload::Double(105)};
    Send::SendMsg(SendType::GoldChange, payload);
    EXPECT_EQ(journal, (Journal{"b", "a", "c"}));
    // Comparing addresses proves that every listener was handed the sender's own payload and not a
    // copy.
    EXPECT_EQ(received, (std::vector<const Payload*>(3, &payload)));
}

TEST_F(SendTest, EqualCallbackIsRegisteredOnceAndRemovedByAFreshOne) {
    Send::RegisterMsg(SendType::SaveGame, a.Callback());
    Send::RegisterMsg(SendType::SaveGame, b.Callback());
    // The repeat changes nothing: a is neither called twice nor moved behind b.
    Send::RegisterMsg(SendType::SaveGame, a.Callback());
    Send::RegisterMsg(SendType::SaveGame, c.Callback());
    Send::SendMsg(SendType::SaveGame);
    EXPECT_EQ(journal, (Journal{"a", "b", "c"}));

    journal.clear();
    Send::UnregisterMsg(SendType::SaveGame, b.Callback());
    Send::UnregisterMsg(SendType::SaveGame, b.Callback());     // not registered any more
    Send::UnregisterMsg(SendType::FloorUnlock, a.Callback());  // another type
    Send::SendMsg(SendType::SaveGame);
    EXPECT_EQ(journal, (Journal{"a", "c"}));
}

// The first callback removes both its successor and itself. The message under way still reaches a,
// b and c; the next one reaches only c.
TEST_F(SendTest, UnregisteringDuringDeliveryTakesEffectFromTheNextMessage) {
    a.action = [&](const Payload&) {
        Send::UnregisterMsg(SendType::FloorUpgrade, b.Callback());
        Send::UnregisterMsg(SendType::FloorUpgrade, a.Callback());
    };
    Send::RegisterMsg(SendType::FloorUpgrade, a.Callback());
    Send::RegisterMsg(SendType::FloorUpgrade, b.Callback());
    Send::RegisterMsg(SendType::FloorUpgrade, c.Callback());

    Send::SendMsg(SendType::FloorUpgrade);
    EXPECT_EQ(journal, (Journal{"a", "b", "c"}));
    journal.clear();
    Send::SendMsg(SendType::FloorUpgrade);
    EXPECT_EQ(journal, (Journal{"c"}));
}

TEST_F(SendTest, RegisteringDuringDeliveryTakesEffectFromTheNextMessage) {
    a.action = [&](const Payload&) { Send::RegisterMsg(SendType::FloorUnlock, c.Callback()); };
    Send::RegisterMsg(SendType::FloorUnlock, a.Callback());
    Send::RegisterMsg(SendType::FloorUnlock, b.Callback());

    Send::SendMsg(SendType::FloorUnlock);
    EXPECT_EQ(journal, (Journal{"a", "b"}));
    journal.clear();
    // Here a registers c a second time, but an equal callback is already in the list, so c appears
    // once.
    Send::SendMsg(SendType::FloorUnlock);
    EXPECT_EQ(journal, (Journal{"a", "b", "c"}));
}

TEST_F(SendTest, NestedSendIsDeliveredCompletelyBeforeTheOuterContinues) {
    Listener x{"x", journal};
    a.action = [&](const Payload&) {
        Send::SendMsg(SendType::DoubleIncomeOpen, {Payload::Bool(true)});
    };
    x.action = [&](const Payload& payload) { EXPECT_TRUE(payload.Get<bool>(0)); };
    Send::RegisterMsg(SendType::OnDoubleIncomeOpen, a.Callback());
    Send::RegisterMsg(SendType::OnDoubleIncomeOpen, b.Callback());
    Send::RegisterMsg(SendType::DoubleIncomeOpen, x.Callback());

    // The message to x is sent from inside a, so x is finished before b gets its turn: a, x, b.
    Send::SendMsg(SendType::OnDoubleIncomeOpen);
    EXPECT_EQ(journal, (Journal{"a", "x", "b"}));
}

TEST_F(SendTest, NestedSendOfTheSameTypeUsesItsOwnSnapshot) {
    // The first call registers c and sends the same type again: the inner delivery sees c,
    // the outer one, whose snapshot was taken before, does not.
    bool nested = false;
    a.action = [&](const Payload&) {
        // Without this flag the action would send the same type from within itself without end.
        if (nested) return;
        nested = true;
        Send::RegisterMsg(SendType::MissionValueAdd, c.Callback());
        Send::SendMsg(SendType::MissionValueAdd);
    };
    Send::RegisterMsg(SendType::MissionValueAdd, a.Callback());
    Send::RegisterMsg(SendType::MissionValueAdd, b.Callback());

    Send::SendMsg(SendType::MissionValueAdd);
    // The outer delivery calls a, whose nested send runs a, b and c; the outer one then goes on
    // with b and ends, as c was not in its snapshot.
    EXPECT_EQ(journal, (Journal{"a", "a", "b", "c", "b"}));
}

TEST_F(SendTest, FailingCallbackEndsTheDeliveryAndReachesTheSender) {
    // b reads the first slot with the wrong type, as a listener with a stale layout would.
    b.action = [](const Payload& payload) { payload.Get<std::int32_t>(0); };
    Send::RegisterMsg(SendType::GoldChange, a.Callback());
    Send::RegisterMsg(SendType::GoldChange, b.Callback());
    Send::RegisterMsg(SendType::GoldChange, c.Callback());

    // The exception passes through SendMsg to the caller, and c, next in line, is not called.
    EXPECT_THROW(Send::SendMsg(SendType::GoldChange, {Payload::Double(1), Payload::Double(2)}),
                 PayloadTypeError);
    EXPECT_EQ(journal, (Journal{"a", "b"}));

    // The bus is intact: the next message reaches the listeners again.
    journal.clear();
    // Another exception type travels the same way, so this is not special to payload errors. That
    // a and b are called again shows the failed delivery left the list as it was.
    b.action = [](const Payload&) { throw std::runtime_error("broken view"); };
    EXPECT_THROW(Send::SendMsg(SendType::GoldChange), std::runtime_error);
    EXPECT_EQ(journal, (Journal{"a", "b"}));
}

TEST_F(SendTest, EmptiedListStaysInTheTableAndSendingItDoesNothing) {
    Send::RegisterMsg(SendType::TotalBoostMulChange, a.Callback());
    Send::UnregisterMsg(SendType::TotalBoostMulChange, a.Callback());
    Send::SendMsg(SendType::TotalBoostMulChange);
    EXPECT_TRUE(journal.empty());
    const auto& table = Send::Instance().GetBroadcastTable();
    // An assertion, because at() on the next line would throw if the type had no list.
    ASSERT_EQ(table.count(SendType::TotalBoostMulChange), 1u);
    EXPECT_TRUE(table.at(SendType::TotalBoostMulChange).empty());
}

TEST_F(SendTest, NeverRegisteredTypeIsSilentAndAddsNoList) {
    engine::Log::StartCapture();
    // Removing from a type without a list must not create one, which the empty table at the end
    // confirms. That last check also needs earlier tests to have left no lists behind.
    Send::UnregisterMsg(SendType::ShowTip, a.Callback());
    Send::SendMsg(SendType::ShowTip, {Payload::Int(1)});
    EXPECT_TRUE(engine::Log::Captured().empty());
    engine::Log::StopCapture();
    EXPECT_TRUE(Send::Instance().GetBroadcastTable().empty());
}

}  // namespace
