/*
 * Owns the mixer objects of one clip: whichever of samples and stream is set is freed with the
 * clip.
 */
#include "engine/audio/AudioClip.h"

#include <SDL_mixer.h>

#include <utility>

namespace engine {

AudioClip::AudioClip(std::string path, float lengthSeconds, ClipStorage storage, Mix_Chunk* samples,
                     Mix_Music* stream)
    : path_(std::move(path)),
      length_(lengthSeconds),
      storage_(storage),
      samples_(samples),
      stream_(stream) {}

// Overwrites both pointers without freeing, so it is meant for a clip that holds neither.
void AudioClip::Attach(float lengthSeconds, Mix_Chunk* samples, Mix_Music* stream) {
    length_ = lengthSeconds;
    samples_ = samples;
    stream_ = stream;
}

AudioClip::~AudioClip() {
    if (samples_) Mix_FreeChunk(samples_);
    if (stream_) Mix_FreeMusic(stream_);
}

}  // namespace engine
