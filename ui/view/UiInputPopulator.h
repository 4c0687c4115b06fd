#pragma once
// An editable text field over an input node (observer mode). Every assignment of the node's
// stringValue is written into the field at once, also one that repeats the value (code clearing
// what the player typed); typing reaches only the node's events (OnChanged while typing, OnComplete
// at the end of the edit). Content type, character and line limits, the keyboard's hidden input
// line and the interactable flag follow the node on each change. A selection request made on the
// node is taken every frame the field is active, so it never waits for an unrelated change.

#include <memory>
#include <string>

#include "engine/lang/Reflected.h"
#include "engine/object/Ref.h"
#include "engine/ui/controls/InputField.h"
#include "framework/core/execution/UpdateState.h"
#include "ui/data/UiDataStorageNodeInput.h"
#include "ui/view/UiPopulator.h"

namespace Kestrune::Ui {

/// The input field populator (see the top of this header).
class UiInputPopulator : public UiPopulator {
    ENGINE_COMPONENT(UiInputPopulator, UiPopulator)

public:
    /// The field's content type of the same name.
    static Engine::UI::InputField::ContentType Convert(UiDataStorageNodeInput::ContentType type);
    static UiDataStorageNodeInput::ContentType Convert(Engine::UI::InputField::ContentType type);

    bool useObservers() const override { return true; }
    Engine::Ref<UiDataStorageNode> Node() const override { return inputData; }
    void Register(const Engine::Ref<UiDataStorageNode>& node) override { inputData = node.As<UiDataStorageNodeInput>(); }
    bool Setup() override;
    void Refresh() override;
    void Shutdown() override;
    void RegisterObservers() override;
    void UnregisterObservers() override;
    /// The selection check of every frame.
    Execution::UpdateState OnUpdate() override;

    Engine::Ref<UiDataStorageNodeInput> inputData;
    Engine::Ref<Engine::UI::InputField> inputField;

private:
    static void Reflect(Engine::TypeBuilder<UiInputPopulator>& builder);

    void OnFieldChanged(const std::string& text);
    void OnFieldEndEdit(const std::string& text);
    void OnStringAssigned(const std::string& oldValue, const std::string& newValue);
    void TakeSelection();

    std::unique_ptr<StringValue> stringValue;
    std::unique_ptr<EnumerationValue<UiDataStorageNodeInput::ContentType>> contentType;
    std::unique_ptr<IntegerValue> characterLimitValue;
    std::unique_ptr<IntegerValue> lineLimitValue;
    std::unique_ptr<BooleanValue> hideInputValue;
    std::unique_ptr<BooleanValue> canEdit;
    Engine::Ref<Engine::UI::InputField> subscribed;
};

} // namespace Kestrune::Ui
