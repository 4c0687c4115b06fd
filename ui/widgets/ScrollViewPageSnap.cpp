/*
 * Moves a scroll view to a page by steering its normalised position a little each frame. The
 * triggers only store a target or a rebuild flag and register the update; OnUpdate then does the
 * work, rebuilding the pages first and gliding second. It returns Finished on arrival, on a drag,
 * or when there is nothing to glide to. targetPage is stored unclamped and limited to the existing
 * pages when ActivePage reads it.
 */
#include "ui/widgets/ScrollViewPageSnap.h"

#include <algorithm>
#include <cmath>

#include "engine/lang/Delegate.h"
#include "engine/lang/Registry.h"
#include "engine/math/Mathf.h"
#include "engine/math/Rect.h"
#include "engine/object/SceneObject.h"
#include "engine/runtime/Time.h"
#include "framework/core/execution/UpdateType.h"

namespace Kestrune::Ui {

using Engine::Vector2;

namespace {

/// The overlap of two rectangles; none when they do not overlap.
bool Overlap(const Engine::Rect& a, const Engine::Rect& b, Engine::Rect& overlap) {
    const float xMin = std::max(a.xMin(), b.xMin());
    const float yMin = std::max(a.yMin(), b.yMin());
    const float xMax = std::min(a.xMax(), b.xMax());
    const float yMax = std::min(a.yMax(), b.yMax());
    // Rectangles that merely touch do not overlap: spans 0 to 100 and 100 to 200 give xMax = xMin
    // = 100. The output keeps its old value then.
    if (xMax <= xMin || yMax <= yMin) return false;
    overlap = Engine::Rect(Vector2(xMin, yMin), Vector2(xMax - xMin, yMax - yMin));
    return true;
}

} // namespace

// The inner max keeps the upper bound at 0 for an empty list, as std::clamp needs a bound no lower
// than the first. With three pages a target of 7 reads as 2.
std::int32_t ScrollViewPageSnap::ActivePage() const { return std::clamp(targetPage, 0, std::max(0, PageCount() - 1)); }

void ScrollViewPageSnap::SetActivePage(std::int32_t value) {
    if (scrollRect && scrollRect->Dragging()) return;
    targetPage = value;
    StartUpdating();
}

// The strict comparison lets the earlier page win a tie: priorities 0, 2, 2 give page 1.
std::int32_t ScrollViewPageSnap::PriorityPage() const {
    std::int32_t best = 0;
    std::int32_t bestPriority = 0;
    for (std::int32_t index = 0; index < PageCount(); ++index)
        if (const std::int32_t priority = pageList[static_cast<std::size_t>(index)].Priority(); priority > bestPriority) {
            best = index;
            bestPriority = priority;
        }
    return best;
}

void ScrollViewPageSnap::SetInteractable(bool value) {
    if (scrollRect) scrollRect->SetInteractable(value);
}

void ScrollViewPageSnap::RefreshPages() {
    refreshPages = true;
    StartUpdating();
}

void ScrollViewPageSnap::StartUpdating() {
    if (!IsRegisteredForUpdate(Execution::UpdateType::Update)) RegisterForUpdate(Execution::UpdateType::Update);
}

std::int32_t ScrollViewPageSnap::ClosestPage() const {
    if (!scrollRect || !scrollRect->viewRect()) return 0;
    const Engine::Rect view = scrollRect->viewRect()->rect();
    std::int32_t closest = 0;
    float largest = -1.0f;
    for (std::int32_t index = 0; index < PageCount(); ++index) {
        const Page& page = pageList[static_cast<std::size_t>(index)];
        if (!page.Transform) continue;
        Engine::Rect overlap;
        if (!Overlap(scrollRect->GetContentRectangle(page.Transform), view, overlap)) continue;
        // The squared diagonal ranks the overlaps: 300 by 400 gives 250000, 100 by 400 gives
        // 170000.
        const float diagonal = overlap.width() * overlap.width() + overlap.height() * overlap.height();
        if (diagonal > largest) {
            largest = diagonal;
            closest = index;
        }
    }
    return closest;
}

std::int32_t ScrollViewPageSnap::DragEndPage() const {
    const std::int32_t closest = ClosestPage();
    const Vector2 v = scrollRect->ScaledVelocity();
    // Both sides are squared, so the default 0.5 is compared as 0.25; a release at exactly the
    // threshold stays on the closest page.
    if (v.x * v.x + v.y * v.y <= jogVelocityThreshold * jogVelocityThreshold) return closest;
    // The faster axis decides, and a negative x or positive y velocity leads to the next page. A
    // velocity of (-1.2, 0.1) near page 2 gives along = 1.2 and so page 3, if there is one.
    const float along = std::abs(v.x) > std::abs(v.y) ? -v.x : v.y;
    const std::int32_t direction = along > 0.0f ? 1 : -1;
    // With no pages PageCount() - 1 is -1, and the outer max turns that into 0.
    return std::max(0, std::min(std::max(closest + direction, 0), PageCount() - 1));
}

// Brings pageList into child order in place: entries before position are final, and the search
// starts there. With A, B, C listed and children C, A, D, the list becomes C A B, then C A D B,
// and the last erase drops B. Kept entries retain the priority component they were made with;
// without a content the list ends up empty.
void ScrollViewPageSnap::RebuildPages() {
    refreshPages = false;
    const Engine::Ref<Engine::UI::RectTransform> pagesParent = scrollRect ? scrollRect->content() : Engine::Ref<Engine::UI::RectTransform>();
    std::size_t position = 0;
    if (pagesParent) {
        for (std::int32_t index = 0; index < pagesParent->childCount(); ++index) {
            const Engine::Ref<Engine::UI::RectTransform> child = pagesParent->GetChild(index).As<Engine::UI::RectTransform>();
            if (!child || !child->sceneObject()->activeInHierarchy()) continue;
            const auto found = std::find_if(pageList.begin() + static_cast<std::ptrdiff_t>(position), pageList.end(),
                                            [&child](const Page& page) { return page.Transform == child; });
            if (found != pageList.end()) {
                // Copied out first, because the erase invalidates found.
                Page kept = *found;
                pageList.erase(found);
                pageList.insert(pageList.begin() + static_cast<std::ptrdiff_t>(position), std::move(kept));
            } else {
                pageList.insert(pageList.begin() + static_cast<std::ptrdiff_t>(position), Page(child));
            }
            ++position;
        }
    }
    pageList.erase(pageList.begin() + static_cast<std::ptrdiff_t>(position), pageList.end());
}

Execution::UpdateState ScrollViewPageSnap::OnUpdate() {
    if (refreshPages) RebuildPages();
    if (!scrollRect || !content || !scrollRect->viewRect()) return Execution::UpdateState::Finished;
    if (scrollRect->Dragging()) {
        cancelled = true;
        return Execution::UpdateState::Finished;
    }
    if (PageCount() <= 1) return Execution::UpdateState::Finished;

    const Page& page = pageList[static_cast<std::size_t>(ActivePage())];
    if (!page.Transform) return Execution::UpdateState::Finished;
    const Engine::Vector3 local = page.Transform->localPosition();
    const Vector2 pivot = page.Transform->pivot();
    const Vector2 size = page.Transform->rect().size();
    Engine::Rect bounds = content->rect();
    const Engine::Rect view = scrollRect->viewRect()->rect();
    // About one pixel of the axis the pages run along, in normalised units.
    const bool horizontalOnly = scrollRect->horizontal() && !scrollRect->vertical();
    const bool verticalOnly = scrollRect->vertical() && !scrollRect->horizontal();
    const float pagingSize = horizontalOnly ? bounds.width() : verticalOnly ? bounds.height() : std::max(bounds.width(), bounds.height());
    // Squared like the distance it is tested against: 500 units give 0.000004, and from 1000 units
    // up, or at size 0, the floor of 0.000001 applies.
    const float threshold = std::max(pagingSize != 0.0f ? 1.0f / (pagingSize * pagingSize) : 0.0f, 0.000001f);
    // The view can travel only the content size less its own size, so positions are normalised
    // over that range. With a range of 0 to 2000, a page 1000 wide at x 1500 with pivot 0.5 has
    // its left edge at 1000, giving 0.5.
    bounds.SetWidth(bounds.width() - view.width());
    bounds.SetHeight(bounds.height() - view.height());
    const Vector2 target(Engine::Mathf::InverseLerp(bounds.xMin(), bounds.xMax(), local.x - pivot.x * size.x),
                         Engine::Mathf::InverseLerp(bounds.yMin(), bounds.yMax(), local.y - pivot.y * size.y - view.height()));

    const float clampedSmoothing = std::clamp(smoothing, 0.0f, kMaximumSmoothing);
    // Raising to the frame time makes the glide independent of the frame rate. With smoothing 0.01
    // and a frame of 1/60 s the power is about 0.926, so about 7% of the rest is covered; after a
    // second 1% is left.
    const float t = Engine::Mathf::Clamp01(1.0f - std::pow(clampedSmoothing, Engine::Time::deltaTime()));
    const Vector2 current = scrollRect->normalizedPosition();
    const Vector2 next(current.x + t * (target.x - current.x), current.y + t * (target.y - current.y));
    const Vector2 left(next.x - target.x, next.y - target.y);
    if (left.x * left.x + left.y * left.y >= threshold) {
        scrollRect->SetNormalizedPosition(next);
        return Execution::UpdateState::Updating;
    }
    scrollRect->SetNormalizedPosition(target);
    // This class only ever sets finished and cancelled; callers clear them through the setters.
    finished = true;
    return Execution::UpdateState::Finished;
}

void ScrollViewPageSnap::OnContentSizeChanged(const Engine::Vector3&) { RefreshPages(); }

void ScrollViewPageSnap::OnDraggingChanged(bool dragging) {
    if (dragging) return;
    // Written directly, as SetActivePage refuses while the view still reports a drag.
    targetPage = DragEndPage();
    StartUpdating();
}

void ScrollViewPageSnap::OnDraggingOverLimit(const Vector2& limit, const Vector2& velocity, bool held) {
    if (draggingOverLimit) draggingOverLimit.Raise(limit, velocity, held);
}

void ScrollViewPageSnap::Subscribe(bool subscribe) {
    ScrollRect* view = subscribe ? scrollRect.TryGet() : subscribed.TryGet();
    if (view == nullptr) return;
    // Bound the same way on both paths, so that -= matches what += added.
    const auto size = Engine::Action<const Engine::Vector3&>::Bind<&ScrollViewPageSnap::OnContentSizeChanged>(*this);
    const auto dragging = Engine::Action<bool>::Bind<&ScrollViewPageSnap::OnDraggingChanged>(*this);
    const auto over = Engine::Action<const Vector2&, const Vector2&, bool>::Bind<&ScrollViewPageSnap::OnDraggingOverLimit>(*this);
    if (subscribe) {
        view->ContentSizeHasChanged += size;
        view->draggingChanged += dragging;
        view->draggingOverLimit += over;
        subscribed = scrollRect;
    } else {
        view->ContentSizeHasChanged -= size;
        view->draggingChanged -= dragging;
        view->draggingOverLimit -= over;
        subscribed = nullptr;
    }
}

void ScrollViewPageSnap::CreationStep() {
    EngineBehaviour::CreationStep();
    pageList.clear();
    Subscribe(true);
}

void ScrollViewPageSnap::EnableStep() {
    EngineBehaviour::EnableStep();
    RefreshPages();
}

void ScrollViewPageSnap::DestructionStep() {
    // The handlers are bound to this object and have to be gone before it is.
    Subscribe(false);
    EngineBehaviour::DestructionStep();
}

void ScrollViewPageSnap::Reflect(Engine::TypeBuilder<ScrollViewPageSnap>& builder) {
    builder.Field("scrollRect", &ScrollViewPageSnap::scrollRect);
    builder.Field("content", &ScrollViewPageSnap::content);
    builder.Field("smoothing", &ScrollViewPageSnap::smoothing);
    builder.Field("jogVelocityThreshold", &ScrollViewPageSnap::jogVelocityThreshold);
}

} // namespace Kestrune::Ui
