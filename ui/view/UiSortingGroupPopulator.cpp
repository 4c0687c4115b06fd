/*
 * Binds a node's sorting order to a sorting group: Setup builds the bound value, and Refresh,
 * which relies on it, copies it to the group.
 */
#include "ui/view/UiSortingGroupPopulator.h"

#include "engine/lang/Registry.h"

namespace Kestrune::Ui {

bool UiSortingGroupPopulator::Setup() {
    if (!sortingGroup) return MissingReference("sortingGroup");
    if (!sortingGroupData) return MissingReference("sortingGroupData");
    // The group's present order is the default, so it is read before Refresh first overwrites it.
    sortingOrder = std::make_unique<IntegerValue>(sortingGroupData, &UiDataStorageNodeSortingGroup::sortingOrder, sortingGroup->sortingOrder);
    return true;
}

void UiSortingGroupPopulator::Refresh() {
    if (sortingGroup) sortingGroup->sortingOrder = sortingOrder->Value();
}

void UiSortingGroupPopulator::Reflect(Engine::TypeBuilder<UiSortingGroupPopulator>& builder) {
    builder.Field("sortingGroup", &UiSortingGroupPopulator::sortingGroup);
    builder.Field("sortingGroupData", &UiSortingGroupPopulator::sortingGroupData);
}

} // namespace Kestrune::Ui
