// A canvas update after one of its 2,000 images changed colour, beside the full rebuild of all of
// them (every image dirty, as after the canvas is first shown). Both run Canvas::ForceUpdateCanvases
// on the same canvas; the full rebuild marks every image dirty first. Ours should cost about one
// image's rebuild plus the dirty-queue check; the ratio shows the rebuild touching only dirty graphics.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "engine/math/Colour.h"
#include "engine/object/SceneObject.h"
#include "engine/platform/Screen.h"
#include "engine/runtime/Application.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasRenderer.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/sprites/Image.h"
#include "support/TestEngine.h"

namespace {

using Engine::Ref;
using Engine::Vector2;
using Engine::UI::Canvas;
using Engine::UI::Image;
using Engine::UI::RectTransform;

struct Panel {
    Ref<Canvas> canvas;
    std::vector<Ref<Image>> images;
};

Panel MakePanel(std::int64_t count) {
    Engine::Screen::SetResolution(1080, 1920);
    Panel panel;
    panel.canvas = Engine::SceneObject::Create("Canvas")->AddComponent<Canvas>();
    for (std::int64_t i = 0; i < count; ++i) {
        const Ref<Engine::SceneObject> object = Engine::SceneObject::Create("Item");
        const Ref<RectTransform> rect = object->AddComponent<RectTransform>();
        rect->SetParent(panel.canvas->rectTransform(), false);
        rect->SetSizeDelta(Vector2(40, 40));
        rect->SetAnchoredPosition(Vector2(static_cast<float>(i % 20) * 50.0f - 500.0f, static_cast<float>(i / 20) * 15.0f - 750.0f));
        panel.images.push_back(object->AddComponent<Image>());
    }
    Canvas::ForceUpdateCanvases();
    return panel;
}

void RebuildOneChanged(benchmark::State& state) {
    Engine::TestEngine engine;
    Panel panel = MakePanel(state.range(0));
    bool flip = false;
    for (auto _ : state) {
        flip = !flip;
        panel.images[panel.images.size() / 2]->SetColor(flip ? Engine::Colour(1, 0, 0, 1) : Engine::Colour(0, 1, 0, 1));
        Canvas::ForceUpdateCanvases();
        benchmark::DoNotOptimize(panel.canvas->lastRebuildCount());
    }
}

void RebuildAll(benchmark::State& state) {
    state.SetLabel("every graphic rebuilt");
    Engine::TestEngine engine;
    Panel panel = MakePanel(state.range(0));
    bool flip = false;
    for (auto _ : state) {
        flip = !flip;
        const Engine::Colour colour = flip ? Engine::Colour(1, 0, 0, 1) : Engine::Colour(0, 1, 0, 1);
        for (const Ref<Image>& image : panel.images) image->SetColor(colour);
        Canvas::ForceUpdateCanvases();
        benchmark::DoNotOptimize(panel.canvas->lastRebuildCount());
    }
}

BENCHMARK(RebuildOneChanged)->Name("CanvasRebuild/Ours")->Arg(2000);
BENCHMARK(RebuildAll)->Name("CanvasRebuild/Baseline")->Arg(2000);

} // namespace
