/*
 * Checks who hears an AdEvent when subscriptions end or begin, also in the middle of a Raise. Each
 * Subscribe hands back an AdSubscription, and the listener lasts until that object is destroyed or
 * ended; Raise calls the listeners in the order they subscribed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/ads/AdEvent.h"

namespace {

using game::AdEvent;
using game::AdSubscription;

TEST(AdEvent, AListenerHearsUntilItsSubscriptionEnds) {
    AdEvent<int> event;
    std::vector<std::string> heard;
    std::optional<AdSubscription> first =
        event.Subscribe([&](int n) { heard.push_back("first " + std::to_string(n)); });
    const AdSubscription second =
        event.Subscribe([&](int n) { heard.push_back("second " + std::to_string(n)); });
    event.Raise(1);
    first.reset();
    event.Raise(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"first 1", "second 1", "second 2"}));
}

// What a listener does to the others while the event is raised.
TEST(AdEvent, DuringARaiseAnEndedListenerIsSkippedAndANewOneWaitsForTheNext) {
    AdEvent<> event;
    std::vector<std::string> heard;
    std::optional<AdSubscription> later;
    std::optional<AdSubscription> added;
    const AdSubscription first = event.Subscribe([&] {
        heard.push_back("first");
        later.reset();
        // The check for added keeps the second raise from subscribing again. The first raise gives
        // only "first", the second gives "first" and "added".
        if (!added) added.emplace(event.Subscribe([&] { heard.push_back("added"); }));
    });
    later.emplace(event.Subscribe([&] { heard.push_back("later"); }));
    event.Raise();
    event.Raise();
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "first", "added"}));
}

TEST(AdEvent, AListenerMayEndItselfWhileItRuns) {
    AdEvent<> event;
    int calls = 0;
    std::optional<AdSubscription> self;
    self.emplace(event.Subscribe([&] {
        ++calls;
        // This destroys the subscription of the very listener that is running.
        self.reset();
    }));
    event.Raise();
    event.Raise();
    EXPECT_EQ(calls, 1);
}

TEST(AdEvent, ASubscriptionMayOutliveItsEvent) {
    AdSubscription kept;
    {
        AdEvent<> event;
        kept = event.Subscribe([] {});
    }
    // Ending must cope with an event that is already destroyed.
    kept.End();
    SUCCEED();
}

}  // namespace
