/*
 * Computes a scroll view page's priority as the sum of two node values and stores it in the page
 * component. Setup creates both value objects, which the observer methods dereference and Refresh
 * adds up.
 */
#include "ui/view/UiScrollViewPagePriorityPopulator.h"

#include "engine/lang/Registry.h"

namespace Kestrune::Ui {

bool UiScrollViewPagePriorityPopulator::Setup() {
    // Both references are tested before returning, so one set-up run names both when both are
    // missing.
    bool ready = true;
    if (!scrollViewPagePagePriorityData) ready = MissingReference("scrollViewPagePagePriorityData");
    if (!scrollViewPagePriority) ready = MissingReference("scrollViewPagePriority");
    if (!ready) return false;
    priority = std::make_unique<IntegerValue>(scrollViewPagePagePriorityData, &UiDataStorageNodeScrollViewPagePriority::priority,
                                              scrollViewPagePriority->priority);
    modifier = std::make_unique<IntegerValue>(scrollViewPagePagePriorityData, &UiDataStorageNodeScrollViewPagePriority::modifier, 0);
    return true;
}

void UiScrollViewPagePriorityPopulator::Refresh() {
    if (!scrollViewPagePriority || !priority) return;
    // The sum is built from the node's values, not from the field being written, so repeated
    // refreshes do not add the modifier again. An authored priority of 2 with no assigned priority
    // and a modifier of 3 gives 5 each time.
    scrollViewPagePriority->priority = priority->Value() + modifier->Value();
}

void UiScrollViewPagePriorityPopulator::RegisterObservers() {
    RegisterForObservation(*priority);
    RegisterForObservation(*modifier);
}

void UiScrollViewPagePriorityPopulator::UnregisterObservers() {
    UnregisterForObservation(*priority);
    UnregisterForObservation(*modifier);
}

void UiScrollViewPagePriorityPopulator::Reflect(Engine::TypeBuilder<UiScrollViewPagePriorityPopulator>& builder) {
    builder.Field("scrollViewPagePagePriorityData", &UiScrollViewPagePriorityPopulator::scrollViewPagePagePriorityData);
    builder.Field("scrollViewPagePriority", &UiScrollViewPagePriorityPopulator::scrollViewPagePriority);
}

} // namespace Kestrune::Ui
