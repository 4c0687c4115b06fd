// The layout rebuild of a vertical list of cells, each a row (horizontal group) of four layout
// elements. "Ours" changes one cell's first element's preferred width and rebuilds the dirty root;
// the baseline ("Full") changes that width in every cell and rebuilds the same root, so every row
// really moves and resizes its children. Both run the four layout passes over the whole list (a
// change inside a nested group rebuilds from the outermost group), so the ratio shows what the
// rebuild saves when only one cell's rectangles actually change: the transform writes, resize
// notifications and child refreshes of the other cells. A frame without a change does no layout
// work at all (tested, not measured).

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/object/SceneObject.h"
#include "engine/runtime/Application.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/layout/HorizontalLayoutGroup.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LayoutRebuilder.h"
#include "engine/ui/layout/VerticalLayoutGroup.h"
#include "support/TestEngine.h"

namespace {

using Engine::Ref;
using Engine::Vector2;
using Engine::UI::HorizontalLayoutGroup;
using Engine::UI::LayoutElement;
using Engine::UI::LayoutRebuilder;
using Engine::UI::RectTransform;
using Engine::UI::VerticalLayoutGroup;

constexpr int kElementsPerCell = 4;

struct List {
    Ref<RectTransform> root;
    std::vector<Ref<LayoutElement>> firstElements;
};

Ref<RectTransform> MakeRect(const std::string& name, const Ref<RectTransform>& parent) {
    const Ref<RectTransform> rect = Engine::SceneObject::Create(name)->AddComponent<RectTransform>();
    if (parent) rect->SetParent(parent, false);
    return rect;
}

List MakeList(std::int64_t cells) {
    List list;
    list.root = MakeRect("List", {});
    list.root->SetSizeDelta(Vector2(1000, 40.0f * static_cast<float>(cells)));
    const Ref<VerticalLayoutGroup> column = list.root->sceneObject()->AddComponent<VerticalLayoutGroup>();
    column->SetChildForceExpandHeight(false);
    column->SetSpacing(2);
    for (std::int64_t i = 0; i < cells; ++i) {
        const Ref<RectTransform> cell = MakeRect("Cell", list.root);
        const Ref<HorizontalLayoutGroup> row = cell->sceneObject()->AddComponent<HorizontalLayoutGroup>();
        row->SetSpacing(4);
        row->SetChildForceExpandWidth(false);
        for (int e = 0; e < kElementsPerCell; ++e) {
            const Ref<LayoutElement> element = MakeRect("Element", cell)->sceneObject()->AddComponent<LayoutElement>();
            element->SetMinWidth(20);
            element->SetPreferredWidth(100);
            element->SetFlexibleWidth(e == kElementsPerCell - 1 ? 1.0f : -1.0f);
            element->SetPreferredHeight(30);
            if (e == 0) list.firstElements.push_back(element);
        }
    }
    LayoutRebuilder::RebuildDirtyLayouts();
    return list;
}

void OneChanged(benchmark::State& state) {
    Engine::TestEngine engine;
    const List list = MakeList(state.range(0));
    const Ref<LayoutElement> changed = list.firstElements[list.firstElements.size() / 2];
    bool flip = false;
    for (auto _ : state) {
        flip = !flip;
        changed->SetPreferredWidth(flip ? 140.0f : 100.0f);
        LayoutRebuilder::RebuildDirtyLayouts();
        benchmark::DoNotOptimize(LayoutRebuilder::rebuildCount());
    }
}

void Full(benchmark::State& state) {
    state.SetLabel("every cell changed");
    Engine::TestEngine engine;
    const List list = MakeList(state.range(0));
    bool flip = false;
    for (auto _ : state) {
        flip = !flip;
        for (const Ref<LayoutElement>& element : list.firstElements) element->SetPreferredWidth(flip ? 140.0f : 100.0f);
        LayoutRebuilder::RebuildDirtyLayouts();
        benchmark::DoNotOptimize(LayoutRebuilder::rebuildCount());
    }
}

BENCHMARK(OneChanged)->Name("LayoutRebuild/Ours")->Arg(500);
BENCHMARK(Full)->Name("LayoutRebuild/Baseline")->Arg(500);

} // namespace
