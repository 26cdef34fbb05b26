#pragma once
// The main loop. Each frame, in this order:
//   1. events: the window's (windowed) and the injected ones, in arrival order; pointer
//      events become this frame's Input
//   2. Time::Advance: the fixed frame time headless (or with --dt), else the measured one
//   3. focus changes and quit go to every component (OnApplicationFocus / OnApplicationQuit);
//      after a quit the frame ends there and the loop stops
//   4. Start / Update, then LateUpdate, for the active components in tree order
//   5. RoutineRunner::Main().Step(), then TweenManager::Main().Step()
//   6. frame hooks, in the order they were added
//   7. Scene::EndFrame(): what was destroyed this frame is torn down
//   8. when a draw is due (see HostOptions::drawRate), drawList() is brought up to date and the
//      renderer draws it: decorative motion is drawn at a lower rate than the simulation runs,
//      input is answered at once
//   9. in a window the loop paces itself to 60 fps by deadlines (not after a frame that asked
//      for the next at once, FrameDemand::AtOnce), and the screen rests (ScreenRest) a
//      few seconds after the last input or while the window is hidden or unfocused; once a few
//      frames in a row (kQuietFramesBeforeWait, kQuietFramesAfterWait) had no input and asked for
//      no frame (FrameDemand: routines, tweens, components with an Update, the game's earning), the
//      frame draws what is left and the loop waits for events until the first moment asked,
//      kLongestWait at most. The next frame counts the wait in full in its frame time.
// Headless never touches the display nor the audio device, and never waits: it only tells
// what it would wait (idleWaitSeconds). Neither does a window with a fixed frame time (--dt).
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/host/HostOptions.h"
#include "engine/host/Input.h"
#include "engine/host/Keys.h"
#include "engine/host/WindowPlacement.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"

struct SDL_Window;

namespace engine {

class Host {
public:
    // Quiet frames before the loop may wait: what a frame changes after its components told
    // FrameDemand what is due is seen, and drawn, in the frames that follow. After input or
    // work at the frame rate a cascade may run over several frames; after a wait only the
    // moment it woke for changed something, which the next frame's reports follow.
    static constexpr int kQuietFramesBeforeWait = 4;
    static constexpr int kQuietFramesAfterWait = 2;
    // The longest wait, so that what changes without telling FrameDemand (a write failing on
    // the store's thread) is still seen soon.
    static constexpr double kLongestWait = 1.0;
    // Seconds without input before a window's screen rests (HostOptions::restAfter).
    static constexpr double kRestAfterSeconds = 3.0;
    struct AppEvent {
        enum class Kind { Focus, Quit } kind;
        bool hasFocus = false;

        friend bool operator==(const AppEvent&, const AppEvent&) = default;
    };
    // What reaches one frame from outside the game (the window, the platform, a test) before
    // the game hears of it; what the game injects itself is left out.
    struct FrameInput {
        long frame = 0;                      // counted from 0
        std::vector<PointerEvent> pointers;  // in the renderer's pixels
        std::vector<KeyPress> keys;
        std::vector<AppEvent> appEvents;  // in the order they are delivered
    };

    // nullptr (and a logged error) when the window cannot be opened. One host at a time.
    static std::unique_ptr<Host> Create(const HostOptions& options);
    // The host alive now, or nullptr.
    static Host* Current();

    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;
    ~Host();

    // Frames until a quit or a limit of the options (--frames, --seconds); reaching a limit
    // ends like a quit, so OnApplicationQuit runs. Then the --screenshot, if asked. Returns the
    // process exit code: 0, or 1 when the screenshot could not be written.
    int Run();
    // Frames without the limits, for tests; they stop early after a quit.
    void RunFrames(int count);
    void RunOneFrame();
    bool quitting() const { return quitting_; }

    // Delivered at the start of the next frame, in the order injected. Injected between frames
    // they count as coming from outside the game (FrameInput), during a frame as its own.
    void InjectFocus(bool hasFocus);
    void InjectQuit();
    // Delivered now, from a frame hook (scripts): the components hear of it before the call
    // returns; after a quit the loop stops once this frame is done.
    void DeliverFocusNow(bool hasFocus);
    void QuitNow();

    // Ends the run like a quit; once the game's quit handlers have run, RunAfterQuit runs
    // `afterQuit` (where the game may clear or replace its save) and the program then starts
    // itself again (RunHostMain).
    void RequestRestart(std::function<void()> afterQuit);
    bool restartRequested() const { return restartRequested_; }
    // Once the loop has stopped: the step of RequestRestart, at most once.
    void RunAfterQuit();

    // Runs every frame after the routines; a hook added during a frame first runs in the next.
    // A second hook under a name already used replaces it in place.
    void AddFrameHook(std::string name, std::function<void()> hook);
    void RemoveFrameHook(std::string_view name);

