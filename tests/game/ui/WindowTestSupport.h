#pragma once
// A headless host over a small asset folder holding the shipped UI root and window prefabs and
// whatever window templates a test writes, and test windows that record their hooks.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/host/Host.h"
#include "engine/scene/TypeName.h"
#include "game/ui/BaseWindowWrapper.h"
#include "tests/support/TempFolder.h"

namespace windowtest {

// Every hook a recording window ran, as "Class.Hook", in order.
std::vector<std::string>& Hooks();

template <typename Self>
class Recorded : public game::BaseWindowWrapper<Self> {
public:
    void InitCtrl() override { Record("InitCtrl"); }
    void OnPreOpen() override { Record("OnPreOpen"); }
    void OnOpen() override { Record("OnOpen"); }
    void OnPreClose() override { Record("OnPreClose"); }
    void OnClose() override {
        Record("OnClose");
        game::BaseWindow::OnClose();
    }
    void InitMsg() override { Record("InitMsg"); }
    void ClearMsg() override { Record("ClearMsg"); }

private:
    void Record(std::string_view hook) {
        Hooks().push_back(engine::TypeName<Self>() + "." + std::string(hook));
    }
};

// The hooks of one window class only.
std::vector<std::string> HooksOf(std::string_view windowClass);

class WindowFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // "ui/Win_<cls>": a full-screen root with the WindowInfo fields given (JSON members
    // without braces, e.g. R"("group": 2)") and the window component, then `children`.
    void WriteWindow(std::string_view cls, std::string_view info,
                     std::string_view children = kPanel) const;
    void Write(const std::filesystem::path& relative, std::string_view text) const {
        folder_.Write(relative, text);
    }
    void RunSeconds(double seconds);

    // A panel above the window's centre, so the window's own centre stays empty.
    static constexpr std::string_view kPanel =
        R"({"name": "Root", "rect": {"pos": [0, 600], "size": [400, 300]}, "components": [{"type": "Image"}]})";
    static constexpr float kFrame = 0.02f;

    std::unique_ptr<engine::Host> host;

private:
    testsupport::TempFolder folder_;
};

}  // namespace windowtest
