/*
 * Chooses which rating bridge callers get: the installed one, or a static desktop bridge while the
 * pointer is null.
 */
#include "engine/platform/RatingBridge.h"

#include "engine/platform/DesktopRatingBridge.h"

namespace engine {
namespace {

DesktopRatingBridge desktopBridge;
RatingBridge* installedBridge = nullptr;

}  // namespace

RatingBridge& RatingBridge::Current() {
    return installedBridge ? *installedBridge : desktopBridge;
}

void RatingBridge::Install(RatingBridge* bridge) {
    installedBridge = bridge;
}

}  // namespace engine
