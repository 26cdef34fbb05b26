/*
 * Plays music and effects through two audio sources, each on a child object of its own. The calls
 * that play or set a volume run EnsureChannels first, so they may come before Start. Clips are
 * looked up by name on each play, and playRecord decides whether an effect is let through.
 */
#include "game/services/SoundMgr.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Time.h"
#include "game/refdata/LocalAssetMgr.h"
#include "game/ui/Util.h"

namespace game {

namespace {

std::shared_ptr<const engine::AudioClip> LoadClip(std::string_view name,
                                                  engine::ClipStorage storage) {
    const auto asset = LocalAssetMgr::Instance().Load_Music(name);
    return asset ? engine::AudioSystem::LoadClip(asset->file, storage) : nullptr;
}

}  // namespace

void SoundMgr::Start() {
    EnsureChannels();
}

void SoundMgr::EnsureChannels() {
    // The two channels are made together, so bgSource being set stands for both.
    if (bgSource) return;
    bgSource = &MakeChannel("musicBg");
    bgSource->SetLoop(true);
    soundSource = &MakeChannel("soundGo");
}

engine::AudioSource& SoundMgr::MakeChannel(const char* name) {
    engine::GameObject& channel = engine::Scene::CreateGameObject(name, &gameObject());
    return Util::AddMissingComponent<engine::AudioSource>(channel);
}

void SoundMgr::PlayMusic(std::string_view name) {
    EnsureChannels();
    // Streamed: decoded whole, the music would hold minutes of samples in memory.
    auto clip = LoadClip(name, engine::ClipStorage::Streamed);
    if (!clip) return;
    bgSource->SetClip(std::move(clip));
    bgSource->Play();
}

float SoundMgr::GetMusicLength() const {
    return bgSource && bgSource->clip() ? bgSource->clip()->length() : 0.0f;
}

bool SoundMgr::PlaySound(std::string_view name, double spacing) {
    EnsureChannels();
    const double now = engine::Time::time();
    if (auto last = playRecord.find(name); last != playRecord.end()) {
        // With a spacing of 0.1, a name accepted at 5.00 is dropped at 5.05 and accepted at 5.12.
        // A dropped call leaves the stamp alone, so steady repeats still get through once the
        // spacing has passed.
        if (now - last->second < spacing) return false;
        last->second = now;
    } else {
        playRecord.emplace(std::string(name), now);
    }
    if (auto clip = LoadClip(name, engine::ClipStorage::Decoded))
        soundSource->PlayOneShot(std::move(clip), 1.0f);
    return true;
}

void SoundMgr::SetMusicVol(float vol, bool close) {
    EnsureChannels();
    // Closing only sets the volume to 0; the source is not stopped, and the next call with close
    // false makes it heard again.
    bgSource->SetVolume(close ? 0.0f : vol);
}

void SoundMgr::SetSoundVo(float vol, bool close) {
    EnsureChannels();
    soundSource->SetVolume(close ? 0.0f : vol);
}

}  // namespace game
