/*
 * Keeps one process-wide Mixer behind the static AudioSystem calls. Load caches clips by path and
 * storage, decoding them when the device is open and only reading their length when it is not.
 * Play records a voice with an end time on the frame clock, and that time, not the mixer, decides
 * whether the voice still plays. A voice sounds through a channel or the one music stream, and the
 * owner records tell whether later volume and stop calls may still touch it.
 */
#include "engine/audio/AudioSystem.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/AudioFileLength.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

// Sounds that can play at once; a play beyond that is silent (but keeps its state).
constexpr int kChannels = 32;

// Unavailable lasts until Shutdown sets Untried again, so a failed opening is neither retried nor
// logged at every play.
enum class Device { Untried, Open, Unavailable };

struct Voice {
    VoiceId id;
    bool streamed = false;  // plays the mixer's one music stream instead of a channel
    int channel = -1;       // -1: silent
    double endsAt = 0.0;    // realtimeSinceStartup; infinity while looping
    float volume = 1.0f;
    std::weak_ptr<const AudioClip> clip;  // a loop started before the device opens starts then
};

int MixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

class Mixer {
public:
    // Opens on first need, unless the opening waits to be asked for.
    bool Open() {
        if (device == Device::Untried && !deferred) TryOpen();
        return device == Device::Open;
    }

    // Clears the flag before opening, since Open does not try while it is set. Without a deferral
    // it is a plain Open, and nothing is decoded or restarted.
    bool EndDeferral() {
        if (!deferred) return Open();
        deferred = false;
        if (!Open()) return false;
        CatchUp();
        return true;
    }

    // What was loaded and looped while the device waited: decoded now, the loops heard from
    // their start.
    void CatchUp() {
        // A file that failed to load is cached as null and skipped. The others are filled in
        // place, so whoever already holds the clip gets its samples or stream too.
        for (auto& [key, clip] : clips) {
            if (clip && !clip->samples() && !clip->stream()) DecodeInto(*clip);
        }
        for (Voice& voice : voices) {
            const auto clip = voice.clip.lock();
            // Infinity marks a loop nobody stopped, as Stop sets the end to 0. Voices that play
            // once stay silent, and a streamed loop starts only if it still holds the music
            // stream.
            if (clip && std::isinf(voice.endsAt) && (!voice.streamed || voice.id == streamOwner))
                StartOnMixer(voice, *clip);
        }
    }

