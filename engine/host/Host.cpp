#include "engine/host/Host.h"

#include <SDL.h>

#include <algorithm>
#include <cassert>
#include <chrono>
#include <cmath>
#include <exception>
#include <thread>
#include <utility>

#include "engine/anim/TweenManager.h"
#include "engine/assets/AssetRoot.h"
#include "engine/assets/ImageFile.h"
#include "engine/assets/RasterCache.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/FrameDemand.h"
#include "engine/core/Log.h"
#include "engine/core/RoutineRunner.h"
#include "engine/core/ScreenRest.h"
#include "engine/core/Time.h"
#include "engine/host/Input.h"
#include "engine/host/Keys.h"
#include "engine/host/WindowPlacement.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneUpdater.h"

namespace engine {
namespace {

// Set by the constructor and cleared by the destructor, so Host::Current is null outside a Host's
// lifetime.
Host* current = nullptr;

// A measured frame longer than this (a dragged window, a debugger stop) counts as this long,
// so the game does not jump.
constexpr float kLongestMeasuredFrame = 0.25f;
constexpr double kTargetFrameSeconds = 1.0 / 60.0;
// Game time is summed from float frame times; a limit must not wait a frame for round-off.
constexpr double kLimitSlack = 1e-6;

double SecondsBetween(Uint64 from, Uint64 to) {
    return static_cast<double>(to - from) / static_cast<double>(SDL_GetPerformanceFrequency());
}

// The one place where a window gets its renderer. Should SDL offer none, the game still
// runs, its window blank, rather than not at all.
std::unique_ptr<Renderer> CreateWindowRenderer(SDL_Window* window) {
    if (std::unique_ptr<Renderer> renderer = CreateSdlRenderer(window)) return renderer;
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window, &width, &height);
    return CreateHeadlessRenderer(width, height);
}

}  // namespace

std::unique_ptr<Host> Host::Create(const HostOptions& options) {
    assert(!current && "only one Host may exist at a time");
    std::unique_ptr<Host> host(new Host(options));
    if (options.headless) AudioSystem::DisableDevice();
#ifdef __EMSCRIPTEN__
    // The page opens it at the player's first gesture (barnstack_open_audio).
    AudioSystem::DeferDevice();
#endif
    if (!options.headless && !host->OpenWindow()) return nullptr;
    if (!host->renderer_) host->renderer_ = CreateHeadlessRenderer(options.width, options.height);
    return host;
}

Host* Host::Current() {
    return current;
}

Host::Host(const HostOptions& options) : options_(options) {
    current = this;
    if (!options_.log.empty() && !Log::SetFile(options_.log)) {
        Log::Error("HOST: cannot write the log file " + options_.log);
    }
    Time::setTimeScale(options_.speed);
}

