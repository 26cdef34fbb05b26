/*
 * Tests how a panel is placed according to the device: reading the Android API level from the
 * system description, sorting screens by shape, and moving the panel on old Android versions. The
 * first two are plain functions checked with tables of cases. The panel tests set a made-up system
 * and add the component to an object, which acts as soon as it is added, without a frame being
 * run.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/SafeAdapt.h"

namespace {

using Device = game::SafeAdapt::Device;

TEST(SafeAdaptTest, ReadsTheAndroidLevelFromTheSystemDescription) {
    // The level is the number after "API-", whatever follows it. Other systems, and an Android
    // description with no digits there, give no value.
    const struct {
        const char* description;
        std::optional<int> level;
    } cases[] = {
        {"Android OS 8.1.0 / API-27 (OPM1.171019.011/4448085)", 27},
        {"Android OS 9 / API-28 (PPR1.180610.011/G9650ZHU2ARI6)", 28},
        {"Android OS 4.4.2 / API-19", 19},
        {"Linux 6.1.0-18-amd64", std::nullopt},
        {"iOS 16.0", std::nullopt},
        {"Android OS / API-", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(game::SafeAdapt::ReadSdkVersion(c.description), c.level) << c.description;
}

TEST(SafeAdaptTest, ClassifiesScreensByTheirShape) {
    // What counts is height divided by width: 2340 / 1080 = 2.17 and 2.0 are PhoneX, 1.78 and 1.43
    // are Phone, and 2048 / 1536 = 1.33 is Ipad.
    const struct {
        float width, height;
        Device device;
    } cases[] = {
        {1080, 2340, Device::PhoneX}, {1000, 2000, Device::PhoneX}, {1080, 1920, Device::Phone},
        {700, 1000, Device::Phone},   {1536, 2048, Device::Ipad},
    };
    for (const auto& c : cases)
        EXPECT_EQ(game::SafeAdapt::Classify(c.width, c.height), c.device)
            << c.width << "x" << c.height;
}

class SafeAdaptPanelTest : public ::testing::Test {
protected:
    void TearDown() override {
        // Objects and captured log lines outlive a test, so both are cleared for the next one.
        engine::Scene::ResetForTests();
        engine::Log::ClearCapture();
    }
    // A panel at y = 100 on a 1080 x 2340 screen of the given system.
    static float PanelYOn(const char* system) {
        // System and screen size must be in place before the component is added, because the
        // position is read straight afterwards.
        engine::DeviceInfo::SetOperatingSystem(system);
        engine::Canvas::SetScreenSize({1080, 2340});
        engine::GameObject& panel = engine::Scene::CreateGameObject("Top");
        auto& rect = panel.AddComponent<engine::RectTransform>();
        rect.SetAnchoredPosition({0, 100});
        panel.AddComponent<game::SafeAdapt>();
        return rect.anchoredPosition().y;
    }
};

TEST_F(SafeAdaptPanelTest, OnlyOldAndroidVersionsMoveTheirPanelDown) {
    // Level 27 takes the panel from 100 to 12, which is 88 lower; from level 28 on, and off
    // Android, it stays put.
    EXPECT_EQ(PanelYOn("Android OS 8.1.0 / API-27 (OPM1)"), 12.0f);
    EXPECT_EQ(PanelYOn("Android OS 9 / API-28 (PPR1)"), 100.0f);
    EXPECT_EQ(PanelYOn("Linux 6.1.0-18-amd64"), 100.0f);
}

TEST_F(SafeAdaptPanelTest, APanelWithoutARectIsReported) {
    // Capturing starts before the component is added, as the error is logged at that moment.
    engine::Log::StartCapture();
    // A system on which the panel would be moved, so the missing rect matters.
    engine::DeviceInfo::SetOperatingSystem("Android OS 8.1.0 / API-27");
    engine::Scene::CreateGameObject("Flat").AddComponent<game::SafeAdapt>();
    EXPECT_TRUE(engine::Log::CapturedContains(engine::LogLevel::Error, "RectTransfrom is null!"));
}

}  // namespace
