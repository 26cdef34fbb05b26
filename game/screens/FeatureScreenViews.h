#pragma once
// The screens' side of the side features' direct calls: their toasts go to the message toast,
// the rating prompt to the rating window, the finger to the main window.
#include <string>
#include <vector>

#include "game/features/FeatureViews.h"

namespace game {

class FeatureScreenViews final : public FeatureViews {
public:
    void ShowTip(const std::string& text, const std::vector<std::string>& args,
                 ToastTone tone) override;
    void OpenRateWindow() override;
    void HideFinger() override;

    // Installs the one instance for the process.
    static void Install();
};

}  // namespace game
