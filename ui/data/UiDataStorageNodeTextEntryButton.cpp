#include "ui/data/UiDataStorageNodeTextEntryButton.h"

#include "engine/lang/Registry.h"

namespace Kestrune::Ui {

void UiDataStorageNodeTextEntryButton::OnInitialise(const Engine::Ref<UiDataStorageNode>& source) {
    UiDataStorageNodeInteractable::OnInitialise(source);
    // Nodes initialise kind by kind, so the placeholder may not have given its authored string the
    // converter yet: give it the same one here, or the placeholder would show untranslated.
    if (UiDataStorageNodeLocalisationValue* placeholder = unsetText.TryGet(); placeholder != nullptr && placeholder->value)
        placeholder->value->Initialise(LocalisationConverter());
    Show(UnsetText());
}

void UiDataStorageNodeTextEntryButton::OnPressed(PointerData) {}

void UiDataStorageNodeTextEntryButton::OnChanged(const std::string& text) {
    Show(text.empty() ? UnsetText() : text);
    if (changedAction) changedAction.Raise();
    if (changedActionShared) changedActionShared.Raise(Engine::Ref<UiDataStorageNodeTextEntryButton>(this));
    if (changedActionWithValue) changedActionWithValue.Raise(text);
}

void UiDataStorageNodeTextEntryButton::RemapReferences(const ReferenceMap& map) {
    UiDataStorageNodeInteractable::RemapReferences(map);
    map.TryRemap(unsetText);
    map.TryRemap(displayText);
}

std::string UiDataStorageNodeTextEntryButton::UnsetText() const {
    UiDataStorageNodeLocalisationValue* placeholder = unsetText.TryGet();
    return placeholder != nullptr && placeholder->Assigned() ? placeholder->AssignedText() : std::string();
}

void UiDataStorageNodeTextEntryButton::Show(const std::string& text) {
    if (UiDataStorageNodeRawText* display = displayText.TryGet()) display->text.SetValue(text);
}

void UiDataStorageNodeTextEntryButton::Reflect(Engine::TypeBuilder<UiDataStorageNodeTextEntryButton>& builder) {
    builder.Field("unsetText", &UiDataStorageNodeTextEntryButton::unsetText);
    builder.Field("displayText", &UiDataStorageNodeTextEntryButton::displayText);
}

} // namespace Kestrune::Ui