Host::~Host() {
    ScreenRest::Set(false);
    RasterCache::UseFolder({});
    renderer_.reset();
    if (window_) {
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    current = nullptr;
}

bool Host::OpenWindow() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Error(
            std::string("HOST: cannot start the display (use --headless to run without one): ") +
            SDL_GetError());
        return false;
    }
    const std::optional<WindowRect> usable =
        options_.sizeGiven ? std::nullopt : PrimaryUsableArea();
    const WindowRect first = usable ? FitPortrait(*usable) : WindowRect{};
    window_ = SDL_CreateWindow(
        "Barnstack", usable ? first.x : SDL_WINDOWPOS_CENTERED,
        usable ? first.y : SDL_WINDOWPOS_CENTERED, usable ? first.width : options_.width,
        usable ? first.height : options_.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        Log::Error(std::string("HOST: cannot open the window: ") + SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    if (usable) PlaceWindow(first);
#ifndef __EMSCRIPTEN__
    // A window's start-up reads its pictures drawn before; headless runs draw them afresh.
    RasterCache::UseFolder(RasterCache::DefaultFolder());
#endif
    renderer_ = CreateWindowRenderer(window_);
    frameStartTicks_ = SDL_GetPerformanceCounter();
    return true;
}

bool Host::SetWindowIcon(std::string_view assetName) {
    if (!window_) return true;
#ifdef __EMSCRIPTEN__
    return true;  // a page has no window icon: the manifest names the app's
#endif
    const auto file = AssetRoot::Resolve(assetName, AssetKind::Sprite);
    if (!file) {
        Log::Error("HOST: no window icon " + std::string(assetName));
        return false;
    }
    // Drawn at 128 pixels: window managers scale it down for title bars and task lists.
    auto icon = LoadSpriteFile(*file, 2);
    if (!icon) {
        Log::Error(icon.error().message);
        return false;
    }
    SDL_SetWindowIcon(window_, const_cast<SDL_Surface*>(icon->image->Surface()));
    return true;
}

void Host::PlaceWindow(const WindowRect& wanted) {
    if (!window_) return;
    const std::vector<WindowRect> areas = UsableAreas();
    borders_ = BordersOf(window_);
    if (areas.empty()) return Place(window_, wanted);
    const WindowRect display = DisplayHolding(wanted, areas).value_or(areas.front());
    Place(window_, ShrinkInto(wanted, InsideFrame(display, borders_)));
}

void Host::ToggleFullscreen() {
    if (!window_) return;
    if (!IsFullscreen(window_)) {
        windowed_ = PlacementOf(window_);
        SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
        return;
    }
    SDL_SetWindowFullscreen(window_, 0);
    // Without a window manager nothing gives the window its size back: SDL keeps the full
    // screen's, and the game laid out for it showed only its edge.
    Place(window_, windowed_);
}

void Host::KeepFrameOnScreen() {
    // Full screen has no frame; leaving it brings the frame back and fits again.
    if (options_.sizeGiven || IsFullscreen(window_)) return;
    if (BordersOf(window_) != borders_) PlaceWindow(PlacementOf(window_));
}

void Host::InjectFocus(bool hasFocus) {
    // The second value marks events from outside. Window events are polled before inFrame_ is set
    // and count as such; what game code injects during a frame does not, and the watcher is not
    // told of it.
    pendingEvents_.push_back({{AppEvent::Kind::Focus, hasFocus}, !inFrame_});
}

void Host::InjectQuit() {
    pendingEvents_.push_back({{AppEvent::Kind::Quit}, !inFrame_});
}

void Host::SetFrameInputWatcher(std::function<void(const FrameInput&)> watcher) {
    frameInputWatcher_ = std::move(watcher);
}

std::vector<PointerEvent> Host::InRendererPixels(const std::vector<PointerEvent>& events) const {
    std::vector<PointerEvent> scaled = events;
    if (!window_ || events.empty()) return scaled;
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    if (w <= 0 || h <= 0) return scaled;
    // On high-density displays the renderer has more pixels than the window has units: at 800
    // pixels for 400 units, x = 100 becomes 200.
    const float sx = static_cast<float>(renderer_->Width()) / static_cast<float>(w);
    const float sy = static_cast<float>(renderer_->Height()) / static_cast<float>(h);
    for (PointerEvent& e : scaled) {
        e.x *= sx;
        e.y *= sy;
    }
    return scaled;
}

void Host::TellFrameInput(const std::vector<PendingEvent>& events) {
    FrameInput input;
    // framesRun_ is raised at the end of a frame, so this is the number of frames completed before
    // this one.
    input.frame = framesRun_;
    input.pointers = InRendererPixels(Input::pointerEvents());
    input.keys = Keys::presses();
    for (const PendingEvent& pending : events)
        if (pending.fromOutside) input.appEvents.push_back(pending.event);
    frameInputWatcher_(input);
}

void Host::DeliverFocusNow(bool hasFocus) {
    if (!quitting_) SceneUpdater::ApplicationFocus(hasFocus);
}

void Host::QuitNow() {
    // Unlike InjectQuit, which waits for the next frame, this tells the scene at once; after a
    // quit it does nothing.
    if (quitting_) return;
    SceneUpdater::ApplicationQuit();
    quitting_ = true;
}

void Host::RequestRestart(std::function<void()> afterQuit) {
    restartRequested_ = true;
    afterQuit_ = std::move(afterQuit);
    // A restart goes through the ordinary quit, so the scene gets its quit call first; the stored
    // step runs when RunAfterQuit is called.
    InjectQuit();
}

void Host::RunAfterQuit() {
    // Taken out before it runs, so it runs once and may itself store a new step. The explicit null
    // is needed because a moved-from std::function has no specified content.
    std::function<void()> step = std::move(afterQuit_);
    afterQuit_ = nullptr;
    if (step) step();
}

void Host::AddFrameHook(std::string name, std::function<void()> hook) {
    auto same = std::find_if(frameHooks_.begin(), frameHooks_.end(),
                             [&](const FrameHook& h) { return h.name == name; });
    if (same != frameHooks_.end()) {
        // A replaced hook keeps its id and its place in the order. Replaced during RunFrameHooks
        // before its turn, it runs in its new form that same frame.
        same->run = std::move(hook);
    } else {
        frameHooks_.push_back({++lastFrameHookId_, std::move(name), std::move(hook)});
    }
}

void Host::RemoveFrameHook(std::string_view name) {
    // The builder goes with the hook it was registered under; draws after that repeat the last
    // list built.
    if (buildDrawList_ && name == builderHook_) buildDrawList_ = nullptr;
    std::erase_if(frameHooks_, [name](const FrameHook& h) { return h.name == name; });
}

void Host::UseRenderer(std::unique_ptr<Renderer> renderer) {
    renderer_ = std::move(renderer);
    // Larger than any practical draw interval, so the new renderer gets a picture on the next
    // frame, unless drawing is turned off.
    sinceDraw_ = 1e9;
}

void Host::SetDrawListBuilder(std::string hookName, std::function<void(DrawList&)> builder) {
    builderHook_ = std::move(hookName);
    buildDrawList_ = std::move(builder);
}

bool Host::SaveScreenshot(const std::filesystem::path& path) {
    // Built and drawn anew, because the last frame may not have been drawn, or drawing may be
    // turned off altogether.
    if (buildDrawList_) buildDrawList_(drawList_);
    renderer_->Draw(drawList_);
    return renderer_->SaveScreenshot(path);
}

bool Host::DrawDue(float frameSeconds, bool hadInput) {
    if (options_.drawRate <= 0) return false;
    sinceDraw_ += frameSeconds;
    // A hair under the interval still counts: frame times are summed from floats.
    const double interval = 1.0 / options_.drawRate;
    // At a draw rate of 30 the interval is 0.0333 s: one frame of 1/60 s is too little, the second
    // makes the draw due. Input draws at once, and the interval is counted afresh from there.
    if (!hadInput && sinceDraw_ + 1e-4 < interval) return false;
    sinceDraw_ = 0;
    return true;
}

void Host::PollWindowEvents() {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        PointerEvent pointer;
        KeyPress key;
        if (TranslatePointerEvent(event, width, height, pointer)) {
            Input::Queue(pointer);
        } else if (TranslateKeyEvent(event, key)) {
            Keys::Queue(key);
        } else if (event.type == SDL_QUIT) {
            InjectQuit();
        } else if (event.type == SDL_WINDOWEVENT &&
                   event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
            InjectFocus(true);
        } else if (event.type == SDL_WINDOWEVENT &&
                   event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            InjectFocus(false);
        } else if (event.type == SDL_WINDOWEVENT) {
            const Uint8 change = event.window.event;
            if (change == SDL_WINDOWEVENT_HIDDEN || change == SDL_WINDOWEVENT_MINIMIZED)
                shown_ = false;
            if (change == SDL_WINDOWEVENT_SHOWN || change == SDL_WINDOWEVENT_RESTORED ||
                change == SDL_WINDOWEVENT_EXPOSED)
                shown_ = true;
        }
    }
    KeepFrameOnScreen();
}

