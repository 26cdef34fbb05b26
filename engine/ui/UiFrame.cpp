#include "engine/ui/UiFrame.h"

#include <SDL.h>

#include <memory>
#include <vector>

#include "engine/host/Host.h"
#include "engine/host/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiDefaultResources.h"
#include "engine/ui/UiDrawListBuilder.h"

namespace engine {

namespace {

void TakeRendererSize(Renderer& renderer) {
    Canvas::SetScreenSize(
        {static_cast<float>(renderer.Width()), static_cast<float>(renderer.Height())});
}

// Pointer events come in window coordinates; the canvases are laid out in the renderer's
// pixels, which are more on a high-density display.
std::vector<PointerEvent> InRendererPixels(Host& host, const std::vector<PointerEvent>& events) {
    std::vector<PointerEvent> scaled = events;
    if (host.window() == nullptr || events.empty()) return scaled;
    int w = 0, h = 0;
    SDL_GetWindowSize(host.window(), &w, &h);
    if (w <= 0 || h <= 0) return scaled;
    const float sx = static_cast<float>(host.renderer().Width()) / static_cast<float>(w);
    const float sy = static_cast<float>(host.renderer().Height()) / static_cast<float>(h);
    for (PointerEvent& e : scaled) {
        e.x *= sx;
        e.y *= sy;
    }
    return scaled;
}

}  // namespace

void UiFrame::Install(Host& host) {
    // Start-up code lays windows out before the first frame: give it the real size now.
    TakeRendererSize(host.renderer());
    UiDefaultResources::Install();
    auto builder = std::make_shared<UiDrawListBuilder>();
    host.AddFrameHook(kHookName, [&host] {
        TakeRendererSize(host.renderer());
        EventSystem::Process(InRendererPixels(host, Input::pointerEvents()));
    });
    host.SetDrawListBuilder(kHookName, [builder](DrawList& list) { builder->Build(list); });
}

}  // namespace engine
