#include "game/features/FeatureViews.h"

namespace game {
namespace {

// Before the screens are up (and in model tests) the calls have nowhere to go.
class SilentFeatureViews final : public FeatureViews {
public:
    void ShowTip(const std::string& /*text*/, const std::vector<std::string>& /*args*/,
                 ToastTone /*tone*/) override {}
    void OpenRateWindow() override {}
    void HideFinger() override {}
};

SilentFeatureViews silentViews;
FeatureViews* installedViews = nullptr;

}  // namespace

FeatureViews& FeatureViews::Current() {
    return installedViews ? *installedViews : silentViews;
}

void FeatureViews::Install(FeatureViews* views) {
    installedViews = views;
}

}  // namespace game
