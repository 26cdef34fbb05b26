#pragma once
// Desktops have no in-app rating dialog: the request is logged and goes no further.
#include "engine/platform/RatingBridge.h"

namespace engine {

class DesktopRatingBridge : public RatingBridge {
public:
    void ShowRate() override;
};

}  // namespace engine
