#include "ui/data/UiDataStorageNodeSwitch.h"

#include "engine/lang/Registry.h"

namespace Kestrune::Ui {

void UiDataStorageNodeSwitch::OnInitialise(const Engine::Ref<UiDataStorageNode>& source) {
    UiDataStorageNodeInteractable::OnInitialise(source);
    state.SetValue(defaultState);
}

void UiDataStorageNodeSwitch::OnPressed(PointerData data) {
    // An unassigned state (the node pressed before it initialised) counts as off.
    state.SetValue(!(state.Assigned() && state.Value()));
    if (toggledAction) toggledAction.Raise();
    if (toggledActionShared) toggledActionShared.Raise(Engine::Ref<UiDataStorageNodeSwitch>(this));
    if (toggledActionWithData) toggledActionWithData.Raise(data);
}

void UiDataStorageNodeSwitch::RemapReferences(const ReferenceMap& map) {
    UiDataStorageNodeInteractable::RemapReferences(map);
    state.RemapReference(map);
}

void UiDataStorageNodeSwitch::ClearPressedActionList() {
    toggledAction.Clear();
    toggledActionShared.Clear();
    toggledActionWithData.Clear();
}

void UiDataStorageNodeSwitch::Reflect(Engine::TypeBuilder<UiDataStorageNodeSwitch>& builder) {
    builder.Field("state", &UiDataStorageNodeSwitch::state);
    builder.Field("defaultState", &UiDataStorageNodeSwitch::defaultState);
}

} // namespace Kestrune::Ui
