#include <SDL.h>
#include <benchmark/benchmark.h>

#include "bench/BenchGame.h"
#include "engine/host/Input.h"
#include "engine/render/Renderer.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/HitTargets.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiLayout.h"
#include "game/economy/CurrencyMgr.h"
#include "game/economy/FactoryMgr.h"
#include "game/screens/FactoryViewMgr.h"
#include "game/screens/NewFloorWindow.h"
#include "game/ui/WindowMgr.h"

namespace {

// A started game, headless, with texts and sprites laid out as in a window and all ten floors
// of the first factory on screen.
struct MainScreenWithTenFloors : benchsupport::StartedGame {
    MainScreenWithTenFloors() {
        const char* pairs[] = {"1_2", "1_3", "2_3", "1_4", "2_4",
                               "3_4", "1_5", "2_5", "3_5", "4_5"};
        for (const char* pair : pairs) game::FactoryMgr::Instance().FloorUnlock(pair, true);
        host->RunFrames(2);
    }
    // At the text size in percent (the player's setting), back to 100 when done.
    explicit MainScreenWithTenFloors(std::int64_t textSize) : MainScreenWithTenFloors() {
        engine::Text::SetSizeScale(static_cast<float>(textSize) / 100.0f);
        host->RunFrames(2);
    }
    ~MainScreenWithTenFloors() { engine::Text::SetSizeScale(1.0f); }
};

}  // namespace

// One frame of play with the main screen: ten floors producing, their earn numbers rising,
// the UI laid out and drawn into the draw list, at a text size.
static void BM_MainScreenFrame(benchmark::State& state) {
    MainScreenWithTenFloors screen(state.range(0));
    const std::uint64_t passes = engine::UiLayout::Passes();
    for (auto _ : state) screen.host->RunOneFrame();
    state.counters["layouts_per_frame"] = static_cast<double>(engine::UiLayout::Passes() - passes) /
                                          static_cast<double>(state.iterations());
}
BENCHMARK(BM_MainScreenFrame)->ArgName("text_size")->Arg(100)->Arg(130);

// The same with the mouse resting over the floors, as it does over a window nobody touches:
// what hover costs beside the frame above.
static void BM_MainScreenFramePointerResting(benchmark::State& state) {
    MainScreenWithTenFloors screen;
    engine::PointerEvent rest;
    rest.x = static_cast<float>(screen.host->renderer().Width()) * 0.5f;
    rest.y = static_cast<float>(screen.host->renderer().Height()) * 0.6f;
    engine::Input::Queue(rest);
    screen.host->RunFrames(2);
    const std::uint64_t raycasts = engine::EventSystem::Raycasts();
    const std::uint64_t gathers = engine::HitTargets::Gathers();
    for (auto _ : state) screen.host->RunOneFrame();
    const auto frames = static_cast<double>(state.iterations());
    state.counters["raycasts_per_frame"] =
        static_cast<double>(engine::EventSystem::Raycasts() - raycasts) / frames;
    state.counters["gathers_per_frame"] =
        static_cast<double>(engine::HitTargets::Gathers() - gathers) / frames;
}
BENCHMARK(BM_MainScreenFramePointerResting);

// The same frames drawn as in a window without a GPU, on a 540 x 960 software surface at the
// window's draw rate: only what changed, or (for comparison) everything at every draw. The last
// new floor's reveal (its rays turning, then still) stays open over the screen, unless `plain`.
static void MainScreenDrawn(benchmark::State& state, bool whole, bool plain = false) {
    MainScreenWithTenFloors screen;
    if (plain) game::WindowMgr::Instance().CloseWindow<game::NewFloorWindow>();
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_ARGB8888);
    auto renderer = engine::SdlRenderer::ForSurface(surface);
    engine::SdlRenderer& drawing = *renderer;
    screen.host->UseRenderer(std::move(renderer));
    screen.host->RunFrames(60);
    // How much of the surface the draws covered again, and how many frames drew at all: the
    // figures that say what drawing only the changes can save.
    double redrawn = 0.0;
    double areas = 0.0;
    const std::uint64_t drawsBefore = drawing.FramesDrawn();
    for (auto _ : state) {
        if (whole) drawing.Invalidate();
        const std::uint64_t before = drawing.FramesDrawn();
        screen.host->RunOneFrame();
        if (drawing.FramesDrawn() == before) continue;
        areas += static_cast<double>(drawing.AreasDrawn().size());
        for (const engine::RectI& area : drawing.AreasDrawn())
            redrawn += static_cast<double>(area.w) * area.h / (540.0 * 960.0);
    }
    const auto draws = static_cast<double>(drawing.FramesDrawn() - drawsBefore);
    state.counters["draws_per_frame"] = draws / static_cast<double>(state.iterations());
    state.counters["surface_redrawn_per_draw"] = draws > 0 ? redrawn / draws : 0.0;
    state.counters["areas_per_draw"] = draws > 0 ? areas / draws : 0.0;
    screen.host->UseRenderer(engine::CreateHeadlessRenderer(540, 960));
    SDL_FreeSurface(surface);
}
static void BM_MainScreenFrameDrawnChangesOnly(benchmark::State& state) {
    MainScreenDrawn(state, false);
}
BENCHMARK(BM_MainScreenFrameDrawnChangesOnly)->Unit(benchmark::kMicrosecond);
static void BM_MainScreenFrameDrawnWhole(benchmark::State& state) {
    MainScreenDrawn(state, true);
}
BENCHMARK(BM_MainScreenFrameDrawnWhole)->Unit(benchmark::kMicrosecond);
// As a save that already has its floors shows the screen.
static void BM_PlainMainScreenFrameDrawnChangesOnly(benchmark::State& state) {
    MainScreenDrawn(state, false, true);
}
BENCHMARK(BM_PlainMainScreenFrameDrawnChangesOnly)->Unit(benchmark::kMicrosecond);
static void BM_PlainMainScreenFrameDrawnWhole(benchmark::State& state) {
    MainScreenDrawn(state, true, true);
}
BENCHMARK(BM_PlainMainScreenFrameDrawnWhole)->Unit(benchmark::kMicrosecond);

// A cash change reaching every row's upgrade button, the merge badge and the top counters.
static void BM_GoldChangeOnTheMainScreen(benchmark::State& state) {
    MainScreenWithTenFloors screen;
    double gold = 1000.0;
    for (auto _ : state) {
        game::CurrencyMgr::Instance().SetGold(gold);
        gold = gold == 1000.0 ? 1e9 : 1000.0;
    }
}
BENCHMARK(BM_GoldChangeOnTheMainScreen);

// The refresh every floor row gets after an upgrade.
static void BM_RefreshTenFloorRows(benchmark::State& state) {
    MainScreenWithTenFloors screen;
    game::FactoryView* view = game::FactoryViewMgr::Instance().currentFactoryView;
    for (auto _ : state) view->RefreshFloor();
}
BENCHMARK(BM_RefreshTenFloorRows);
