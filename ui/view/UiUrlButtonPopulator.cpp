#include "ui/view/UiUrlButtonPopulator.h"

#include "engine/lang/Registry.h"
#include "engine/ui/controls/Button.h"
#include "ui/view/UiTextPopulatorCommon.h"
#include "ui/widgets/KestruneRichText.h"

namespace Kestrune::Ui {

void UiUrlButtonPopulator::Refresh() {
    UiInteractablePopulator::Refresh();
    if (!text || !buttonData) return;
    const std::string shown = UiTextPopulatorCommon::EscapeMarkup(buttonData->FormattedText());
    if (text->text() != shown) text->SetText(shown);
}

void UiUrlButtonPopulator::Feedback() {
    if (!pointerData) return;
    // Taken before the node runs, so a failing subscriber cannot make the click repeat every frame.
    const Engine::UI::PointerEventData data = *pointerData;
    pointerData.reset();
    // A link that is not a web or mail link is refused by the launcher with an error, reported by
    // the update pass.
    if (buttonData && button && button->IsInteractable()) buttonData->OnPressed(&data);
}

void UiUrlButtonPopulator::Reflect(Engine::TypeBuilder<UiUrlButtonPopulator>& builder) {
    builder.Field("buttonData", &UiUrlButtonPopulator::buttonData);
    builder.Field("text", &UiUrlButtonPopulator::text);
}

} // namespace Kestrune::Ui
