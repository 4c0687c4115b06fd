/*
 * Gives the shared string its converter at initialisation and reads its text on request.
 */
#include "ui/data/UiDataStorageNodeLocalisationValue.h"

namespace Kestrune::Ui {

void UiDataStorageNodeLocalisationValue::OnInitialise(const Engine::Ref<UiDataStorageNode>& source) {
    UiDataStorageNode::OnInitialise(source);
    // Initialise is called through this pointer, so a null value first gets an empty string
    // object.
    if (!value) value = std::make_shared<Kestrune::LocalisationString>();
    value->Initialise(LocalisationConverter());
}

std::string UiDataStorageNodeLocalisationValue::AssignedText() {
    const std::shared_ptr<Kestrune::LocalisationString>& text = AssignedValue();
    return text ? text->Value() : std::string();
}

} // namespace Kestrune::Ui
