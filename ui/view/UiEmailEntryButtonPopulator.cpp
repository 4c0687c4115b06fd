#include "ui/view/UiEmailEntryButtonPopulator.h"

#include "engine/lang/Registry.h"
#include "framework/services/sharing/EmailHelper.h"
#include "ui/widgets/KestruneImage.h"

namespace Kestrune::Ui {

void UiEmailEntryButtonPopulator::SetCurrentText(const std::string& text) {
    currentText = text;
    const bool valid = Helper::EmailHelper::ValidateAddress(currentText);
    if (alertImage) alertImage->SetEnabled(!valid);
}

bool UiEmailEntryButtonPopulator::Setup() {
    if (alertImage) alertImage->SetEnabled(false);
    return UiTextEntryButtonPopulatorBase::Setup();
}

void UiEmailEntryButtonPopulator::Reflect(Engine::TypeBuilder<UiEmailEntryButtonPopulator>& builder) {
    builder.Field("alertImage", &UiEmailEntryButtonPopulator::alertImage);
}

} // namespace Kestrune::Ui
