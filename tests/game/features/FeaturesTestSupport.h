#pragma once
// Shared by the side-feature tests: a fresh game with the shipped tables the features read,
// and a recorder of the calls the feature models make to screens.
#include <string>
#include <vector>

#include "game/features/FeatureViews.h"

namespace features_test {

// A fresh game (no managers, empty in-memory save, wall clock pinned) with the shipped
// economy tables and the boost, shop, spin, tip-gift and tip-guide tables loaded.
void FreshGame();

// Installs itself for its lifetime and writes each call as one line: "Tip 请等待",
// "Tip 获得{0}现金！ [3.6K]", "RateWindow", "HideFinger".
class ViewCalls : public game::FeatureViews {
public:
    ViewCalls() { Install(this); }
    ~ViewCalls() override { Install(nullptr); }

    void ShowTip(const std::string& text, const std::vector<std::string>& args,
                 game::ToastTone /*tone*/) override {
        std::string line = "Tip " + text;
        for (const std::string& arg : args) line += " [" + arg + "]";
        calls.push_back(line);
    }
    void OpenRateWindow() override { calls.push_back("RateWindow"); }
    void HideFinger() override { calls.push_back("HideFinger"); }

    std::vector<std::string> calls;
};

}  // namespace features_test
