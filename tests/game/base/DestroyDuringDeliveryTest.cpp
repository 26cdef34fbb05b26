/*
 * Sends messages to listeners that destroy, replace or clear one another while a delivery is
 * running, and compares the order of calls with a journal. Each listener subscribes in its
 * constructor and unsubscribes through its Subscriptions member when destroyed. Every case sends
 * twice: the first send shows what happens to the message in flight, the second what is left
 * registered.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/base/Send.h"
#include "game/base/Subscriptions.h"

namespace {

using game::Payload;
using game::Send;
using game::SendType;
using Journal = std::vector<std::string>;

// A listener whose subscription ends with it, as views' do.
class Listener {
public:
    Listener(std::string name, Journal& journal, SendType type)
        : name_(std::move(name)), journal_(journal) {
        // Subscribing here makes construction order the delivery order. The callback holds this
        // address, so listeners are kept behind unique_ptr and never move.
        subs_.Add(type, this, &Listener::OnMsg);
    }

    std::function<void()> action;
    game::Subscriptions subs_;

private:
    void OnMsg(const Payload&) {
        // The name is written before the action runs, since the action may erase this very
        // listener.
        journal_.push_back(name_);
        if (action) action();
    }

    std::string name_;
    Journal& journal_;
};

// What one listener does to the others while a message is delivered.
struct Case {
    const char* what;
    // Builds the listeners a, b, c (in that order) and wires the actions.
    std::function<void(std::map<std::string, std::unique_ptr<Listener>>&, Journal&)> wire;
    // Expected calls for the send in which the actions first run; secondSend covers the same
    // actions running again on whatever remains.
    Journal firstSend;
    Journal secondSend;
};

TEST(DestroyDuringDeliveryTest, AListenerFreedDuringASendIsNotCalledAndTheOthersKeepTheirOrder) {
    // Two types are needed so that the nested send reaches a list other than the one being
    // delivered.
    const SendType T = SendType::GoldChange;
    const SendType U = SendType::DiamondChange;
    using Listeners = std::map<std::string, std::unique_ptr<Listener>>;
    auto make = [&](Listeners& all, Journal& journal, const char* name, SendType type) {
        all[name] = std::make_unique<Listener>(name, journal, type);
    };
    auto abc = [&](Listeners& all, Journal& journal) {
        for (const char* name : {"a", "b", "c"}) make(all, journal, name, T);
    };
    const std::vector<Case> cases = {
        {"a frees the next listener",
         [&](Listeners& all, Journal& journal) {
             abc(all, journal);
             // Erasing a missing key does nothing, so the action can run again on the second send.
             all["a"]->action = [&] { all.erase("b"); };
         },
         {"a", "c"},
         {"a", "c"}},
        {"b frees the one before it, already called",
         [&](Listeners& all, Journal& journal) {
             abc(all, journal);
             // By now a has already been called, so it is in the first journal and absent only
             // from the second.
             all["b"]->action = [&] { all.erase("a"); };
         },
         {"a", "b", "c"},
         {"b", "c"}},
        {"a frees itself and the last one",
         [&](Listeners& all, Journal& journal) {
             abc(all, journal);
             all["a"]->action = [&] {
                 // c goes first because erasing a destroys the running closure along with its
                 // captured reference to the map.
                 all.erase("c");
                 all.erase("a");
             };
         },
         {"a", "b"},
         {"b"}},
        {"a frees b and a new listener takes its place",
         [&](Listeners& all, Journal& journal) {
             abc(all, journal);
             all["a"]->action = [&, &journal = journal] {
                 // Without this guard the second send would replace d with yet another newcomer.
                 // On the first send d stays silent, having registered after the delivery began.
                 if (all.count("d")) return;
                 all.erase("b");
                 make(all, journal, "d", T);
             };
         },
         {"a", "c"},
         {"a", "c", "d"}},
        {"a nested send frees b before the outer delivery reaches it",
         [&](Listeners& all, Journal& journal) {
             abc(all, journal);
             make(all, journal, "x", U);
             // The outer delivery of T pauses inside a while U reaches x, which frees b. When T
             // resumes, b is skipped, giving a, x, c.
             all["a"]->action = [&] { Send::SendMsg(U); };
             all["x"]->action = [&] { all.erase("b"); };
         },
         {"a", "x", "c"},
         {"a", "x", "c"}},
        // Only death skips a listener: one that is merely cleared still gets the message in
        // flight, as any callback unregistered during a send does.
        {"a clears b's subscriptions, b lives on",
         [&](Listeners& all, Journal& journal) {
             abc(all, journal);
             all["a"]->action = [&] { all["b"]->subs_.Clear(); };
         },
         {"a", "b", "c"},
         {"a", "c"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Journal journal;
        {
            // This scope ends the listeners before the bus is reset and while the journal they
            // refer to still exists.
            Listeners all;
            c.wire(all, journal);
            Send::SendMsg(T);
            EXPECT_EQ(journal, c.firstSend);
            journal.clear();
            Send::SendMsg(T);
            EXPECT_EQ(journal, c.secondSend);
        }
        Send::ResetForTests();
    }
}

}  // namespace
