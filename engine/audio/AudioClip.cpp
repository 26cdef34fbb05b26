/*
 * Owns the decoded chunk, if there is one, and gives it back to the mixer on destruction.
 */
#include "engine/audio/AudioClip.h"

#include <SDL_mixer.h>

#include <utility>

namespace engine {

AudioClip::AudioClip(std::string path, float lengthSeconds, Mix_Chunk* samples)
    : path_(std::move(path)), length_(lengthSeconds), samples_(samples) {}

AudioClip::~AudioClip() {
    if (samples_) Mix_FreeChunk(samples_);
}

}  // namespace engine
