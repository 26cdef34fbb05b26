/*
 * Wipes the store down to a fixed list of settings by copying those out, emptying the store and
 * writing them back.
 */
#include "game/shell/ProgressReset.h"

#include <array>
#include <string_view>

#include "engine/platform/KeyValueStore.h"
#include "game/economy/UpgradeStep.h"
#include "game/services/SettingsMgr.h"
#include "game/shell/SaveText.h"
#include "game/shell/ShellSettings.h"
#include "game/shell/WindowKeeper.h"

namespace game {

void ClearProgressKeepingSettings(engine::KeyValueStore& store) {
    // A key missing from this list is lost on a reset, so a new setting that should survive needs
    // an entry here.
    constexpr std::array<std::string_view, 13> kept{
        SettingsMgr::MUSIC_KEY,    SettingsMgr::VIRATE_KEY,      ShellSettings::SOUND_KEY,
        ShellSettings::VOLUME_KEY, ShellSettings::LANGUAGE_KEY,  ShellSettings::NOTATION_KEY,
        ShellSettings::MOTION_KEY, ShellSettings::TEXT_SIZE_KEY, kBuyStepKey,
        WindowKeeper::X_KEY,       WindowKeeper::Y_KEY,          WindowKeeper::W_KEY,
        WindowKeeper::H_KEY};
    SaveEntries settings;
    for (std::string_view key : kept) {
        // A setting never stored stays absent, so its reader still falls back to its default.
        if (auto value = store.Get(key)) settings.emplace_back(std::string(key), *value);
    }
    ReplaceEntries(store, settings);
    // A failure is logged by the store, and its changes wait for the next flush.
    (void)store.Save();
}

}  // namespace game
