#pragma once
// A recorded session (--record, --replay): everything from outside the game that a session
// depends on, so that a replay on the same game ends in the same save. A text file, one item a
// line, in the order written:
//
//   barnstack-recording 1                   the format; a file of another one is refused
//   game 0.9.0                              the version that recorded it
//   seed 2731920115                         the seed of Random
//   frame-time 0.016666668                  each frame's fixed step (seconds, unscaled)
//   speed 1                                 Time::timeScale
//   clock 1767225600.25 runs|stands         the UTC clock at the start; whether it moves on
//                                           with the frame time between recorded moves
//   size 540 960                            the renderer's pixels at the start
//   env LANG "en_US.UTF-8" | env LC_ALL unset   what the game reads of its environment
//   start-key "Gold" string "1200"          the save the session started from, every key
//   12 down 250.5 700 0                     frame, then a pointer event: down|up|move X Y ID
//   12 wheel 250.5 700 0 -1 0               wheel X Y DX DY ID
//   30 key tab shift                        a key press (escape tab enter space m f11)
//   40 focus lost|gained, 41 quit           what the platform reported
//   41 clock 1767229200.5                   the clock moved there before this frame
//   50 size 600 1000                        the renderer was resized
//   600 reached                             a sign of life every ten seconds of frames, so a
//                                           recording cut short by a crash still shows how far
//                                           the session got
//   end 900 quit|stop                       frames run to their end; whether the frame after
//                                           them quit, or the loop was stopped after them
//   end-key "Gold" string "5100"            the save as the session left it, every key
//
// Strings are quoted ("\"", "\\", "\n", "\r", "\t" and "\xHH" for other control bytes);
// numbers are written so that they read back to the same bits.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Result.h"
#include "engine/host/Host.h"
#include "engine/platform/KeyValueStoreBatch.h"

namespace engine {

class KeyValueStore;

constexpr int kRecordingFormat = 1;

struct StoredKey {
    std::string key;
    StoreValue value;
};

struct RecordedEvent {
    enum class Kind { Pointer, Key, App, Clock, Size, Reached };
    long frame = 0;
    Kind kind = Kind::Pointer;
    PointerEvent pointer;
    KeyPress key;
    Host::AppEvent app{Host::AppEvent::Kind::Focus};
    double clock = 0.0;
    int width = 0;
    int height = 0;
};

struct RecordingEnd {
    long frames = 0;
    bool quit = false;  // the frame after `frames` quit; else the loop was stopped
    std::vector<StoredKey> keys;
};

struct Recording {
    std::string game;
    std::uint32_t seed = 0;
    float frameSeconds = 1.0f / 60.0f;
    float speed = 1.0f;
    double clockStart = 0.0;
    bool clockRuns = true;
    int width = 0;
    int height = 0;
    std::vector<std::pair<std::string, std::optional<std::string>>> environment;
    std::vector<StoredKey> startKeys;
    std::vector<RecordedEvent> events;  // by frame, in the order they were delivered
    std::optional<RecordingEnd> end;    // none when the session did not end normally
};

// The environment variables the game reads (its language).
const std::vector<std::string>& RecordedEnvironment();
// Every key of the store, in key order.
std::vector<StoredKey> StoredKeys(const KeyValueStore& store);
// The store holds exactly these keys afterwards.
void PutStoredKeys(KeyValueStore& store, const std::vector<StoredKey>& keys);

// The lines up to the start keys (format, game, seed, frame time, speed, clock, size, env).
std::string RecordingHeaderText(const Recording& recording);
// One line each, with its newline.
std::string StoredKeyLine(std::string_view tag, const StoredKey& key);
std::string RecordedEventLine(const RecordedEvent& event);
std::string RecordingEndLine(const RecordingEnd& end);

// A recording's text; refused ("RECORDING: <source>:<line>: ...") when it is not a recording,
// of another format, or damaged.
Result<Recording> ParseRecording(std::string_view text, const std::string& source);
Result<Recording> LoadRecording(const std::filesystem::path& file);

}  // namespace engine
