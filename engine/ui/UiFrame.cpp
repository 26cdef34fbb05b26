#include "engine/ui/UiFrame.h"

#include <memory>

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
    auto builder = std::make_shared<UiDrawListBuilder>();
    host.AddFrameHook(kHookName, [&host, builder] {
        TakeRendererSize(host.renderer());
        EventSystem::Process(Input::pointerEvents());
        builder->Build(host.drawList());
    });
}

}  // namespace engine
