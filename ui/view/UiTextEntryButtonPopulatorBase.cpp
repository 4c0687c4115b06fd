/*
 * Runs a text entry across frames: a click opens the keyboard, later refreshes poll its status,
 * and a finished entry is cut, stored and reported to the node. The held keyboard is the state
 * that links these steps; it is dropped on every outcome except Visible. The press itself takes a
 * separate path, from the recorded pointer data to the node in Feedback.
 */
#include "ui/view/UiTextEntryButtonPopulatorBase.h"

#include "engine/lang/Registry.h"
#include "engine/ui/controls/Button.h"

namespace Kestrune::Ui {

// Works on UTF-8 bytes but cuts only in front of a lead byte, so no code point is split. With
// limit 2, "aéb" (four bytes) reaches the count at byte 3 and returns "aé".
std::string UiTextEntryButtonPopulatorBase::CutToLimit(const std::string& text, std::int32_t limit) {
    if (limit <= 0) return text;
    std::int32_t codePoints = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        // A lead byte starts a code point; continuation bytes (10xxxxxx) belong to the one before.
        if ((static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) continue;
        if (codePoints == limit) return text.substr(0, at);
        ++codePoints;
    }
    return text;
}

void UiTextEntryButtonPopulatorBase::OnPointerClick(Engine::UI::PointerEventData& eventData) {
    UiInteractablePopulator::OnPointerClick(eventData);
    // A button shown as not interactable must not take text either.
    if (!button || !button->IsInteractable()) return;
    if (keyboard || Engine::TouchScreenKeyboard::visible()) return;
    std::string placeholder;
    if (buttonData) placeholder = buttonData->UnsetText();
    // A negative limit is passed as 0, matching CutToLimit, which treats both as no limit.
    keyboard = Engine::TouchScreenKeyboard::Open(CurrentText(), KeyboardType(), Autocorrection(), Multiline(), secure, alert, placeholder,
                                                 std::max(0, CharacterLimit()));
}

void UiTextEntryButtonPopulatorBase::Refresh() {
    UiInteractablePopulator::Refresh();
    if (!keyboard) return;
    switch (keyboard->status()) {
    case Engine::TouchScreenKeyboard::Status::Visible: return;
    case Engine::TouchScreenKeyboard::Status::Done: {
        const std::string entered = CutToLimit(keyboard->text(), CharacterLimit());
        // Dropped before the node is told, so a failing subscriber cannot make the same entry be
        // reported again on the next refresh; the text was copied out first.
        keyboard.reset();
        SetCurrentText(entered);
        // Reads the text back instead of passing the entered one, since a member's SetCurrentText
        // may store it differently.
        if (buttonData) buttonData->OnChanged(CurrentText());
        return;
    }
    case Engine::TouchScreenKeyboard::Status::Cancelled:
    case Engine::TouchScreenKeyboard::Status::LostFocus: keyboard.reset(); return;
    }
}

void UiTextEntryButtonPopulatorBase::Feedback() {
    if (!pointerData) return;
    // Taken before the node runs, so a failing subscriber cannot make the click repeat every frame.
    const Engine::UI::PointerEventData data = *pointerData;
    pointerData.reset();
    if (buttonData && button && button->IsInteractable()) buttonData->OnPressed(&data);
}

void UiTextEntryButtonPopulatorBase::Reflect(Engine::TypeBuilder<UiTextEntryButtonPopulatorBase>& builder) {
    builder.Field("buttonData", &UiTextEntryButtonPopulatorBase::buttonData);
    builder.Field("secure", &UiTextEntryButtonPopulatorBase::secure);
    builder.Field("alert", &UiTextEntryButtonPopulatorBase::alert);
}

} // namespace Kestrune::Ui
