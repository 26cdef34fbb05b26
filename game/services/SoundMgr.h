#pragma once
// One looping music channel and one channel for short effects, on the launch object. Clips
// come from "Sound/"; the same effect is played at most once per 0.1 s of game time.
#include <map>
#include <string>
#include <string_view>

#include "game/base/SingletonComponent.h"

namespace engine {
class AudioSource;
}

namespace game {

class SoundMgr : public SingletonComponent<SoundMgr> {
public:
    static constexpr double playCD = 0.1;

    // The clip from its start, looping; a missing clip leaves the channel as it was.
    void PlayMusic(std::string_view name);
    // Seconds of the music channel's clip; 0 without one.
    float GetMusicLength() const;
    // The effect once, over whatever plays. Dropped when the same name was accepted less than
    // `spacing` (playCD) seconds ago (true when it was not dropped, even if the clip is
    // missing: that starts the spacing too).
    bool PlaySound(std::string_view name, double spacing = playCD);
    void SetMusicVol(float vol, bool close);
    void SetSoundVo(float vol, bool close);

    engine::AudioSource* soundSource = nullptr;  // child "soundGo"
    engine::AudioSource* bgSource = nullptr;     // child "musicBg", looping
    // Game time (seconds since start) each effect name was last accepted.
    std::map<std::string, double, std::less<>> playRecord;

protected:
    void Start() override;

private:
    // The channels exist from Start on; a play before that builds them first.
    void EnsureChannels();
    engine::AudioSource& MakeChannel(const char* name);
};

}  // namespace game
