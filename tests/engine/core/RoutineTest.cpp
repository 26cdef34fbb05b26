/*
 * Checks the parts of a Routine that need no runner: the name derived from the text of a call, and
 * the handle and frame that a Routine owns from its creation on.
 */
#include <gtest/gtest.h>

#include "engine/core/Routine.h"

namespace {

// Nested calls in the arguments, object and namespace prefixes, template arguments and blanks must
// not end up in the name: "RefDataMgr::Instance().Init()" gives "Init", the last call of the
// chain.
TEST(RoutineNameFromCall, TakesTheOutermostMethodName) {
    const struct {
        const char* call;
        const char* name;
    } cases[] = {
        {"Init()", "Init"},
        {"obj.Fade(0.5f, Curve(2))", "Fade"},
        {"this->Blink()", "Blink"},
        {"RefDataMgr::Instance().Init()", "Init"},
        {"game::Loader::Co_LoadGeneric<int, game::RefFloor>(RefFloor::map)", "Co_LoadGeneric"},
        {" view . Show ( a ) ", "Show"},
    };
    for (const auto& c : cases) EXPECT_EQ(engine::RoutineNameFromCall(c.call), c.name) << c.call;
}

engine::Routine Empty() {
    co_return;
}

TEST(Routine, HandleIsFixedAtCreationAndLeavesWithAMove) {
    engine::Routine first = Empty();
    // Both routines stay alive together, so their handles must differ.
    engine::Routine second = Empty();
    EXPECT_TRUE(first.Handle());
    EXPECT_NE(first.Handle(), second.Handle());

    const engine::RoutineHandle id = first.Handle();
    engine::Routine moved = std::move(first);
    EXPECT_EQ(moved.Handle(), id);
    EXPECT_FALSE(first.Handle());  // NOLINT(bugprone-use-after-move): moved-from is none
    // Frames never started are freed by the Routine (checked by the sanitizer build).
    moved = std::move(second);
}

}  // namespace
