#pragma once
// The screens' side of the side features' direct calls: their toasts go to the message toast.
#include <string>
#include <vector>

#include "game/features/FeatureViews.h"

namespace game {

class FeatureScreenViews final : public FeatureViews {
public:
    void ShowTip(const std::string& text, const std::vector<std::string>& args) override;

    // Installs the one instance for the process.
    static void Install();
};

}  // namespace game
