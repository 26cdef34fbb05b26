#pragma once
// A sound loaded from a file (WAV or OGG), made and cached by AudioSystem::LoadClip. Short
// sounds are decoded whole for the mixer's channels; long ones (music) are streamed: decoded
// a little at a time as they play, so only the file and the decoder's state stay in memory.
// Without an audio device only its length is known; a device opened later decodes it then.
#include <string>

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace engine {

enum class ClipStorage { Decoded, Streamed };

class AudioClip {
public:
    AudioClip(std::string path, float lengthSeconds, ClipStorage storage, Mix_Chunk* samples,
              Mix_Music* stream);
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;
    ~AudioClip();

    // The file it was loaded from, as given to LoadClip.
    const std::string& path() const { return path_; }
    // Playing time in seconds; 0 when it could not be told (an MP3 without a device).
    float length() const { return length_; }
    ClipStorage storage() const { return storage_; }
    // The decoded samples of a decoded clip; nullptr without a device.
    Mix_Chunk* samples() const { return samples_; }
    // The mixer's music stream of a streamed clip; nullptr without a device.
    Mix_Music* stream() const { return stream_; }

    // Gives a clip loaded without a device its decoded form (AudioSystem, once the device opens).
    void Attach(float lengthSeconds, Mix_Chunk* samples, Mix_Music* stream);

private:
    std::string path_;
    float length_;
    ClipStorage storage_;
    Mix_Chunk* samples_;
    Mix_Music* stream_;
};

}  // namespace engine
