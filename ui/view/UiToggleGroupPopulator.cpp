/*
 * Copies a node's allowSwitchOff to an engine toggle group. Setup binds the value once both
 * references are present, and Refresh then writes it to the group only when the two differ.
 */
#include "ui/view/UiToggleGroupPopulator.h"

#include "engine/lang/Registry.h"

namespace Kestrune::Ui {

bool UiToggleGroupPopulator::Setup() {
    // Both references are tested before returning, so a view that lacks both has MissingReference
    // called for each in one attempt.
    bool ready = true;
    if (!toggleGroup) ready = MissingReference("toggleGroup");
    if (!toggleGroupData) ready = MissingReference("toggleGroupData");
    if (!ready) return false;
    allowSwitchOff = std::make_unique<BooleanValue>(toggleGroupData, &UiDataStorageNodeToggleGroup::allowSwitchOff, toggleGroup->allowSwitchOff());
    return true;
}

void UiToggleGroupPopulator::Refresh() {
    if (!toggleGroup || !allowSwitchOff) return;
    if (toggleGroup->allowSwitchOff() != allowSwitchOff->Value()) toggleGroup->SetAllowSwitchOff(allowSwitchOff->Value());
}

void UiToggleGroupPopulator::Reflect(Engine::TypeBuilder<UiToggleGroupPopulator>& builder) {
    builder.Field("toggleGroupData", &UiToggleGroupPopulator::toggleGroupData);
    builder.Field("toggleGroup", &UiToggleGroupPopulator::toggleGroup);
}

} // namespace Kestrune::Ui
