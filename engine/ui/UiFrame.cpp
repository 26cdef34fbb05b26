#include "engine/ui/UiFrame.h"

#include <memory>

#include "engine/host/Host.h"
#include "engine/host/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiDrawListBuilder.h"

namespace engine {

void UiFrame::Install(Host& host) {
    auto builder = std::make_shared<UiDrawListBuilder>();
    host.AddFrameHook(kHookName, [&host, builder] {
        Renderer& renderer = host.renderer();
        Canvas::SetScreenSize({static_cast<float>(renderer.Width()),
                               static_cast<float>(renderer.Height())});
        EventSystem::Process(Input::pointerEvents());
        builder->Build(host.drawList());
    });
}

}  // namespace engine
