/*
 * Stores the tick state a view reports and then announces it along one of two paths,
 * tickedAction's subscribers or the UI manager.
 */
#include "ui/data/UiDataStorageNodeToggle.h"

#include "engine/lang/Registry.h"
#include "ui/data/UiManager.h"
#include "ui/data/UiToggleNotification.h"

namespace Kestrune::Ui {

void UiDataStorageNodeToggle::OnTickedChanged(bool value) {
    // Written before the announcement, so that a handler reading ticked finds the new state.
    ticked.SetValue(value);
    if (tickedAction)
        tickedAction.Raise(value);
    else
        Manager()->Trigger(UiToggleNotification(Engine::Ref<UiDataStorageNodeToggle>(this), value));
}

void UiDataStorageNodeToggle::RemapReferences(const ReferenceMap& map) {
    UiDataStorageNode::RemapReferences(map);
    ticked.RemapReference(map);
}

void UiDataStorageNodeToggle::Reflect(Engine::TypeBuilder<UiDataStorageNodeToggle>& builder) {
    builder.Field("ticked", &UiDataStorageNodeToggle::ticked);
}

} // namespace Kestrune::Ui
