#pragma once
// The player's two switches, music and vibration, kept in the store (on by default).
#include <string_view>

#include "engine/platform/Haptics.h"
#include "game/base/Singleton.h"

namespace game {

class SettingsMgr : public Singleton<SettingsMgr> {
public:
    static constexpr std::string_view MUSIC_KEY = "OpenMusic";
    static constexpr std::string_view VIRATE_KEY = "OpenVirate";

    // Reads both switches from the store.
    void Init();
    void InitMsg() {}
    void Clear() {}
    void ClearMsg() {}

    bool OpenMusic() const { return m_openMusic; }
    // Stored at once.
    void SetOpenMusic(bool open);
    bool OpenVirate() const { return m_OpenVirate; }
    // Stored at once.
    void SetOpenVirate(bool open);

    // Plays the haptic pattern when vibration is switched on; nothing otherwise.
    void PlayVibrate(engine::HapticPattern kind);

private:
    friend class Singleton<SettingsMgr>;
    SettingsMgr() = default;

    bool m_openMusic = true;
    bool m_OpenVirate = true;
};

}  // namespace game