float Host::NextFrameSeconds() {
    if (!window_) return options_.FixedFrameSeconds();
    const Uint64 now = SDL_GetPerformanceCounter();
    const double measured = SecondsBetween(frameStartTicks_, now);
    // Updated even when the options fix the frame length, because PaceFrame measures the frame's
    // work from here.
    frameStartTicks_ = now;
    if (options_.dt) return *options_.dt;
    // A wait for events is game time like any other; only the frame's own work is capped.
    const double waited = std::min(std::exchange(waited_, 0.0), measured);
    // A 2 s wait plus 0.01 s of work gives 2.01 s, so timers due after the wait find their time
    // passed. A 3 s stall without a wait gives 0.25 s. Limiting waited to measured keeps the
    // difference from going negative.
    return static_cast<float>(std::min(measured - waited, double{kLongestMeasuredFrame}) + waited);
}

void Host::RunOneFrame() {
    if (quitting_) return;
    FrameDemand::BeginFrame();
    if (window_) PollWindowEvents();
    inFrame_ = true;
    Input::BeginFrame();
    Keys::BeginFrame();
    const bool hadInput =
        !Input::pointerEvents().empty() || !Keys::presses().empty() || !pendingEvents_.empty();
    // Taken out first: a component's hook may inject the next event, for the next frame.
    std::vector<PendingEvent> events;
    events.swap(pendingEvents_);
    if (frameInputWatcher_) TellFrameInput(events);
    // Before the events: what falls due in the frame's time (a resting loop's steps) came
    // before them, so their handlers (a save on focus loss or quit) see it done.
    const float frameSeconds = NextFrameSeconds();
    Time::Advance(frameSeconds);
    // The player's input, or the window coming back to them, ends a rest.
    bool woken = !Input::pointerEvents().empty() || !Keys::presses().empty();
    for (const PendingEvent& pending : events) {
        if (pending.event.kind != AppEvent::Kind::Focus) continue;
        focused_ = pending.event.hasFocus;
        woken = woken || focused_;
    }
    UpdateRest(woken, frameSeconds);
    for (const PendingEvent& pending : events) {
        if (pending.event.kind == AppEvent::Kind::Focus) {
            SceneUpdater::ApplicationFocus(pending.event.hasFocus);
        } else {
            SceneUpdater::ApplicationQuit();
            quitting_ = true;
            inFrame_ = false;
            return;
        }
    }

    SceneUpdater::Update();
    SceneUpdater::LateUpdate();
    RoutineRunner::Main().Step();
    TweenManager::Main().Step();
    RunFrameHooks();
    Scene::EndFrame();
    idleWait_ = IdleWait(hadInput);
    // The screen must be up to date before a wait: decorative motion may not be drawn yet.
    const bool waits = idleWait_ > 0.0 && window_ && !options_.dt;
    // Frames run at once carry work with nothing to show meanwhile; the frame after them shows
    // what it made without waiting for the draw rate.
    const bool atOnceEnded = atOnce_ && !FrameDemand::AtOnceAsked();
    atOnce_ = FrameDemand::AtOnceAsked();
    if (DrawDue(frameSeconds, hadInput || waits || atOnceEnded)) {
        if (buildDrawList_) buildDrawList_(drawList_);
        renderer_->Draw(drawList_);
        ++framesDrawn_;
    }
    ++framesRun_;
    inFrame_ = false;
#ifndef __EMSCRIPTEN__  // the browser paces its animation frames itself
    if (window_) PaceFrame();
#endif
}

