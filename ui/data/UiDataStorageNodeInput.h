#pragma once
// The node behind an editable text field. The view puts stringValue into the field and reports
// every change (OnChanged) and the end of editing (OnComplete); the node does not write what was
// typed into stringValue: a subscriber that wants the text kept writes it.

#include <cstdint>
#include <string>

#include "engine/lang/Event.h"
#include "engine/lang/Reflected.h"
#include "ui/data/UiDataStorageNodeDataValue.h"

namespace Kestrune::Ui {

/// The node behind an editable text field (see the top of this header).
class UiDataStorageNodeInput : public UiDataStorageNode {
    ENGINE_REFLECTED(UiDataStorageNodeInput, UiDataStorageNode)
    static void Reflect(Engine::TypeBuilder<UiDataStorageNodeInput>& builder);

public:
    /// What may be typed; the view maps each to the field's content type of the same name.
    enum class ContentType : std::int32_t {
        Standard = 0,
        Autocorrected = 1,
        IntegerNumber = 2,
        DecimalNumber = 3,
        Alphanumeric = 4,
        Name = 5,
        EmailAddress = 6,
        Password = 7,
        Pin = 8,
        Custom = 9
    };

    /// The content type, optionally shared through a UiDataStorageNodeInputContentTypeValue.
    class InputContentTypeValue : public UiDataStorageNode::EnumerationValue<ContentType> {};

    /// Asks the view to focus the field at its next refresh.
    void Select() { selected = true; }
    /// Whether a focus request is waiting; takes it.
    bool AcquireSelected();
    /// Raises StringValueHasChanged.
    void OnChanged(const std::string& text);
    /// Raises InputHasCompleted.
    void OnComplete(const std::string& text);
    /// The base remapping, then the values' shared references.
    void RemapReferences(const ReferenceMap& map) override;

    StringValue stringValue;
    InputContentTypeValue contentType;
    IntegerValue characterLimitValue;
    IntegerValue lineLimitValue;
    BooleanValue hideInputValue;
    BooleanValue canEdit;
    Engine::Event<const std::string&> StringValueHasChanged;
    Engine::Event<const std::string&> InputHasCompleted;
    /// A focus request not yet taken by the view.
    bool selected = false;
};

} // namespace Kestrune::Ui
