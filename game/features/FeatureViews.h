#pragma once
// The few direct calls from the side features' models to screens: the toast, the rating
// prompt and the tutorial finger. The screens install their own implementation; until they
// do, every call goes nowhere. Models include this header, never screen code.
// Every entry is pure, so a screen implementation that misses one does not compile.
#include <string>
#include <vector>

#include "game/base/ToastTone.h"

namespace game {

class FeatureViews {
public:
    virtual ~FeatureViews() = default;

    // The short message toast; `args` fill the text's "{0}", "{1}", ... in order.
    virtual void ShowTip(const std::string& text, const std::vector<std::string>& args,
                         ToastTone tone) = 0;
    // Opens the window that asks the player for a rating.
    virtual void OpenRateWindow() = 0;
    // Hides the tutorial's pointing finger.
    virtual void HideFinger() = 0;

    // The installed implementation, or the silent one.
    static FeatureViews& Current();
    // Screens install themselves; nullptr restores the silent implementation. Not owned.
    static void Install(FeatureViews* views);
};

}  // namespace game
