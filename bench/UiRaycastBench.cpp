// One raycast under a point on a canvas of 2,000 images scattered over a 1080 x 1920 screen: the
// graphic raycaster, which asks the canvas' hit index for the few graphics whose rectangle may hold
// the point, beside the same raycaster testing every graphic of the canvas in turn. Both run the
// same per-graphic test (target flag, padded rectangle, masks, canvas groups, filters) and walk
// the same 256 points.

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <random>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/object/SceneObject.h"
#include "engine/platform/Screen.h"
#include "engine/runtime/Application.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/events/GraphicRaycaster.h"
#include "engine/ui/events/PointerEventData.h"
#include "engine/ui/sprites/Image.h"
#include "support/TestEngine.h"

namespace {

using Engine::Ref;
using Engine::Vector2;

struct Board {
    Ref<Engine::UI::GraphicRaycaster> raycaster;
    std::vector<Vector2> points;
};

Board MakeBoard(std::int64_t count) {
    Engine::Screen::SetResolution(1080, 1920);
    Board board;
    const Ref<Engine::UI::Canvas> canvas = Engine::SceneObject::Create("Canvas")->AddComponent<Engine::UI::Canvas>();
    board.raycaster = canvas->sceneObject()->AddComponent<Engine::UI::GraphicRaycaster>();
    std::mt19937 random(2011u);
    std::uniform_real_distribution<float> x(0.0f, 1080.0f);
    std::uniform_real_distribution<float> y(0.0f, 1920.0f);
    std::uniform_real_distribution<float> size(20.0f, 80.0f);
    for (std::int64_t i = 0; i < count; ++i) {
        const Ref<Engine::SceneObject> object = Engine::SceneObject::Create("Image");
        const Ref<Engine::UI::RectTransform> rect = object->AddComponent<Engine::UI::RectTransform>();
        rect->SetParent(canvas->rectTransform(), false);
        rect->SetSizeDelta(Vector2(size(random), size(random)));
        rect->SetPosition(Engine::Vector3(x(random), y(random), 0.0f));
        object->AddComponent<Engine::UI::Image>();
    }
    for (int i = 0; i < 256; ++i) board.points.emplace_back(x(random), y(random));
    // One frame builds the draw order and the hit index.
    Engine::Application::Step(0.02);
    return board;
}

template <bool UseIndex>
void Raycast(benchmark::State& state) {
    if (!UseIndex) state.SetLabel("every graphic");
    Engine::TestEngine engine;
    const Board board = MakeBoard(state.range(0));
    Engine::UI::PointerEventData data;
    std::vector<Engine::UI::RaycastResult> results;
    std::size_t next = 0;
    std::int64_t hits = 0;
    for (auto _ : state) {
        data.position = board.points[next++ & 255];
        results.clear();
        if constexpr (UseIndex) board.raycaster->Raycast(data, results);
        else board.raycaster->RaycastWithoutIndex(data, results);
        hits += static_cast<std::int64_t>(results.size());
        benchmark::DoNotOptimize(results.data());
    }
    benchmark::DoNotOptimize(hits);
}

BENCHMARK(Raycast<true>)->Name("UiRaycast/Ours")->Arg(2000);
BENCHMARK(Raycast<false>)->Name("UiRaycast/Baseline")->Arg(2000);

} // namespace
