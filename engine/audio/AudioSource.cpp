/*
 * Turns the component's settings into AudioSystem voices and remembers their ids, one for the clip
 * and a list for one-shots, so that later volume changes and stops can reach them.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

namespace engine {

// The voice ids stay behind; with them, stopping the copy would silence the original.
AudioSource::AudioSource(const AudioSource& other)
    : CopyableComponent<AudioSource>(other),
      clip_(other.clip_),
      volume_(other.volume_),
      loop_(other.loop_) {}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    AudioSystem::SetVolume(voice_, volume_);
    for (const auto& [shot, scale] : oneShots_) AudioSystem::SetVolume(shot, volume_ * scale);
}

void AudioSource::Play() {
    if (!clip_ || !CanPlay()) return;
    // Must come before the id is overwritten, or a looping voice could no longer be stopped from
    // here.
    AudioSystem::Stop(voice_);
    voice_ = AudioSystem::Play(clip_, volume_, loop_);
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) {
    if (!clip || !CanPlay()) return;
    // Finished shots are dropped here, which keeps the list from growing with every shot.
    std::erase_if(oneShots_, [](const auto& shot) { return !AudioSystem::IsPlaying(shot.first); });
    volumeScale = std::max(volumeScale, 0.0f);
    // The scale is stored apart from the volume, so SetVolume can recompute the product: 0.5 at
    // volume 0.8 gives 0.4.
    oneShots_.emplace_back(AudioSystem::Play(clip, volume_ * volumeScale, false), volumeScale);
}

void AudioSource::Stop() {
    AudioSystem::Stop(voice_);
    voice_ = {};
    for (const auto& shot : oneShots_) AudioSystem::Stop(shot.first);
    oneShots_.clear();
}

bool AudioSource::isPlaying() const {
    return AudioSystem::IsPlaying(voice_);
}

bool AudioSource::CanPlay() const {
    if (isActiveAndEnabled()) return true;
    Log::Warning("AUDIO: the audio source on " + gameObject().name() +
                 " is disabled and cannot play");
    return false;
}

}  // namespace engine
