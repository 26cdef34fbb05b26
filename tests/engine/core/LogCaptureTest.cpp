#include <gtest/gtest.h>

#include "engine/core/Log.h"

namespace {

using engine::Log;
using engine::LogLevel;

// Tests of one process share the log: a capture must not see the lines of one before it.
TEST(LogCapture, StartsEmptyAndKeepsOnlyLinesWrittenWhileOn) {
    Log::StartCapture();
    Log::Error("earlier capture");
    Log::StopCapture();
    Log::Error("while off");

    Log::StartCapture();
    EXPECT_TRUE(Log::Captured().empty());
    Log::Warning("this one");
    Log::StopCapture();

    ASSERT_EQ(Log::Captured().size(), 1u);
    EXPECT_TRUE(Log::CapturedContains(LogLevel::Warning, "this one"));
    EXPECT_FALSE(Log::CapturedContains("while off"));
}

}  // namespace
