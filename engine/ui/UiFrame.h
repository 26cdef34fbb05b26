#pragma once
// The UI's part of every frame, run as a host frame hook: the window size goes to the
// canvases and this frame's pointer events to the event system; and the UI goes into the
// host's draw list when the host is about to draw and something on screen changed. Installing also
// sets up the default text system and sprite store when none was given (UiDefaultResources).
namespace engine {

class Host;

class UiFrame {
public:
    static constexpr const char* kHookName = "ui";
    static void Install(Host& host);
};

}  // namespace engine