    // Told of each frame's input from outside (a recording), or nobody with nullptr.
    void SetFrameInputWatcher(std::function<void(const FrameInput&)> watcher);
    // Frames run to their end (a frame that quit is not counted).
    long framesRun() const { return framesRun_; }
    // Pointer events as the UI takes them: window pixels scaled to the renderer's, which are
    // more on a high-density display.
    std::vector<PointerEvent> InRendererPixels(const std::vector<PointerEvent>& events) const;

    const HostOptions& options() const { return options_; }
    // Headless (or with --dt): the frames from now on last `seconds` (tests: a loop that sleeps
    // and wakes early for an event).
    void SetFrameSeconds(float seconds) { options_.dt = seconds; }
    Renderer& renderer() { return *renderer_; }
    // Brings the draw list up to date just before each draw (the UI's builder); frames that do
    // not draw do not build it. It belongs to the frame hook of that name: removing the hook
    // removes it too.
    void SetDrawListBuilder(std::string hookName, std::function<void(DrawList&)> builder);
    // Draws on another renderer from now on (tests and benchmarks: a headless run drawn on a
    // surface).
    void UseRenderer(std::unique_ptr<Renderer> renderer);
    // Draws the current draw list, due or not, and writes it as a PNG; false (error logged)
    // when it cannot.
    bool SaveScreenshot(const std::filesystem::path& path);
    // Frames whose draw list went to the renderer.
    long framesDrawn() const { return framesDrawn_; }
    // Real seconds the loop waits for events after the last frame: 0 while frames are wanted
    // at the normal rate.
    double idleWaitSeconds() const { return idleWait_; }
    // Whether the last frame asked for the next one at once (FrameDemand::AtOnce): a window
    // then runs it without pacing.
    bool nextFrameAtOnce() const { return atOnce_; }
    // What the renderer draws at the end of each frame; the UI's draw-list builder fills it.
    DrawList& drawList() { return drawList_; }
    // nullptr when headless.
    SDL_Window* window() const { return window_; }
    // Shows the picture of an asset ("Atlas/UI/app_icon", an SVG or PNG) as the window's icon;
    // false (error logged) when it cannot be read. Headless there is no window: true.
    bool SetWindowIcon(std::string_view assetName);
    // Puts the window's inside at `wanted`, shrunk and moved as needed so that it and the window
    // manager's frame lie on the display holding it (else the first display). The frame is known
    // only some frames after the window shows, so the loop fits the window again when it learns
    // the frame or the frame changes, unless the command line gave the size. Headless: nothing.
    void PlaceWindow(const WindowRect& wanted);
    // Full screen at the desktop's resolution, or back to the window as it was. Headless:
    // nothing.
    void ToggleFullscreen();

private:
    struct PendingEvent {
        AppEvent event;
        bool fromOutside = true;
    };
    struct FrameHook {
        std::uint64_t id;
        std::string name;
        std::function<void()> run;
    };

    explicit Host(const HostOptions& options);
    bool OpenWindow();
    void KeepFrameOnScreen();
    void PollWindowEvents();
    float NextFrameSeconds();
    bool LimitReached() const;
    void RunFrameHooks();
    void TellFrameInput(const std::vector<PendingEvent>& events);
    void PaceFrame();
    void WaitForEvents();
    bool DrawDue(float frameSeconds, bool hadInput);
    double IdleWait(bool hadInput);
    void UpdateRest(bool woken, float frameSeconds);

    HostOptions options_;
    SDL_Window* window_ = nullptr;
    FrameBorders borders_;  // the frame as last seen
    WindowRect windowed_;   // the place full screen was entered from
    std::unique_ptr<Renderer> renderer_;
    DrawList drawList_;
    std::vector<PendingEvent> pendingEvents_;
    std::function<void(const FrameInput&)> frameInputWatcher_;
    bool inFrame_ = false;  // between the window's events and the frame's end
    std::vector<FrameHook> frameHooks_;
    std::function<void(DrawList&)> buildDrawList_;
    std::string builderHook_;
    std::uint64_t lastFrameHookId_ = 0;
    long framesRun_ = 0;
    long framesDrawn_ = 0;
    double sinceDraw_ = 1e9;  // frame time since the last draw
    int quietFrames_ = 0;
    int quietNeeded_ = kQuietFramesBeforeWait;
    double idleWait_ = 0.0;
    bool atOnce_ = false;
    double waited_ = 0.0;      // real seconds the loop waited since the last frame began
    double sinceInput_ = 0.0;  // frame time since the last frame with input
    bool focused_ = true;
    bool shown_ = true;
    bool quitting_ = false;
    bool restartRequested_ = false;
    std::function<void()> afterQuit_;
    unsigned long long frameStartTicks_ = 0;  // SDL performance counter, windowed only
    std::chrono::steady_clock::time_point frameDeadline_{};  // when the last paced frame was due
};

}  // namespace engine
