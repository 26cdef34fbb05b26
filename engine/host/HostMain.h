#pragma once
// The whole life of the program around the host: options, the host, the game's boot, the loop.
#include <functional>

namespace engine {

class Host;

// Parses the options (--help / --version end here with 0, bad options with 2), creates the
// host (1 when the window cannot be opened), lets `boot` set up the first scene (1 when it
// returns false), then runs the loop and returns its exit code. With --script the script is
// read first (2 when it cannot be read or has a mistake) and played from a frame hook added
// after boot's; the game quits at its end, and a failed check makes the exit code 1. With
// --record the session is recorded from before boot on (1 when the file cannot be written);
// with --replay a recorded session is played instead (SessionReplay.h): 2 when it cannot be
// read, 1 when it ends in another save than the recorded one.
int RunHostMain(int argc, const char* const* argv, const std::function<bool(Host&)>& boot);

}  // namespace engine
