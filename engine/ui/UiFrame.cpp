/*
 * Connects the UI to the host: a frame hook feeds it the renderer size and pointer events, and a
 * builder callback fills the draw list.
 */
#include "engine/ui/UiFrame.h"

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

}  // namespace

void UiFrame::Install(Host& host) {
    // Start-up code lays windows out before the first frame: give it the real size now.
    TakeRendererSize(host.renderer());
    UiDefaultResources::Install();
    // Shared with the callback below, which keeps the builder and its last key alive after Install
    // returns.
    auto builder = std::make_shared<UiDrawListBuilder>();
    host.AddFrameHook(kHookName, [&host] {
        // Set before the events, so they are handled against this frame's size.
        TakeRendererSize(host.renderer());
        EventSystem::Process(host.InRendererPixels(Input::pointerEvents()));
    });
    host.SetDrawListBuilder(kHookName, [builder](DrawList& list) { builder->Build(list); });
}

}  // namespace engine
