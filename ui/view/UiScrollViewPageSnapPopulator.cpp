/*
 * Connects a paged scroll view with its data node in both directions. Page assignments on the node
 * go to the view at once through a callback, while the interactable flag, the page report and a
 * pending fling wait for Refresh. The view's over-limit event only stores or clears the pending
 * fling, and Refresh hands it to the node. Setup makes the two subscriptions and Shutdown takes
 * them back.
 */
#include "ui/view/UiScrollViewPageSnapPopulator.h"

#include <cmath>

#include "engine/lang/Delegate.h"
#include "engine/lang/Registry.h"

namespace Kestrune::Ui {

namespace {

// Zero counts as positive, so the result is 1 or -1 and two signs can be compared directly.
float Sign(float value) { return value >= 0.0f ? 1.0f : -1.0f; }

/// A pull on one axis counts when it is fast enough and heads away from the end it passed.
bool Counts(float velocity, float limit, float threshold) { return std::abs(velocity) > threshold && Sign(velocity) != Sign(limit); }

} // namespace

bool UiScrollViewPageSnapPopulator::Setup() {
    bool ready = true;
    if (!scrollViewPageSnapData) ready = MissingReference("scrollViewPageSnapData");
    if (!scrollViewPageSnap) ready = MissingReference("scrollViewPageSnap");
    if (!ready) return false;
    ScrollViewPageSnap& snap = *scrollViewPageSnap;
    interactable = std::make_unique<BooleanValue>(scrollViewPageSnapData, &UiDataStorageNodeScrollViewPageSnap::interactable, snap.Interactable());
    // The view's present page is the fallback, so a node without an assigned target leaves the
    // view on that page.
    targetPage = std::make_unique<IntegerValue>(scrollViewPageSnapData, &UiDataStorageNodeScrollViewPageSnap::targetPage, snap.ActivePage());
    targetPage->AddDataValueAssigned(
        Engine::Action<const std::int32_t&, const std::int32_t&>::Bind<&UiScrollViewPageSnapPopulator::OnTargetPageAssigned>(*this));
    snap.draggingOverLimit += Engine::Action<const Engine::Vector2&, const Engine::Vector2&, bool>::Bind<&UiScrollViewPageSnapPopulator::OnDraggingOverLimit>(*this);
    // Kept apart from the public scrollViewPageSnap, which may be pointed at another view before
    // Shutdown has to unsubscribe from this one.
    subscribed = scrollViewPageSnap;
    return true;
}

void UiScrollViewPageSnapPopulator::OnTargetPageAssigned(const std::int32_t&, const std::int32_t& value) {
    if (scrollViewPageSnap) scrollViewPageSnap->SetActivePage(value);
}

void UiScrollViewPageSnapPopulator::OnDraggingOverLimit(const Engine::Vector2& limit, const Engine::Vector2& velocity, bool held) {
    // One qualifying axis is enough, and the latest event decides: one that fails the test also
    // drops an earlier pending fling. With limit (1, 0) and thresholds (1, 1), velocity (-3, 0)
    // counts because 3 > 1 and the signs differ, whereas (3, 0) does not.
    if (Counts(velocity.x, limit.x, scrollLimitVelocity.x) || Counts(velocity.y, limit.y, scrollLimitVelocity.y))
        draggedOverLimit = DragLimit{limit, Engine::Vector3(velocity.x, velocity.y, 0.0f), held};
    else
        draggedOverLimit.reset();
}

void UiScrollViewPageSnapPopulator::Refresh() {
    if (!scrollViewPageSnap || !interactable || !scrollViewPageSnapData) return;
    ScrollViewPageSnap& snap = *scrollViewPageSnap;
    if (snap.Interactable() != interactable->Value()) snap.SetInteractable(interactable->Value());
    // A view without pages gets no target page and makes no report; activePageSet stays false, so
    // the target is still applied once pages exist.
    if (snap.PageCount() > 0) {
        if (!activePageSet) {
            snap.SetActivePage(targetPage->Value());
            activePageSet = true;
        }
        scrollViewPageSnapData->RegisterInstance(id, snap.ActivePage(), snap.PageCount(), snap.PriorityPage());
    }
    if (draggedOverLimit) {
        const DragLimit fling = *draggedOverLimit;
        // Cleared before the node is told, so an over-limit event raised during that call stays
        // pending for the next refresh instead of being wiped.
        draggedOverLimit.reset();
        scrollViewPageSnapData->DraggedOverLimit(id, fling.Limit, fling.Held);
    }
}

void UiScrollViewPageSnapPopulator::Shutdown() {
    if (ScrollViewPageSnap* snap = subscribed.TryGet())
        snap->draggingOverLimit -=
            Engine::Action<const Engine::Vector2&, const Engine::Vector2&, bool>::Bind<&UiScrollViewPageSnapPopulator::OnDraggingOverLimit>(*this);
    subscribed = nullptr;
    // targetPage is null when Setup never got as far as creating it.
    if (targetPage)
        targetPage->RemoveDataValueAssigned(
            Engine::Action<const std::int32_t&, const std::int32_t&>::Bind<&UiScrollViewPageSnapPopulator::OnTargetPageAssigned>(*this));
    // A destroyed view must not stay listed as the node's current page.
    if (scrollViewPageSnapData) scrollViewPageSnapData->UnregisterInstance(id);
}

void UiScrollViewPageSnapPopulator::Reflect(Engine::TypeBuilder<UiScrollViewPageSnapPopulator>& builder) {
    builder.Field("scrollViewPageSnapData", &UiScrollViewPageSnapPopulator::scrollViewPageSnapData);
    builder.Field("scrollViewPageSnap", &UiScrollViewPageSnapPopulator::scrollViewPageSnap);
    builder.Field("id", &UiScrollViewPageSnapPopulator::id);
    builder.Field("scrollLimitVelocity", &UiScrollViewPageSnapPopulator::scrollLimitVelocity);
}

} // namespace Kestrune::Ui
