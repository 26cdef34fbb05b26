/*
 * Checks that callbacks compare equal by receiver and member function, and that calling one runs
 * that member on the right object. Both are repeated with a receiver that is a second base class,
 * where the derived and base pointers hold different addresses.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/base/BroadcastCallBack.h"

namespace {

using game::BroadcastCallBack;
using game::Payload;

struct Receiver {
    std::vector<int> seen;
    void OnA(const Payload& payload) { seen.push_back(payload.Get<int>(0)); }
    void OnB(const Payload&) { seen.push_back(-1); }
};

// The virtual destructor and the double give this base a size, which pushes the Receiver part of
// Panel away from the start of the object.
struct Padding {
    virtual ~Padding() = default;
    double filler = 0;
};
// The listening base sits at an offset inside the object.
struct Panel : Padding, Receiver {};

TEST(BroadcastCallBack, EqualWhenReceiverAndMemberFunctionAreTheSame) {
    Receiver first;
    Receiver second;
    auto a = BroadcastCallBack::Bind(&first, &Receiver::OnA);
    EXPECT_EQ(a, BroadcastCallBack::Bind(&first, &Receiver::OnA));
    EXPECT_NE(a, BroadcastCallBack::Bind(&second, &Receiver::OnA));
    EXPECT_NE(a, BroadcastCallBack::Bind(&first, &Receiver::OnB));

    Panel panel;
    EXPECT_EQ(BroadcastCallBack::Bind(&panel, &Receiver::OnA),
              BroadcastCallBack::Bind(static_cast<Receiver*>(&panel), &Receiver::OnA));
}

TEST(BroadcastCallBack, CallsTheMemberOnItsReceiver) {
    Receiver receiver;
    BroadcastCallBack::Bind(&receiver, &Receiver::OnA)(Payload{Payload::Int(5)});
    EXPECT_EQ(receiver.seen, std::vector<int>{5});

    Panel panel;
    BroadcastCallBack::Bind(&panel, &Receiver::OnA)(Payload{Payload::Int(8)});
    EXPECT_EQ(panel.seen, std::vector<int>{8});
}

}  // namespace
