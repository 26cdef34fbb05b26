/*
 * Sends messages while a SendHold is alive and compares what a subscribed journal heard, and in
 * what order. A hold keeps back only the types it was given; Deliver passes those on and ends the
 * hold. The fixture resets Send after each test, because its state is shared.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/base/Send.h"
#include "game/base/SendHold.h"
#include "game/base/Subscriptions.h"

namespace {

using game::Payload;
using game::Send;
using game::SendHold;
using game::SendType;

// Writes "<type> <first slot>" of every message it hears.
struct Journal {
    std::vector<std::string> lines;
    void Gold(const Payload& p) { lines.push_back("gold " + std::to_string(p.Get<double>(1))); }
    void Earn(const Payload& p) {
        lines.push_back("earn " + std::to_string(p.Get<std::int32_t>(0)) + " " +
                        std::to_string(p.Get<double>(1)));
    }
    void Mission(const Payload&) { lines.push_back("mission"); }
};

class SendHoldTest : public ::testing::Test {
protected:
    void SetUp() override {
        subs.Add(SendType::GoldChange, &journal, &Journal::Gold);
        subs.Add(SendType::FloorEarnCoin, &journal, &Journal::Earn);
        subs.Add(SendType::MissionValueAdd, &journal, &Journal::Mission);
    }
    void TearDown() override {
        subs.Clear();
        Send::ResetForTests();
    }
    static void Gold(double gold) {
        // The journal reads slot 1, so the amount goes there; slot 0 is a fixed 1.0.
        Send::SendMsg(SendType::GoldChange, {Payload::Double(1.0), Payload::Double(gold)});
    }
    static void Earn(int floor, double gain) {
        Send::SendMsg(SendType::FloorEarnCoin, {Payload::Int(floor), Payload::Double(gain)});
    }
    Journal journal;
    game::Subscriptions subs;
};

TEST_F(SendHoldTest, DeliversTheLatestOfEachTypeOrIdOnceInTheOrderFirstHeld) {
    // The flag keeps one message for each value of slot 0, so floors 1 and 2 are held apart, while
    // gold has one place. Places are taken in the order earn 2, gold, earn 1; the later 15 and 20
    // replace the contents but not the places.
    SendHold hold({{SendType::GoldChange}, {SendType::FloorEarnCoin, true}});
    Earn(2, 10);
    Gold(10);
    Earn(1, 5);
    Send::SendMsg(SendType::MissionValueAdd);  // not held: models hear every one, at once
    Gold(15);
    Earn(2, 20);
    EXPECT_EQ(journal.lines, std::vector<std::string>{"mission"});
    hold.Deliver();
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"mission", "earn 2 20.000000",
                                                       "gold 15.000000", "earn 1 5.000000"}));
    Gold(20);  // the hold is over
    EXPECT_EQ(journal.lines.back(), "gold 20.000000");
}

TEST_F(SendHoldTest, AHoldEndedWithoutDeliveringDropsWhatItHeld) {
    {
        // The inner block destroys the hold without Deliver, so the 10 is never heard and the 11
        // arrives directly.
        SendHold hold({{SendType::GoldChange}});
        Gold(10);
    }
    Gold(11);
    EXPECT_EQ(journal.lines, std::vector<std::string>{"gold 11.000000"});
}

}  // namespace
