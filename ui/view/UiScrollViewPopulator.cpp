/*
 * Drives a scroll view from a data node and tells the node when scrolling begins. Refresh copies
 * the flags to the view, while a vertical position assigned on the node bypasses Refresh and
 * reaches the view through a callback. The view's scroll event merely sets a flag, which Refresh
 * turns into one call on the node. Shutdown undoes both subscriptions made by Setup.
 */
#include "ui/view/UiScrollViewPopulator.h"

#include <cmath>

#include "engine/lang/Delegate.h"
#include "engine/lang/Registry.h"

namespace Kestrune::Ui {

bool UiScrollViewPopulator::Setup() {
    bool ready = true;
    if (!scrollRect) ready = MissingReference("scrollRect");
    if (!scrollViewData) ready = MissingReference("scrollViewData");
    if (!ready) return false;
    ScrollRect& view = *scrollRect;
    view.startedScrolling += Engine::Action<>::Bind<&UiScrollViewPopulator::OnStartedScrolling>(*this);
    subscribed = scrollRect;
    // The view's own settings are the fallbacks here and below, so whatever the node leaves
    // unassigned keeps its authored state.
    interactable = std::make_unique<BooleanValue>(scrollViewData, &UiDataStorageNodeScrollView::interactable, view.Interactable());
    horizontal = std::make_unique<BooleanValue>(scrollViewData, &UiDataStorageNodeScrollView::horizontal, view.horizontal());
    vertical = std::make_unique<BooleanValue>(scrollViewData, &UiDataStorageNodeScrollView::vertical, view.vertical());
    normalizedVerticalPosition = std::make_unique<FloatValue>(scrollViewData, &UiDataStorageNodeScrollView::normalizedVerticalPosition,
                                                              view.verticalNormalizedPosition());
    normalizedVerticalPosition->AddDataValueAssigned(
        Engine::Action<const float&, const float&>::Bind<&UiScrollViewPopulator::OnVerticalPositionAssigned>(*this));
    return true;
}

void UiScrollViewPopulator::OnVerticalPositionAssigned(const float&, const float& newValue) {
    // NaN and infinities are dropped and the view stays where it is. Finite values pass unclamped,
    // so 1.5 is handed on as 1.5.
    if (scrollRect && std::isfinite(newValue)) scrollRect->SetVerticalNormalizedPosition(newValue);
}

void UiScrollViewPopulator::Refresh() {
    // interactable stands for all the value objects, since Setup creates them together.
    if (!scrollRect || !interactable || !scrollViewData) return;
    ScrollRect& view = *scrollRect;
    if (view.Interactable() != interactable->Value()) view.SetInteractable(interactable->Value());
    view.SetHorizontal(horizontal->Value());
    view.SetVertical(vertical->Value());
    // Several starts between two refreshes collapse into one report. The flag is cleared before
    // the call, so a start raised during it is reported in the next refresh.
    if (hasStartedScrolling) {
        hasStartedScrolling = false;
        scrollViewData->OnStartedScrolling();
    }
    // Runs last, so while the flag is set it overrides a vertical position assigned since the
    // previous refresh.
    if (scrollViewData->resetNormalizedPosition) view.SetNormalizedPosition(Engine::Vector2(0.0f, 0.0f));
}

void UiScrollViewPopulator::Shutdown() {
    // Unsubscribes from the view recorded in Setup, even if scrollRect now refers to another one.
    if (ScrollRect* view = subscribed.TryGet()) view->startedScrolling -= Engine::Action<>::Bind<&UiScrollViewPopulator::OnStartedScrolling>(*this);
    subscribed = nullptr;
    if (normalizedVerticalPosition)
        normalizedVerticalPosition->RemoveDataValueAssigned(
            Engine::Action<const float&, const float&>::Bind<&UiScrollViewPopulator::OnVerticalPositionAssigned>(*this));
}

void UiScrollViewPopulator::Reflect(Engine::TypeBuilder<UiScrollViewPopulator>& builder) {
    builder.Field("scrollRect", &UiScrollViewPopulator::scrollRect);
    builder.Field("scrollViewData", &UiScrollViewPopulator::scrollViewData);
}

} // namespace Kestrune::Ui