    void TryOpen() {
        if (disabled) {
            Unavailable("disabled");
            return;
        }
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            Unavailable(SDL_GetError());
            return;
        }
        if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
            Unavailable(Mix_GetError());
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return;
        }
        Mix_AllocateChannels(kChannels);
        owners.assign(kChannels, VoiceId{});
        device = Device::Open;
        Log::Info(std::string("AUDIO: device open (") + SDL_GetCurrentAudioDriver() + ")");
    }

    void Unavailable(const std::string& why) {
        device = Device::Unavailable;
        Log::Info("AUDIO: no audio device: " + why);
    }

    std::shared_ptr<const AudioClip> Load(const std::filesystem::path& file, ClipStorage storage) {
        const auto key = std::make_pair(file.string(), storage);
        // A null entry is a hit as well, which keeps a bad file from being tried and logged again.
        // The storage is part of the key, so one file may be held both decoded and streamed.
        if (const auto cached = clips.find(key); cached != clips.end()) return cached->second;
        std::shared_ptr<AudioClip> clip = Decode(file, storage);
        clips.emplace(key, clip);
        return clip;
    }

    std::shared_ptr<AudioClip> Decode(const std::filesystem::path& file, ClipStorage storage) {
        const std::string path = file.string();
        std::error_code error;
        if (!std::filesystem::is_regular_file(file, error)) {
            Log::Warning("AUDIO: no sound file " + path);
            return nullptr;
        }
        if (!Open()) {
            // Silent: the length is all that is needed.
            return std::make_shared<AudioClip>(path, AudioFileLength(file).value_or(0.0f), storage,
                                               nullptr, nullptr);
        }
        auto clip = std::make_shared<AudioClip>(path, 0.0f, storage, nullptr, nullptr);
        return DecodeInto(*clip) ? clip : nullptr;
    }

    // The clip's samples or stream for the open device; false (logged) when it cannot be decoded.
    static bool DecodeInto(AudioClip& clip) {
        const std::string& path = clip.path();
        if (clip.storage() == ClipStorage::Streamed) {
            Mix_Music* stream = Mix_LoadMUS(path.c_str());
            if (!stream) {
                Log::Warning("AUDIO: cannot decode " + path + ": " + Mix_GetError());
                return false;
            }
            // The mixer gives a negative duration when it cannot tell; the length then comes from
            // the file itself, or is 0.
            const double seconds = Mix_MusicDuration(stream);
            const float length =
                seconds > 0.0 ? static_cast<float>(seconds) : AudioFileLength(path).value_or(0.0f);
            clip.Attach(length, nullptr, stream);
            return true;
        }
        Mix_Chunk* samples = Mix_LoadWAV(path.c_str());
        if (!samples) {
            Log::Warning("AUDIO: cannot decode " + path + ": " + Mix_GetError());
            return false;
        }
        clip.Attach(ChunkSeconds(*samples), samples, nullptr);
        return true;
    }

    // Mix_LoadWAV converts samples to the device's format, so the byte count is measured against
    // that: at 44100 Hz in 16-bit stereo a frame takes 2 * 16 / 8 = 4 bytes, and 176400 bytes last
    // 1 second.
    static float ChunkSeconds(const Mix_Chunk& samples) {
        int frequency = 0, channels = 0;
        Uint16 format = 0;
        Mix_QuerySpec(&frequency, &format, &channels);
        const int frameBytes = channels * static_cast<int>(SDL_AUDIO_BITSIZE(format)) / 8;
        if (frameBytes <= 0 || frequency <= 0) return 0.0f;
        return static_cast<float>(static_cast<double>(samples.alen) / frameBytes / frequency);
    }

    VoiceId Play(const std::shared_ptr<const AudioClip>& clip, float volume, bool loop) {
        if (!clip) return {};
        // Ended and stopped voices are dropped here, as no per-frame update does it. A pointer
        // from Find must not be kept across this.
        std::erase_if(voices, [](const Voice& voice) {
            return voice.endsAt <= Time::realtimeSinceStartup();
        });
        const bool streamed = clip->storage() == ClipStorage::Streamed;
        // One stream at a time: a new one replaces the one playing.
        if (streamed) Stop(streamOwner);
        // Ids start at 1, so 0 never names a voice. A 1.5 second clip played at 10.0 ends at 11.5,
        // whether or not it is heard.
        Voice voice{VoiceId{++lastId},
                    streamed,
                    -1,
                    loop ? std::numeric_limits<double>::infinity()
                         : Time::realtimeSinceStartup() + clip->length(),
                    volume,
                    clip};
        // Set even without a device: the end of a deferral uses it to pick the streamed loop to
        // begin.
        if (streamed) streamOwner = voice.id;
        if (Open()) StartOnMixer(voice, *clip);
        // Copied in only after StartOnMixer has set the channel; added earlier, the stored voice
        // would keep channel -1, and later volume changes and stops would miss it.
        voices.push_back(voice);
        return voice.id;
    }

    void StartOnMixer(Voice& voice, const AudioClip& clip) {
        const bool loop = std::isinf(voice.endsAt);
        if (clip.stream()) {
            if (Mix_PlayMusic(clip.stream(), loop ? -1 : 0) == 0) {
                Mix_VolumeMusic(MixerVolume(voice.volume));
            } else {
                Log::Warning("AUDIO: cannot play " + clip.path() + ": " + Mix_GetError());
            }
        } else if (clip.samples()) {
            // Takes a free channel; with all 32 busy it returns -1, and the voice stays silent
            // while its end time still runs.
            voice.channel = Mix_PlayChannel(-1, clip.samples(), loop ? -1 : 0);
            if (voice.channel >= 0) {
                owners[static_cast<std::size_t>(voice.channel)] = voice.id;
                Mix_Volume(voice.channel, MixerVolume(voice.volume));
            }
        }
    }

    // Null for an ended voice still in the list as well as for an unknown id, so callers treat
    // both alike.
    Voice* Find(VoiceId id) {
        const auto found =
            std::find_if(voices.begin(), voices.end(), [id](const Voice& v) { return v.id == id; });
        if (found == voices.end() || found->endsAt <= Time::realtimeSinceStartup()) return nullptr;
        return &*found;
    }

    // The voice's channel while the voice still owns it (a finished sound frees it for others).
    int OwnChannel(const Voice& voice) const {
        if (device != Device::Open || voice.channel < 0) return -1;
        // Say voice 5 finished on channel 3 and voice 9 took it: the slot holds 9, so calls for
        // voice 5 get -1 and leave voice 9 alone.
        return owners[static_cast<std::size_t>(voice.channel)] == voice.id ? voice.channel : -1;
    }

    // Whether the voice is the one the music stream plays (it may have ended on the mixer).
    bool OwnsStream(const Voice& voice) const {
        return device == Device::Open && voice.streamed && streamOwner == voice.id;
    }

    void SetVolume(VoiceId id, float volume) {
        Voice* voice = Find(id);
        if (!voice) return;
        voice->volume = volume;
        if (OwnsStream(*voice)) Mix_VolumeMusic(MixerVolume(volume));
        if (OwnChannel(*voice) >= 0) Mix_Volume(voice->channel, MixerVolume(volume));
    }

    void Stop(VoiceId id) {
        Voice* voice = Find(id);
        if (!voice) return;
        if (OwnsStream(*voice)) Mix_HaltMusic();
        if (voice->id == streamOwner) streamOwner = VoiceId{};
        if (const int channel = OwnChannel(*voice); channel >= 0) {
            Mix_HaltChannel(channel);
            owners[static_cast<std::size_t>(channel)] = VoiceId{};
        }
        // An end in the past makes Find miss the voice at once; the next Play removes the entry.
        voice->endsAt = 0.0;
    }

    // Returns to the untried state but keeps disabled and lastId: a disabled device stays closed,
    // and an id from before never matches a later voice.
    void Shutdown() {
        voices.clear();
        streamOwner = VoiceId{};
        if (device == Device::Open) {
            Mix_HaltMusic();
            Mix_HaltChannel(-1);
        }
        clips.clear();  // frees the samples while the mixer still knows them
        if (device == Device::Open) {
            Mix_CloseAudio();
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        }
        owners.clear();
        device = Device::Untried;
        deferred = false;
    }

    Device device = Device::Untried;
    bool disabled = false;
    bool deferred = false;  // stays closed until EndDeferral
    std::map<std::pair<std::string, ClipStorage>, std::shared_ptr<AudioClip>> clips;
    std::vector<Voice> voices;
    std::vector<VoiceId> owners;  // per channel, the voice that last started on it
    VoiceId streamOwner;          // the voice that last started the music stream
    std::uint64_t lastId = 0;
};

