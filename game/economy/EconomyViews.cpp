#include "game/economy/EconomyViews.h"

namespace game {
namespace {

EconomyViews silentViews;
EconomyViews* installedViews = nullptr;

}  // namespace

EconomyViews& EconomyViews::Current() {
    return installedViews ? *installedViews : silentViews;
}

void EconomyViews::Install(EconomyViews* views) {
    installedViews = views;
}

}  // namespace game
