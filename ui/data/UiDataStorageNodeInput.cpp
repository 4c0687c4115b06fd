/*
 * Passes a text field's edits on to subscribers and hands the view its pending focus request.
 * Typed text goes straight through the two events and is not stored on the way. RemapReferences
 * and Reflect list the same six values, so a new value needs a line in both.
 */
#include "ui/data/UiDataStorageNodeInput.h"

#include <utility>

#include "engine/lang/Registry.h"

namespace Kestrune::Ui {

// Reads and clears the flag in one step, so several Select calls before a refresh give one focus:
// Select, Select, then two acquires answer true, false.
bool UiDataStorageNodeInput::AcquireSelected() { return std::exchange(selected, false); }

void UiDataStorageNodeInput::OnChanged(const std::string& text) {
    if (StringValueHasChanged) StringValueHasChanged.Raise(text);
}

void UiDataStorageNodeInput::OnComplete(const std::string& text) {
    if (InputHasCompleted) InputHasCompleted.Raise(text);
}

void UiDataStorageNodeInput::RemapReferences(const ReferenceMap& map) {
    UiDataStorageNode::RemapReferences(map);
    stringValue.RemapReference(map);
    contentType.RemapReference(map);
    characterLimitValue.RemapReference(map);
    lineLimitValue.RemapReference(map);
    hideInputValue.RemapReference(map);
    canEdit.RemapReference(map);
}

void UiDataStorageNodeInput::Reflect(Engine::TypeBuilder<UiDataStorageNodeInput>& builder) {
    builder.Field("stringValue", &UiDataStorageNodeInput::stringValue);
    builder.Field("contentType", &UiDataStorageNodeInput::contentType);
    builder.Field("characterLimitValue", &UiDataStorageNodeInput::characterLimitValue);
    builder.Field("lineLimitValue", &UiDataStorageNodeInput::lineLimitValue);
    builder.Field("hideInputValue", &UiDataStorageNodeInput::hideInputValue);
    builder.Field("canEdit", &UiDataStorageNodeInput::canEdit);
    // A run-time request, not authored data.
    builder.Field("selected", &UiDataStorageNodeInput::selected).Stored(false);
}

} // namespace Kestrune::Ui