// Never destroyed: components may still stop their voices while the process exits.
Mixer& TheMixer() {
    static Mixer* mixer = new Mixer;
    return *mixer;
}

}  // namespace

void AudioSystem::DisableDevice() {
    Mixer& mixer = TheMixer();
    // Shutdown also drops the cached clips and the voices, and leaves the device untried; the flag
    // then makes the next attempt to open it end as unavailable.
    if (mixer.device == Device::Open) mixer.Shutdown();
    mixer.disabled = true;
}

void AudioSystem::DeferDevice() {
    TheMixer().deferred = true;
}

bool AudioSystem::OpenDeferredDevice() {
    return TheMixer().EndDeferral();
}

bool AudioSystem::OpenDevice() {
    return TheMixer().Open();
}
bool AudioSystem::deviceOpen() {
    return TheMixer().device == Device::Open;
}

std::shared_ptr<const AudioClip> AudioSystem::LoadClip(const std::filesystem::path& file,
                                                       ClipStorage storage) {
    return TheMixer().Load(file, storage);
}

VoiceId AudioSystem::Play(const std::shared_ptr<const AudioClip>& clip, float volume, bool loop) {
    return TheMixer().Play(clip, volume, loop);
}

void AudioSystem::SetVolume(VoiceId voice, float volume) {
    TheMixer().SetVolume(voice, volume);
}
void AudioSystem::Stop(VoiceId voice) {
    TheMixer().Stop(voice);
}
bool AudioSystem::IsPlaying(VoiceId voice) {
    return TheMixer().Find(voice) != nullptr;
}
void AudioSystem::Shutdown() {
    TheMixer().Shutdown();
}

}  // namespace engine
