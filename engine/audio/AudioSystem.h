#pragma once
// The audio device, the clip cache and the voices playing on the mixer's channels.
//
// The device opens on first need (a clip load or a play). When it cannot open (no sound card,
// a headless machine, SDL_AUDIODRIVER naming no driver) one info line says so
// ("AUDIO: no audio device: ...") and from then on nothing is heard, but everything keeps its
// state: clips know their length from their file, and a voice counts as playing for that
// length of real (unscaled) frame time, or until stopped when it loops. The same frame clock
// tells whether a voice plays when the device is open, so both cases behave alike.
#include <cstdint>
#include <filesystem>
#include <memory>

#include "engine/audio/AudioClip.h"

namespace engine {

// Names one sound started on the mixer. Default-constructed means none.
struct VoiceId {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    friend bool operator==(VoiceId, VoiceId) = default;
};

class AudioSystem {
public:
    // Keeps the device closed for good, Shutdown included: everything is silent (the host
    // does this for headless runs). Closes it first when it is open.
    static void DisableDevice();
    // Keeps the device closed until OpenDeferredDevice (a browser plays nothing before the
    // player's first gesture, and making its audio context is slow). Meanwhile clips load
    // silent and voices keep their state; the opening decodes those clips and starts the loops
    // still playing (the music) from their start. Shutdown ends the wait.
    static void DeferDevice();
    static bool OpenDeferredDevice();
    // Opens the device if that was not tried yet (and is not deferred); whether it is open.
    static bool OpenDevice();
    static bool deviceOpen();

    // The clip of a file, loaded once and shared afterwards (by path as given). A file that
    // is missing or cannot be decoded is logged once ("AUDIO: ...") and gives nullptr, also on
    // later calls.
    static std::shared_ptr<const AudioClip> LoadClip(const std::filesystem::path& file,
                                                     ClipStorage storage = ClipStorage::Decoded);

    // Starts the clip at `volume` (0..1, clamped); once, or over and over with `loop`. Streamed
    // clips share one stream: starting one stops the streamed voice playing before.
    static VoiceId Play(const std::shared_ptr<const AudioClip>& clip, float volume, bool loop);
    static void SetVolume(VoiceId voice, float volume);
    static void Stop(VoiceId voice);
    static bool IsPlaying(VoiceId voice);

    // Stops every voice, forgets the clips and closes the device; the next use opens it again
    // (unless disabled). The host calls it at exit; tests call it to start afresh.
    static void Shutdown();
};

}  // namespace engine
