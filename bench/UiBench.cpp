// UI frame cost: layout, draw-list building and a headless draw, for a screen of 50 texts that
// change every frame and 100 images, and for the same screen when nothing changed.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/assets/TextSystem.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDrawListBuilder.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiResources.h"

namespace {

using namespace engine;

// Owns the text system, the renderer and the draw list, while the objects it creates belong to the
// global Scene. The pointers in texts refer to components in that scene and are valid only until
// the destructor resets it. As scene, screen size and resources are global, only one UiScreen
// should exist at a time.
struct UiScreen {
    std::unique_ptr<TextSystem> textSystem;
    std::unique_ptr<Renderer> renderer = CreateHeadlessRenderer(1080, 1920);
    std::vector<Text*> texts;
    UiDrawListBuilder builder;
    DrawList list;

    UiScreen() {
        Log::SetEchoToStderr(false);
        textSystem = std::make_unique<TextSystem>(TextSystem::FindDefaultFont());
        // UiResources gets a raw pointer, so textSystem must outlive its use there; the destructor
        // clears it again.
        UiResources::Set(textSystem.get(), nullptr);
        Canvas::SetScreenSize({1080, 1920});
        GameObject& root = Scene::CreateGameObject("UIRoot");
        root.AddComponent<RectTransform>();
        root.AddComponent<Canvas>();
        GameObject& rows = Scene::CreateGameObject("rows", &root);
        RectSpec top;
        // Both anchors have y = 1 and x runs from 0 to 1, which ties the container to the top edge
        // over the full width.
        top.anchorMin = {0, 1};
        top.anchorMax = {1, 1};
        top.pivot = {0.5f, 1};
        top.sizeDelta = {0, 0};
        rows.AddComponent<RectTransform>().SetSpec(top);
        rows.AddComponent<VerticalLayoutGroup>().SetControlChildSize(true, false);
        // Each pass adds a row image and an icon image plus one label, giving 100 images and 50
        // texts in total.
        for (int i = 0; i < 50; ++i) {
            GameObject& row = Scene::CreateGameObject("row", &rows);
            RectSpec placement;
            placement.sizeDelta = {1080, 36};
            row.AddComponent<RectTransform>().SetSpec(placement);
            row.AddComponent<UiImage>();
            GameObject& icon = Scene::CreateGameObject("icon", &row);
            RectSpec iconSpec;
            iconSpec.sizeDelta = {30, 30};
            icon.AddComponent<RectTransform>().SetSpec(iconSpec);
            icon.AddComponent<UiImage>().SetColor({200, 100, 50, 255});
            GameObject& label = Scene::CreateGameObject("txt", &row);
            label.AddComponent<RectTransform>().SetSpec(placement);
            Text& text = label.AddComponent<Text>();
            text.SetFontSize(28);
            texts.push_back(&text);
        }
    }
    // The body runs before the members are destroyed, so the scene's texts are gone and the shared
    // pointer is null by the time textSystem is freed.
    ~UiScreen() {
        Scene::ResetForTests();
        UiResources::Set(nullptr, nullptr);
    }

    // Uses the same builder and list every time, which lets an unchanged frame keep the list from
    // the frame before.
    void Frame() {
        builder.Build(list);
        renderer->Draw(list);
    }
};

// Every label shows a new number each frame, as income counters do.
void BM_UiFrameFiftyChangingTexts(benchmark::State& state) {
    UiScreen screen;
    long frame = 0;
    for (auto _ : state) {
        ++frame;
        for (std::size_t i = 0; i < screen.texts.size(); ++i) {
            // Frame 1 gives label 0 the number 37 and label 49 the number 86. Each label moves on
            // by 37 per frame, so none repeats its previous text.
            screen.texts[i]->SetText(std::to_string(frame * 37 + static_cast<long>(i)) + ".5K/秒");
        }
        screen.Frame();
    }
    state.counters["items"] = static_cast<double>(screen.list.items.size());
}
BENCHMARK(BM_UiFrameFiftyChangingTexts);

void BM_UiFrameUnchanged(benchmark::State& state) {
    UiScreen screen;
    for (std::size_t i = 0; i < screen.texts.size(); ++i)
        screen.texts[i]->SetText("等级" + std::to_string(i));
    // Builds the list once outside the timing; otherwise the first timed frame would include the
    // full build.
    screen.Frame();
    const auto revision = screen.list.revision;
    for (auto _ : state) screen.Frame();
    // A changed revision means the loop timed rebuilding, so the run is reported as an error
    // instead of as an idle-frame figure.
    if (screen.list.revision != revision)
        state.SkipWithError("an unchanged frame rebuilt the list");
}
BENCHMARK(BM_UiFrameUnchanged);

}  // namespace
