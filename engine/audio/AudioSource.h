#pragma once
// A component that plays clips through AudioSystem: its own clip with Play (restarting it,
// looping when `loop` is set) and any number of overlapping one-shots. Volume changes reach
// the sounds already playing. Disabling the component or its object stops them all, and a
// disabled source does not start new ones.
#include <memory>
#include <utility>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/scene/Component.h"

namespace engine {

class AudioSource final : public CopyableComponent<AudioSource> {
public:
    AudioSource() = default;
    // A copy has the clip and settings, not the sounds playing.
    AudioSource(const AudioSource& other);

    const std::shared_ptr<const AudioClip>& clip() const { return clip_; }
    // Takes effect at the next Play.
    void SetClip(std::shared_ptr<const AudioClip> clip) { clip_ = std::move(clip); }
    float volume() const { return volume_; }
    // Clamped to 0..1.
    void SetVolume(float volume);
    bool loop() const { return loop_; }
    // Takes effect at the next Play.
    void SetLoop(bool loop) { loop_ = loop; }

    // The clip from its start, replacing its earlier play; nothing without a clip.
    void Play();
    // The clip once at volume × volumeScale, alongside whatever is playing.
    void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1.0f);
    // Stops the clip and the one-shots.
    void Stop();
    // The clip started by Play is still playing (one-shots do not count).
    bool isPlaying() const;

protected:
    void OnDisable() override { Stop(); }

private:
    bool CanPlay() const;

    std::shared_ptr<const AudioClip> clip_;
    float volume_ = 1.0f;
    bool loop_ = false;
    VoiceId voice_;
    std::vector<std::pair<VoiceId, float>> oneShots_;  // with their volume scale
};

}  // namespace engine
