/*
 * Passes the selector's state string to a scroll view selector, skipping a string it has already
 * accepted. Setup subscribes to the node's state-set action, whose handler clears the remembered
 * string, and Shutdown undoes that subscription.
 */
#include "ui/view/UiSelectorPopulatorScrollView.h"

#include "engine/lang/Delegate.h"
#include "engine/lang/Registry.h"

namespace Kestrune::Ui {

bool UiSelectorPopulatorScrollView::Setup() {
    if (!UiSelectorPopulator::Setup()) return false;
    if (!scrollViewSelector) return MissingReference("scrollViewSelector");
    subscribed = selectorData;
    subscribed->stateSetAction += Engine::Action<>::Bind<&UiSelectorPopulatorScrollView::OnStateSet>(*this);
    return true;
}

void UiSelectorPopulatorScrollView::Shutdown() {
    // Binding the same method and object again names the handler that Setup added.
    if (UiDataStorageNodeSelector* node = subscribed.TryGet()) node->stateSetAction -= Engine::Action<>::Bind<&UiSelectorPopulatorScrollView::OnStateSet>(*this);
    subscribed = nullptr;
}

void UiSelectorPopulatorScrollView::Refresh() {
    ScrollViewSelector* selector = scrollViewSelector.TryGet();
    if (selector == nullptr || !selectorData) return;
    const std::string state = CurrentState();
    // An empty previousState, as at the start or after OnStateSet, lets the string through to
    // Select.
    if (previousState && *previousState == state) return;
    if (selector->Select(state)) previousState = state;
}

void UiSelectorPopulatorScrollView::Reflect(Engine::TypeBuilder<UiSelectorPopulatorScrollView>& builder) {
    builder.Field("scrollViewSelector", &UiSelectorPopulatorScrollView::scrollViewSelector);
}

} // namespace Kestrune::Ui
