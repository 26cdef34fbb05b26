/*
 * Holds both switches in memory and writes each change through to the store, so reading them after
 * Init needs no store access.
 */
#include "game/services/SettingsMgr.h"

#include "engine/core/Log.h"
#include "game/base/LocalSave.h"

namespace game {

void SettingsMgr::Init() {
    m_OpenVirate = LocalSave::GetBool(VIRATE_KEY, true);
    m_openMusic = LocalSave::GetBool(MUSIC_KEY, true);
}

void SettingsMgr::SetOpenMusic(bool open) {
    m_openMusic = open;
    LocalSave::SetBool(MUSIC_KEY, open);
}

void SettingsMgr::SetOpenVirate(bool open) {
    m_OpenVirate = open;
    LocalSave::SetBool(VIRATE_KEY, open);
}

// Before Init has run, the member's own default of true decides here.
void SettingsMgr::PlayVibrate(engine::HapticPattern kind) {
    if (!m_OpenVirate) return;
    engine::Haptics::Play(kind);
    engine::Log::Info("PlayVibrate");
}

}  // namespace game
