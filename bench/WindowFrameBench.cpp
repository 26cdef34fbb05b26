// A frame of the game's UI stack: 50 labels whose texts change every frame and 100 sprite
// images, in the normal layer of the shipped UI root. Through a whole headless host frame,
// and through layout, draw list and the SDL renderer in a real window (run under xvfb-run -a
// for a virtual display). The unchanged variants are what an idle frame costs.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/host/Host.h"
#include "engine/render/SdlRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDefaultResources.h"
#include "engine/ui/UiDrawListBuilder.h"
#include "engine/ui/UiFrame.h"
#include "engine/ui/UiImage.h"
#include "game/base/Singleton.h"
#include "game/ui/UIRootTwoD.h"
#include "game/ui/Util.h"

namespace {

using namespace engine;

// Ten rows of five cells; each cell a panel image, an icon and a label.
class BusyScreen {
public:
    BusyScreen() {
        Log::SetEchoToStderr(false);
        UiDefaultResources::Install();
        GameObject& layer = *game::UIRootTwoD::Instance()->normalCanvas;
        for (int i = 0; i < 50; ++i) {
            const Vec2 at{-432.0f + (i % 5) * 216.0f, 800.0f - (i / 5) * 170.0f};
            GameObject& cell = Cell(layer, "cell", at, {200, 150});
            game::Util::SetSprite(&cell.AddComponent<UiImage>(), "panel", "UI", false);
            GameObject& icon = Cell(cell, "icon", {0, 25}, {70, 70});
            game::Util::SetSprite(&icon.AddComponent<UiImage>(), i % 2 ? "coin" : "diamond", "UI",
                                  false);
            Text& label = Cell(cell, "txt", {0, -45}, {190, 50}).AddComponent<Text>();
            label.SetFontSize(30);
            label.SetColor({90, 60, 20, 255});
            labels_.push_back(&label);
        }
    }
    ~BusyScreen() {
        Scene::ResetForTests();
        game::SingletonRegistry::ResetAllForTests();
        Log::SetEchoToStderr(true);
    }

    // Every label a new number, as the income counters do.
    void Change(long frame) {
        for (std::size_t i = 0; i < labels_.size(); ++i)
            labels_[i]->SetText(std::to_string(frame * 37 + static_cast<long>(i) * 1013) + "/秒");
    }

private:
    static GameObject& Cell(GameObject& parent, const char* name, Vec2 at, Vec2 size) {
        GameObject& object = Scene::CreateGameObject(name, &parent);
        RectSpec placement;
        placement.anchoredPosition = at;
        placement.sizeDelta = size;
        object.AddComponent<RectTransform>().SetSpec(placement);
        return object;
    }

    std::vector<Text*> labels_;
};

std::unique_ptr<Host> HeadlessHost() {
    HostOptions options;
    options.headless = true;
    options.width = 540;
    options.height = 960;
    auto host = Host::Create(options);
    UiFrame::Install(*host);
    return host;
}

void BM_HeadlessHostFrameChanging(benchmark::State& state) {
    auto host = HeadlessHost();
    {
        BusyScreen screen;
        long frame = 0;
        for (auto _ : state) {
            screen.Change(++frame);
            host->RunOneFrame();
        }
        state.counters["items"] = static_cast<double>(host->drawList().items.size());
    }
    host.reset();
    Time::Reset();
}
BENCHMARK(BM_HeadlessHostFrameChanging);

void BM_HeadlessHostFrameUnchanged(benchmark::State& state) {
    auto host = HeadlessHost();
    {
        BusyScreen screen;
        screen.Change(1);
        host->RunOneFrame();
        for (auto _ : state) host->RunOneFrame();
    }
    host.reset();
    Time::Reset();
}
BENCHMARK(BM_HeadlessHostFrameUnchanged);

// Layout, draw list and the SDL renderer of a 540 x 960 window.
void WindowFrames(benchmark::State& state, bool changing) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        state.SkipWithError("no display (run under xvfb-run -a)");
        return;
    }
    SDL_Window* window = SDL_CreateWindow("Barnstack bench", SDL_WINDOWPOS_UNDEFINED,
                                          SDL_WINDOWPOS_UNDEFINED, 540, 960, 0);
    {
        auto renderer = SdlRenderer::ForWindow(window);
        if (!renderer) {
            state.SkipWithError("no renderer for the window");
        } else {
            state.SetLabel(renderer->Description());
            Canvas::SetScreenSize(
                {static_cast<float>(renderer->Width()), static_cast<float>(renderer->Height())});
            BusyScreen screen;
            UiDrawListBuilder builder;
            DrawList list;
            long frame = 0;
            screen.Change(frame);
            for (auto _ : state) {
                if (changing) screen.Change(++frame);
                builder.Build(list);
                renderer->Draw(list);
            }
        }
    }
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void BM_SdlWindowFrameChanging(benchmark::State& state) {
    WindowFrames(state, true);
}
BENCHMARK(BM_SdlWindowFrameChanging)->Unit(benchmark::kMillisecond);

void BM_SdlWindowFrameUnchanged(benchmark::State& state) {
    WindowFrames(state, false);
}
BENCHMARK(BM_SdlWindowFrameUnchanged);

}  // namespace
