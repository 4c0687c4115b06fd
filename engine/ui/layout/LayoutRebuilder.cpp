/*
 * Queues layout roots and runs the calculate and control passes over them. MarkLayoutForRebuild
 * climbs to the root and MarkRoot decides whether its mark is queued, postponed or dropped.
 * RebuildDirtyLayouts drains the queue in batches, while ForceRebuildLayoutImmediate runs one root
 * at once; both go through Rebuild, which alternates Calculate and Control. They share one static
 * RebuildState, whose lists must be back in order even when a layout component throws, and one
 * scratch vector of facets.
 */
#include "engine/ui/layout/LayoutRebuilder.h"

#include <algorithm>
#include <vector>

#include "engine/lang/Exception.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/layout/ILayoutController.h"
#include "engine/ui/layout/ILayoutElement.h"
#include "engine/ui/layout/LayoutFacets.h"

namespace Engine::UI {

namespace {

struct RebuildState {
    /// Roots waiting for the next pass (each once).
    std::vector<Ref<RectTransform>> dirty;
    /// Roots marked during a pass after they were rebuilt in it: dirty again once the pass ends.
    std::vector<Ref<RectTransform>> later;
    /// Roots rebuilt in the running pass.
    std::vector<Ref<RectTransform>> done;
    /// The roots being rebuilt now, innermost last (a forced rebuild may run inside a pass).
    std::vector<RectTransform*> running;
    bool passing = false;
    std::uint64_t rebuilds = 0;
};

RebuildState& State() {
    static RebuildState state;
    return state;
}

// Compares by a linear scan and keeps the place of the first mark.
void AddOnce(std::vector<Ref<RectTransform>>& list, const Ref<RectTransform>& rect) {
    if (std::find(list.begin(), list.end(), rect) == list.end()) list.push_back(rect);
}

// One buffer for all functions here, overwritten by each CollectFacets call. Copy out what you
// need before recursing or calling a layout component, which may mark a layout and so refill it.
std::vector<Detail::LayoutFacets>& Scratch() {
    static std::vector<Detail::LayoutFacets> facets;
    return facets;
}

bool HasUsableGroup(const RectTransform& rect) {
    Detail::CollectFacets(rect, Scratch());
    for (const Detail::LayoutFacets& f : Scratch())
        if (f.group && f.usable) return true;
    return false;
}

bool HasUsableController(const RectTransform& rect) {
    Detail::CollectFacets(rect, Scratch());
    for (const Detail::LayoutFacets& f : Scratch())
        if (f.controller != nullptr && f.usable) return true;
    return false;
}

// Null at the top of the hierarchy and also below a plain Transform, so the climb to a layout root
// ends there.
RectTransform* RectParent(const RectTransform& rect) { return dynamic_cast<RectTransform*>(rect.parent().TryGet()); }

// Counts every ancestor, plain transforms included; an object without a parent has depth 0.
std::int32_t Depth(const RectTransform& rect) {
    std::int32_t depth = 0;
    for (Transform* t = rect.parent().TryGet(); t != nullptr; t = t->parent().TryGet()) ++depth;
    return depth;
}

// The running test has to come before the done test: a root enters done just before its rebuild
// starts, so its own marks would otherwise land in later and dirty it again after every pass.
// Outside a pass done is empty, and marks made during a forced rebuild for other roots go straight
// to dirty.
void MarkRoot(RectTransform& root) {
    RebuildState& state = State();
    const Ref<RectTransform> ref(&root);
    if (!state.running.empty()) {
        // The rebuild running now is what moved things under it.
        if (std::find(state.running.begin(), state.running.end(), &root) != state.running.end()) return;
        if (std::find(state.done.begin(), state.done.end(), ref) != state.done.end()) {
            AddOnce(state.later, ref);
            return;
        }
    }
    AddOnce(state.dirty, ref);
}

/// Children first, then the elements of this object; only below objects with elements or a group.
void Calculate(RectTransform& rect, bool horizontal) {
    const Ref<SceneObject> object = rect.sceneObject();
    if (!object || !object->activeInHierarchy()) return;
    std::vector<ILayoutElement*> elements;
    bool group = false;
    Detail::CollectFacets(rect, Scratch());
    for (const Detail::LayoutFacets& f : Scratch()) {
        if (f.element != nullptr && f.usable) elements.push_back(f.element);
        // A disabled group still opens the subtree, unlike elements, which must be usable to be
        // called.
        group = group || f.group;
    }
    if (elements.empty() && !group) return;
    for (std::int32_t i = 0; i < rect.childCount(); ++i)
        if (auto* child = dynamic_cast<RectTransform*>(rect.GetChild(i).TryGet())) Calculate(*child, horizontal);
    // Runs from the local list, because the recursion above has overwritten the scratch buffer.
    for (ILayoutElement* element : elements) {
        if (horizontal) element->CalculateLayoutInputHorizontal();
        else element->CalculateLayoutInputVertical();
    }
}

/// The controllers of this object (self controllers first), then the children; only below controllers.
void Control(RectTransform& rect, bool horizontal) {
    const Ref<SceneObject> object = rect.sceneObject();
    if (!object || !object->activeInHierarchy()) return;
    // Self controllers (fitters) first: a group lays out in the size its own object gets.
    std::vector<ILayoutController*> controllers;
    Detail::CollectFacets(rect, Scratch());
    for (const Detail::LayoutFacets& f : Scratch())
        if (f.controller != nullptr && f.usable && f.selfController) controllers.push_back(f.controller);
    for (const Detail::LayoutFacets& f : Scratch())
        if (f.controller != nullptr && f.usable && !f.selfController) controllers.push_back(f.controller);
    if (controllers.empty()) return;
    // The local list matters here: a controller that resizes something can reach
    // MarkLayoutForRebuild, which refills the scratch buffer.
    for (ILayoutController* controller : controllers) {
        if (horizontal) controller->SetLayoutHorizontal();
        else controller->SetLayoutVertical();
    }
    // Children come last, so their controllers work within the sizes just set on this object.
    for (std::int32_t i = 0; i < rect.childCount(); ++i)
        if (auto* child = dynamic_cast<RectTransform*>(rect.GetChild(i).TryGet())) Control(*child, horizontal);
}

void Rebuild(RectTransform& root) {
    RebuildState& state = State();
    state.running.push_back(&root);
    // Pops the root on an exception as well; a root left in running would have its marks dropped
    // and would block later passes.
    struct Pop {
        RebuildState& state;
        ~Pop() { state.running.pop_back(); }
    } pop{state};
    Calculate(root, true);
    Control(root, true);
    Calculate(root, false);
    Control(root, false);
    // Reached only when all four passes finish, so a rebuild that throws is not counted.
    ++state.rebuilds;
}

} // namespace

void LayoutRebuilder::MarkLayoutForRebuild(const Ref<RectTransform>& rect) {
    RectTransform* start = rect.TryGet();
    if (start == nullptr) return;
    RectTransform* root = start;
    // Stops at the first parent without a usable group. For a label in group A inside group B the
    // root is B; with a plain rect transform between A and B it is A.
    for (RectTransform* up = RectParent(*root); up != nullptr && HasUsableGroup(*up); up = RectParent(*up)) root = up;
    // If the climb moved, the root carries a usable group, so only a rect transform that stayed
    // its own root needs this test.
    if (root == start && !HasUsableController(*root)) return;
    MarkRoot(*root);
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(const Ref<RectTransform>& layoutRoot) {
    RectTransform* root = layoutRoot.TryGet();
    if (root == nullptr) throw ArgumentNullException("layoutRoot");
    std::erase(State().dirty, layoutRoot);
    Rebuild(*root);
}

void LayoutRebuilder::RebuildDirtyLayouts() {
    RebuildState& state = State();
    // Keeps a layout callback from starting a pass inside a pass or inside a forced rebuild.
    if (state.passing || !state.running.empty() || state.dirty.empty()) return;
    state.passing = true;
    std::vector<Ref<RectTransform>> batch;
    try {
        // Marks made during a batch for roots not yet rebuilt collect in dirty and form the next
        // batch of the same pass. As done admits each root once, the loop ends when no new roots
        // turn up.
        while (!state.dirty.empty()) {
            batch.clear();
            batch.swap(state.dirty);
            // Must precede the sort, whose comparison dereferences both roots.
            std::erase_if(batch, [](const Ref<RectTransform>& root) { return !root; });
            // Outer roots first: laying them out may size the inner ones.
            std::stable_sort(batch.begin(), batch.end(), [](const Ref<RectTransform>& a, const Ref<RectTransform>& b) { return Depth(*a) < Depth(*b); });
            for (std::size_t i = 0; i < batch.size(); ++i) {
                RectTransform* root = batch[i].TryGet();
                // An earlier rebuild may have destroyed this root. It may also be done already: if
                // A's rebuild marks B while B waits in the same batch, B is queued again, and the
                // next batch skips it here.
                if (root == nullptr || std::find(state.done.begin(), state.done.end(), batch[i]) != state.done.end()) continue;
                state.done.push_back(batch[i]);
                // The failing root itself is not queued again; it needs a new mark or a forced
                // rebuild.
                try {
                    Rebuild(*root);
                } catch (...) {
                    // The roots after the failing one keep their marks for the next pass.
                    for (std::size_t j = i + 1; j < batch.size(); ++j) AddOnce(state.dirty, batch[j]);
                    throw;
                }
            }
        }
    } catch (...) {
        // Merged one by one, since dirty may already hold some of these roots along with the rest
        // of the batch.
        for (const Ref<RectTransform>& root : state.later) AddOnce(state.dirty, root);
        state.later.clear();
        state.done.clear();
        state.passing = false;
        throw;
    }
    state.done.clear();
    // The loop left dirty empty, so the swap queues the postponed roots and empties later in one
    // step.
    state.dirty.swap(state.later);
    state.passing = false;
}

bool LayoutRebuilder::IsRebuildingLayout() { return State().passing || !State().running.empty(); }

// Looks only at the queue: during a pass, roots already taken into the batch or postponed to later
// answer false.
bool LayoutRebuilder::IsDirty(const Ref<RectTransform>& root) {
    const std::vector<Ref<RectTransform>>& dirty = State().dirty;
    return root && std::find(dirty.begin(), dirty.end(), root) != dirty.end();
}

// Removes destroyed roots from the queue before counting, so the call changes shared state.
std::int32_t LayoutRebuilder::dirtyRootCount() {
    std::vector<Ref<RectTransform>>& dirty = State().dirty;
    std::erase_if(dirty, [](const Ref<RectTransform>& root) { return !root; });
    return static_cast<std::int32_t>(dirty.size());
}

std::uint64_t LayoutRebuilder::rebuildCount() { return State().rebuilds; }

void LayoutRebuilder::RectTransformResized(RectTransform& rect) { MarkLayoutForRebuild(Ref<RectTransform>(&rect)); }

// The old parent is marked for the child it lost; marking the moved rect climbs from its new place
// and so reaches the group it joined. An old parent that is not a rect transform is passed over.
void LayoutRebuilder::TransformParentChanged(RectTransform& rect, const Ref<Transform>& previousParent) {
    if (auto* previous = dynamic_cast<RectTransform*>(previousParent.TryGet())) MarkLayoutForRebuild(Ref<RectTransform>(previous));
    MarkLayoutForRebuild(Ref<RectTransform>(&rect));
}

} // namespace Engine::UI
