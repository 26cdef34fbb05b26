#include "engine/platform/web/BrowserPage.h"

#include <SDL.h>
#include <emscripten.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/core/NumberFormat.h"
#include "engine/host/Host.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiWalker.h"

namespace engine {
namespace {

Host* attached = nullptr;
bool hidden = false;

struct FrameFigures {
    long frames = 0;
    double totalMs = 0;
    double longestMs = 0;
} figures;

// Answers handed to JavaScript stay valid until the next call.
const char* Answer(std::string text) {
    static std::string answer;
    answer = std::move(text);
    return answer.c_str();
}

std::string PathOf(const GameObject& object) {
    std::string path = object.name();
    for (const GameObject* o = object.parent(); o != nullptr; o = o->parent())
        path = o->name() + "/" + path;
    return path;
}

// Every shown object of that name, with the centre of its rect in page (CSS) pixels.
void Collect(GameObject& object, const std::string& name, float scaleX, float scaleY,
             nlohmann::json& found) {
    if (object.IsDestroyed() || !object.activeInHierarchy()) return;
    if (object.name() == name) {
        if (const auto node = UiWalker::NodeOf(object); node && node->rect != nullptr) {
            const Rect r = node->rect->laidOutRect();
            const PointF centre =
                node->ToWindow(node->world.Apply({r.x + r.width * 0.5f, r.y + r.height * 0.5f}));
            found.push_back(
                {{"path", PathOf(object)}, {"x", centre.x * scaleX}, {"y", centre.y * scaleY}});
        }
    }
    for (const auto& child : object.children()) Collect(*child, name, scaleX, scaleY, found);
}

}  // namespace

void BrowserPage::Attach(Host& host) {
    attached = &host;
    EM_ASM(if (Module.onGameStarted) Module.onGameStarted(););
}

void BrowserPage::FrameTook(double milliseconds) {
    ++figures.frames;
    figures.totalMs += milliseconds;
    figures.longestMs = std::max(figures.longestMs, milliseconds);
}

void BrowserPage::GameExited(int exitCode) {
    attached = nullptr;
    EM_ASM(
        {
            if (Module.onGameExit) Module.onGameExit($0);
        },
        exitCode);
}

}  // namespace engine

extern "C" {

// A hidden page gets no more frames and may be killed without warning: the focus loss is
// played out at once, so the game's own handlers and the store's save run now.
EMSCRIPTEN_KEEPALIVE void barnstack_page_hidden() {
    if (!engine::attached || engine::hidden) return;
    engine::hidden = true;
    engine::attached->InjectFocus(false);
    engine::attached->RunOneFrame();
    // A failure is logged by the store, and its changes wait for the next flush.
    (void)engine::KeyValueStore::Current().Save();
}

EMSCRIPTEN_KEEPALIVE void barnstack_page_shown() {
    if (!engine::attached || !engine::hidden) return;
    engine::hidden = false;
    engine::attached->InjectFocus(true);
}

// Called from the page's first gestures until it opens.
EMSCRIPTEN_KEEPALIVE bool barnstack_open_audio() {
    return engine::AudioSystem::OpenDeferredDevice();
}

// JSON: [{"path", "x", "y"}] for every shown object named `name`.
EMSCRIPTEN_KEEPALIVE const char* barnstack_find(const char* name) {
    nlohmann::json found = nlohmann::json::array();
    if (engine::attached && engine::attached->window()) {
        engine::UiLayout::Ensure();
        int w = 0, h = 0;
        SDL_GetWindowSize(engine::attached->window(), &w, &h);
        const float sx = static_cast<float>(w) / engine::attached->renderer().Width();
        const float sy = static_cast<float>(h) / engine::attached->renderer().Height();
        for (const auto& root : engine::Scene::roots()) engine::Collect(*root, name, sx, sy, found);
    }
    return engine::Answer(found.dump());
}

// The stored value under `key` as text, or "" when nothing is stored.
EMSCRIPTEN_KEEPALIVE const char* barnstack_stored(const char* key) {
    const auto value = engine::KeyValueStore::Current().Get(key);
    if (!value) return "";
    if (const auto* number = std::get_if<std::int32_t>(&*value))
        return engine::Answer(std::to_string(*number));
    if (const auto* number = std::get_if<float>(&*value))
        return engine::Answer(engine::ToText(*number));
    return engine::Answer(std::get<std::string>(*value));
}

// JSON: frames run and the time they took in the game (ms): in all, mean and longest.
EMSCRIPTEN_KEEPALIVE const char* barnstack_frame_figures() {
    const auto& f = engine::figures;
    return engine::Answer(nlohmann::json{
        {"frames", f.frames},
        {"totalMs", f.totalMs},
        {"meanMs", f.frames ? f.totalMs / f.frames : 0.0},
        {"longestMs",
         f.longestMs}}.dump());
}

}  // extern "C"
