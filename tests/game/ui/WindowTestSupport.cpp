/*
 * Gives each window test a fresh game over a temporary asset folder and takes it all down again
 * afterwards. SetUp resets the game, starts log capture, copies in the shipped prefabs and creates
 * the headless host; tests then add window templates and step frames. The hook record is one list
 * shared by all recording windows, emptied in SetUp.
 */
#include "tests/game/ui/WindowTestSupport.h"

#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/assets/AssetRoot.h"
#include "engine/core/Log.h"
#include "engine/ui/TemplateLibrary.h"
#include "engine/ui/UiFrame.h"
#include "tests/support/GameHarness.h"

namespace windowtest {

std::vector<std::string>& Hooks() {
    static std::vector<std::string> hooks;
    return hooks;
}

std::vector<std::string> HooksOf(std::string_view windowClass) {
    std::vector<std::string> own;
    // The dot belongs to the prefix, so "Shown" would not also match a class called "ShownTwice".
    const std::string prefix = std::string(windowClass) + ".";
    for (const std::string& hook : Hooks())
        if (hook.starts_with(prefix)) own.push_back(hook.substr(prefix.size()));
    return own;
}

namespace {

std::string ShippedText(const std::string& relative) {
    std::ifstream in(std::filesystem::path(BARNSTACK_SOURCE_ASSETS) / relative);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

void WindowFixture::SetUp() {
    testsupport::ResetGame();
    Hooks().clear();
    engine::Log::ClearCapture();
    engine::Log::StartCapture();
    for (const char* shipped :
         {"ui/UIRoot.json", "ui/Prefab/WindowMask.json", "ui/Prefab/WindowClose.json"}) {
        folder_.Write(shipped, ShippedText(shipped));
    }
    ASSERT_TRUE(engine::AssetRoot::SetFolder(folder_.Path()));
    engine::HostOptions options;
    options.headless = true;
    options.dt = kFrame;
    host = engine::Host::Create(options);
    engine::UiFrame::Install(*host);
}

void WindowFixture::TearDown() {
    host.reset();
    testsupport::ResetGame();
    // Tests reuse names such as ui/Win_Shown with different contents, so no loaded template may
    // carry over.
    engine::TemplateLibrary::Clear();
    engine::AssetRoot::UseDefaultFolder();
    engine::Log::ClearCapture();
}

void WindowFixture::WriteWindow(std::string_view cls, std::string_view info,
                                std::string_view children) const {
    std::string json =
        R"({"name": "Win", "rect": {"stretch": true}, "components": [{"type": "WindowInfo")";
    // The comma is added only with fields to follow, as JSON allows no trailing one.
    if (!info.empty()) json += ", " + std::string(info);
    json += R"(}, {"type": ")" + std::string(cls) + R"("}], "children": [)" +
            std::string(children) + "]}";
    folder_.Write("ui/Win_" + std::string(cls) + ".json", json);
}

void WindowFixture::RunSeconds(double seconds) {
    // Part frames round up. The small slack absorbs the float error in kFrame: 0.4 / 0.02f comes
    // out just above 20 and would otherwise become 21 frames.
    host->RunFrames(static_cast<int>(std::ceil(seconds / kFrame - 1e-6)));
}

}  // namespace windowtest