void Host::RunFrameHooks() {
    // By id: hooks may add, replace or remove hooks; added ones wait for the next frame and
    // removed ones do not run.
    std::vector<std::uint64_t> ids;
    ids.reserve(frameHooks_.size());
    for (const FrameHook& hook : frameHooks_) ids.push_back(hook.id);
    for (std::uint64_t id : ids) {
        auto found = std::find_if(frameHooks_.begin(), frameHooks_.end(),
                                  [id](const FrameHook& h) { return h.id == id; });
        if (found == frameHooks_.end()) continue;
        // Copied: the hook may remove or replace itself while it runs.
        const FrameHook hook = *found;
        // A hook that throws a std::exception is logged by name, and the hooks after it still run.
        try {
            hook.run();
        } catch (const std::exception& error) {
            Log::Error("HOST: frame hook " + hook.name + " threw: " + error.what());
        }
    }
}

double Host::IdleWait(bool hadInput) {
    if (hadInput || !pendingEvents_.empty() || FrameDemand::SecondsUntilDue() <= 0.0) {
        quietFrames_ = 0;
        quietNeeded_ = kQuietFramesBeforeWait;
        return 0.0;
    }
    if (++quietFrames_ < quietNeeded_) return 0.0;
    quietFrames_ = 0;
    // A resting screen has nothing in motion for a cascade to pass through: the frame that
    // woke reports what is due next, and the loop may sleep again straight after it.
    quietNeeded_ = ScreenRest::IsResting() ? 1 : kQuietFramesAfterWait;
    return std::min(FrameDemand::SecondsUntilDue(), kLongestWait);
}

