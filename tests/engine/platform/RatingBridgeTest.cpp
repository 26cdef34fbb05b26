/*
 * Checks that a rating request reaches whichever bridge is installed at that moment, starting from
 * the default one that logs.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/platform/RatingBridge.h"

namespace {

class RecordingBridge : public engine::RatingBridge {
public:
    void ShowRate() override { ++calls; }
    int calls = 0;
};

TEST(RatingBridgeTest, TheDesktopOnlyLogsAndAnInstalledBridgeTakesOver) {
    engine::Log::StartCapture();
    engine::RatingBridge::Current().ShowRate();
    EXPECT_TRUE(engine::Log::CapturedContains(engine::LogLevel::Info, "RATING: "));

    RecordingBridge phone;
    engine::RatingBridge::Install(&phone);
    // Drops the default bridge's line, so the emptiness check covers the phone's call alone.
    engine::Log::ClearCapture();
    engine::RatingBridge::Current().ShowRate();
    EXPECT_EQ(phone.calls, 1);
    EXPECT_TRUE(engine::Log::Captured().empty());

    // Detaches the recorder before it goes out of scope, as Install took its bare address.
    engine::RatingBridge::Install(nullptr);
    engine::RatingBridge::Current().ShowRate();
    EXPECT_EQ(phone.calls, 1);
    engine::Log::StopCapture();
}

}  // namespace
