/*
 * Answers a rating request with one info line in the log.
 */
#include "engine/platform/DesktopRatingBridge.h"

#include "engine/core/Log.h"

namespace engine {

void DesktopRatingBridge::ShowRate() {
    Log::Info("RATING: no in-app rating dialog on this platform");
}

}  // namespace engine
