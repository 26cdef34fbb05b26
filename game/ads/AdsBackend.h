#pragma once
// Brings up the advert and analytics back end at start-up: the settings record, the
// analytics file beside the save, consent, and then AdManager.Init.
#include <filesystem>

namespace game {

class AdsBackend {
public:
    // `saveFile` is the store's file; empty for a store kept in memory, whose analytics
    // lines are then kept in memory only.
    static void Start(const std::filesystem::path& saveFile);
};

}  // namespace game
