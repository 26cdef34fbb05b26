// Per-frame drawing cost: a screen of 50 texts that change every frame and 100 pictures, on
// SDL's software renderer (a surface, and a real window when a display is there), and the
// cost of asking again for a text that did not change.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/assets/FontLocator.h"
#include "engine/assets/SpriteStore.h"
#include "engine/assets/TextSystem.h"
#include "engine/core/Log.h"
#include "engine/render/SdlRenderer.h"

namespace {

using namespace engine;

const std::filesystem::path kAssets = BARNSTACK_SOURCE_ASSETS;

// Fonts, glyphs and sprites shared by every benchmark, made once.
struct Scene {
    // The body needs `text` and `sprites` ready, and members are built in declaration order before
    // it runs. It asks for 13 pictures: nine animals and four named ones.
    Scene() : text(FontLocator::FindCjk()) {
        Log::SetEchoToStderr(false);
        for (int id = 1; id <= 9; ++id) AddPicture("animal/animal" + std::to_string(id));
        for (const char* name : {"Fusion/animal1_2", "Fusion/animal9_4", "coin", "diamond"})
            AddPicture(name);
    }

    // A file that does not load is passed over, so `pictures` may hold fewer than were asked for.
    // At least one must load, because Build takes its index modulo the size.
    void AddPicture(const std::string& name) {
        if (auto s = sprites.FromFile(kAssets / "Atlas/UI" / (name + ".svg")))
            pictures.push_back(*s);
    }

    // 100 pictures in a grid and 50 earn numbers whose values move on every frame.
    void Build(DrawList& list, int width, int height, std::uint64_t frame) {
        list.items.clear();
        list.background = {191, 230, 255, 255};
        const float cell = width / 10.0f;
        for (int i = 0; i < 100; ++i) {
            const Sprite& s = pictures[i % pictures.size()];
            // Integer division gives the row before the height is scaled. On 540 x 960, picture 37
            // is column 7, row 3, so its square of 54 pixels starts at (378, 288).
            list.items.push_back(
                SpriteItem{.image = s.image,
                           .source = s.source,
                           .dest = {(i % 10) * cell, (i / 10) * height / 10.0f, cell, cell}});
        }
        const TextStyle style{.size = 28,
                              .color = {255, 240, 120, 255},
                              .horizontal = HAlign::Center,
                              .richText = true};
        for (int i = 0; i < 50; ++i) {
            // Frame 2, text 3 gives 74 + 3039, shown as "+3113". Within a frame no two texts are
            // equal, and a number comes back only 1013 frames later, 37 places earlier in the
            // list. The size tag on the second line relies on `richText`.
            const std::string value =
                "+" + std::to_string(frame * 37 + i * 1013) + "\n<size=20>收益 x2</size>";
            // Five columns, each two cells wide, and ten rows: on 540 x 960, text 7 starts at
            // (216, 106).
            list.items.push_back(
                TextItem{.layout = text.Layout(value, style, {cell * 2, 80}),
                         .origin = {(i % 5) * cell * 2, (i / 5) * height / 10.0f + 10}});
        }
        // Must differ from the last revision drawn, or the draw would cost only what an idle frame
        // does. Frame 0 gives revision 1.
        list.revision = frame + 1;
    }

    TextSystem text;
    SpriteStore sprites;
    std::vector<Sprite> pictures;
};

// Built at the first call and kept until the process ends. Callers fetch it before their timed
// loop, so loading fonts and sprites is not measured.
Scene& SharedScene() {
    static Scene scene;
    return scene;
}

// Building the list, with its 50 text layouts, is timed together with the drawing.
void DrawFrames(benchmark::State& state, Renderer& renderer) {
    Scene& scene = SharedScene();
    DrawList list;
    std::uint64_t frame = 0;
    for (auto _ : state) {
        scene.Build(list, renderer.Width(), renderer.Height(), frame++);
        renderer.Draw(list);
    }
    // A rate is divided by the measured seconds, CPU time by default: 120 iterations in 2 seconds
    // show as 60.
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_FrameOnSoftwareSurface(benchmark::State& state) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(state.range(0)),
                                                          static_cast<int>(state.range(1)), 32,
                                                          SDL_PIXELFORMAT_ARGB8888);
    auto renderer = SdlRenderer::ForSurface(surface);
    DrawFrames(state, *renderer);
    // The renderer draws into the surface, so it goes first; the surface was created here and is
    // freed here.
    renderer.reset();
    SDL_FreeSurface(surface);
}
BENCHMARK(BM_FrameOnSoftwareSurface)
    ->Args({540, 960})
    ->Args({720, 1280})
    ->Unit(benchmark::kMillisecond);

void BM_FrameInWindow(benchmark::State& state) {
    // Returning here skips the teardown below, as there is no window yet and no started subsystem
    // to quit.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        state.SkipWithError("no display (run under xvfb-run -a)");
        return;
    }
    SDL_Window* window =
        SDL_CreateWindow("Barnstack bench", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                         static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), 0);
    auto renderer = SdlRenderer::ForWindow(window);
    if (renderer) {
        state.SetLabel(renderer->Description());
        DrawFrames(state, *renderer);
    } else {
        state.SkipWithError("no renderer for the window");
    }
    // Reached with or without a renderer, since resetting an empty pointer does nothing. The order
    // is the reverse of creation: renderer, window, video subsystem.
    renderer.reset();
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
BENCHMARK(BM_FrameInWindow)->Args({540, 960})->Unit(benchmark::kMillisecond);

// A list whose revision was drawn already: what an idle frame costs.
void BM_UnchangedFrame(benchmark::State& state) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_ARGB8888);
    auto renderer = SdlRenderer::ForSurface(surface);
    DrawList list;
    SharedScene().Build(list, 540, 960, 0);
    // This untimed draw makes revision 1 the one already drawn; the loop never rebuilds the list,
    // so it stays 1.
    renderer->Draw(list);
    for (auto _ : state) renderer->Draw(list);
    renderer.reset();
    SDL_FreeSurface(surface);
}
BENCHMARK(BM_UnchangedFrame);

void BM_LayoutUnchangedText(benchmark::State& state) {
    TextSystem& text = SharedScene().text;
    const TextStyle style{.size = 28, .horizontal = HAlign::Center};
    // Laid out once before timing, so each timed call repeats a request with equal text, style and
    // box.
    text.Layout("请等待 钻石不多 收益 + 15%", style, {300, 100});
    for (auto _ : state)
        benchmark::DoNotOptimize(text.Layout("请等待 钻石不多 收益 + 15%", style, {300, 100}));
}
BENCHMARK(BM_LayoutUnchangedText);

// A new number each time, from glyphs already in the atlas.
void BM_LayoutChangedText(benchmark::State& state) {
    TextSystem& text = SharedScene().text;
    const TextStyle style{.size = 28, .horizontal = HAlign::Center};
    // Counts up for the whole run, so no string repeats within it; making the string is part of
    // the time.
    std::uint64_t n = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(text.Layout("收益 +" + std::to_string(n++), style, {300, 100}));
}
BENCHMARK(BM_LayoutChangedText);

}  // namespace
