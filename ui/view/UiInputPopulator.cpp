#include "ui/view/UiInputPopulator.h"

#include <algorithm>

#include "engine/lang/Delegate.h"
#include "engine/lang/Registry.h"
#include "framework/core/execution/UpdateType.h"

namespace Kestrune::Ui {

namespace {

using FieldType = Engine::UI::InputField::ContentType;
using NodeType = UiDataStorageNodeInput::ContentType;

struct ContentTypePair {
    NodeType node;
    FieldType field;
};

constexpr ContentTypePair kContentTypes[] = {
    {NodeType::Standard, FieldType::Standard},         {NodeType::Autocorrected, FieldType::Autocorrected},
    {NodeType::IntegerNumber, FieldType::IntegerNumber}, {NodeType::DecimalNumber, FieldType::DecimalNumber},
    {NodeType::Alphanumeric, FieldType::Alphanumeric}, {NodeType::Name, FieldType::Name},
    {NodeType::EmailAddress, FieldType::EmailAddress}, {NodeType::Password, FieldType::Password},
    {NodeType::Pin, FieldType::Pin},                   {NodeType::Custom, FieldType::Custom},
};

} // namespace

FieldType UiInputPopulator::Convert(NodeType type) {
    for (const ContentTypePair& pair : kContentTypes)
        if (pair.node == type) return pair.field;
    return FieldType::Standard;
}

NodeType UiInputPopulator::Convert(FieldType type) {
    for (const ContentTypePair& pair : kContentTypes)
        if (pair.field == type) return pair.node;
    return NodeType::Standard;
}

bool UiInputPopulator::Setup() {
    bool ready = true;
    if (!inputData) ready = MissingReference("inputData");
    if (!inputField) ready = MissingReference("inputField");
    if (!ready) return false;
    Engine::UI::InputField& field = *inputField;
    stringValue = std::make_unique<StringValue>(inputData, &UiDataStorageNodeInput::stringValue, field.text());
    contentType = std::make_unique<EnumerationValue<NodeType>>(inputData, &UiDataStorageNodeInput::contentType, Convert(field.contentType()));
    characterLimitValue = std::make_unique<IntegerValue>(inputData, &UiDataStorageNodeInput::characterLimitValue, field.characterLimit());
    lineLimitValue = std::make_unique<IntegerValue>(inputData, &UiDataStorageNodeInput::lineLimitValue, field.lineLimit());
    hideInputValue = std::make_unique<BooleanValue>(inputData, &UiDataStorageNodeInput::hideInputValue, field.shouldHideMobileInput());
    canEdit = std::make_unique<BooleanValue>(inputData, &UiDataStorageNodeInput::canEdit, field.interactable());
    field.SetText(stringValue->Value());
    field.onValueChanged().AddListener(Engine::Action<const std::string&>::Bind<&UiInputPopulator::OnFieldChanged>(*this));
    field.onEndEdit().AddListener(Engine::Action<const std::string&>::Bind<&UiInputPopulator::OnFieldEndEdit>(*this));
    subscribed = inputField;
    stringValue->AddDataValueAssigned(Engine::Action<const std::string&, const std::string&>::Bind<&UiInputPopulator::OnStringAssigned>(*this));
    return true;
}

void UiInputPopulator::OnFieldChanged(const std::string& text) {
    if (inputData) inputData->OnChanged(text);
}

void UiInputPopulator::OnFieldEndEdit(const std::string& text) {
    if (inputData) inputData->OnComplete(text);
}

void UiInputPopulator::OnStringAssigned(const std::string&, const std::string& newValue) {
    if (inputField) inputField->SetText(newValue);
}

void UiInputPopulator::Refresh() {
    if (!inputField || !contentType) return;
    Engine::UI::InputField& field = *inputField;
    if (const FieldType type = Convert(contentType->Value()); field.contentType() != type) field.SetContentType(type);
    // The field refuses negative limits; a negative node value means no limit.
    if (const int limit = std::max(0, characterLimitValue->Value()); field.characterLimit() != limit) field.SetCharacterLimit(limit);
    if (const int limit = std::max(0, lineLimitValue->Value()); field.lineLimit() != limit) field.SetLineLimit(limit);
    field.SetShouldHideMobileInput(hideInputValue->Value());
    if (field.interactable() != canEdit->Value()) field.SetInteractable(canEdit->Value());
    TakeSelection();
}

void UiInputPopulator::TakeSelection() {
    // An inactive field cannot take the focus: the request waits until it can.
    if (!inputData || !inputField || !inputField->isActiveAndEnabled()) return;
    if (inputData->AcquireSelected()) inputField->ActivateInputField();
}

Execution::UpdateState UiInputPopulator::OnUpdate() {
    TakeSelection();
    return Execution::UpdateState::Updating;
}

void UiInputPopulator::RegisterObservers() {
    RegisterForObservation(*contentType);
    RegisterForObservation(*characterLimitValue);
    RegisterForObservation(*lineLimitValue);
    RegisterForObservation(*hideInputValue);
    RegisterForObservation(*canEdit);
    if (!IsRegisteredForUpdate(Execution::UpdateType::Update)) RegisterForUpdate(Execution::UpdateType::Update);
}

void UiInputPopulator::UnregisterObservers() {
    UnregisterForObservation(*contentType);
    UnregisterForObservation(*characterLimitValue);
    UnregisterForObservation(*lineLimitValue);
    UnregisterForObservation(*hideInputValue);
    UnregisterForObservation(*canEdit);
    if (IsRegisteredForUpdate(Execution::UpdateType::Update)) UnregisterForUpdate(Execution::UpdateType::Update);
}

void UiInputPopulator::Shutdown() {
    if (Engine::UI::InputField* field = subscribed.TryGet()) {
        field->onValueChanged().RemoveListener(Engine::Action<const std::string&>::Bind<&UiInputPopulator::OnFieldChanged>(*this));
        field->onEndEdit().RemoveListener(Engine::Action<const std::string&>::Bind<&UiInputPopulator::OnFieldEndEdit>(*this));
    }
    subscribed = nullptr;
    if (stringValue)
        stringValue->RemoveDataValueAssigned(Engine::Action<const std::string&, const std::string&>::Bind<&UiInputPopulator::OnStringAssigned>(*this));
}

void UiInputPopulator::Reflect(Engine::TypeBuilder<UiInputPopulator>& builder) {
    builder.Field("inputData", &UiInputPopulator::inputData);
    builder.Field("inputField", &UiInputPopulator::inputField);
}

} // namespace Kestrune::Ui