void Host::UpdateRest(bool woken, float frameSeconds) {
    sinceInput_ = woken ? 0.0 : sinceInput_ + frameSeconds;
    const std::optional<double> after =
        options_.restAfter ? options_.restAfter
                           : (window_ ? std::optional<double>(kRestAfterSeconds) : std::nullopt);
    // A hair under still counts: frame times are summed from floats.
    ScreenRest::Set(after && !woken && (sinceInput_ + 1e-4 >= *after || !focused_ || !shown_));
}

void Host::PaceFrame() {
    if (atOnce_) return;
    const double spent = SecondsBetween(frameStartTicks_, SDL_GetPerformanceCounter());
    if (!options_.dt && idleWait_ > kTargetFrameSeconds - spent) {
        WaitForEvents();
        return;
    }
    // Deadlines a frame apart rather than sleeps of whole milliseconds, which fall short or
    // overshoot and so miss the rate asked. A frame that began after its deadline (a wait, an
    // overrun) starts the deadlines again from its own start instead of rushing the next ones.
    using std::chrono::steady_clock;
    const auto period = std::chrono::duration_cast<steady_clock::duration>(
        std::chrono::duration<double>(kTargetFrameSeconds));
    const steady_clock::time_point now = steady_clock::now();
    const steady_clock::time_point started =
        now -
        std::chrono::duration_cast<steady_clock::duration>(std::chrono::duration<double>(spent));
    steady_clock::time_point deadline = frameDeadline_ + period;
    if (deadline < started || deadline > started + 2 * period) deadline = started + period;
    frameDeadline_ = deadline;
    if (deadline > now) std::this_thread::sleep_until(deadline);
}

void Host::WaitForEvents() {
    const Uint64 from = SDL_GetPerformanceCounter();
    // Rounded up: the frame that ends the wait must find the moment passed.
    SDL_WaitEventTimeout(nullptr, static_cast<int>(std::ceil(idleWait_ * 1000.0)));
    // Taken up by NextFrameSeconds, which exempts this time from the cap on measured frames.
    waited_ = SecondsBetween(from, SDL_GetPerformanceCounter());
}

void Host::RunFrames(int count) {
    for (int i = 0; i < count && !quitting_; ++i) RunOneFrame();
}

bool Host::LimitReached() const {
    if (options_.frames && framesRun_ >= *options_.frames) return true;
    // The limit counts scaled time: at a constant speed of 2, a limit of 10 is reached after
    // frames adding up to 5 unscaled seconds.
    return options_.seconds && Time::time() + kLimitSlack >= *options_.seconds;
}

int Host::Run() {
    while (!quitting_) {
        RunOneFrame();
        // Checked after a frame, so at least one runs whatever the limits. No quit event is
        // involved here, so the scene is told directly, unless the frame itself already ended in a
        // quit.
        if (!quitting_ && LimitReached()) {
            SceneUpdater::ApplicationQuit();
            quitting_ = true;
        }
    }
    // Taken after the scene was told to quit; a screenshot that cannot be saved turns the exit
    // code into 1.
    if (!options_.screenshot.empty() && !SaveScreenshot(options_.screenshot)) return 1;
    return 0;
}

}  // namespace engine
