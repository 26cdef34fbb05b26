#include "game/features/FeatureViews.h"

namespace game {
namespace {

FeatureViews silentViews;
FeatureViews* installedViews = nullptr;

}  // namespace

FeatureViews& FeatureViews::Current() {
    return installedViews ? *installedViews : silentViews;
}

void FeatureViews::Install(FeatureViews* views) {
    installedViews = views;
}

}  // namespace game
