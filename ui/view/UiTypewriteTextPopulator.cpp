/*
 * Types a text onto a label over several frames. SetText decides whether to clear, restart or
 * continue the typing, and the Typewrite routine advances the shared `typewrite` object and copies
 * its text to the label.
 */
#include "ui/view/UiTypewriteTextPopulator.h"

#include "engine/lang/Registry.h"
#include "engine/runtime/Time.h"

namespace Kestrune::Ui {

void UiTypewriteTextPopulator::SetText(const std::string& value) {
    const std::string shown = ApplyMode(value);
    if (shown.empty()) {
        StopRoutine(routine);
        routine = {};
        typewrite.reset();
        if (!text->text().empty()) text->SetText(std::string());
        return;
    }
    if (!typewrite || typewrite->FullText() != shown) {
        typewrite = std::make_unique<AnimationTypewrite>(shown, letterPause);
        typewrite->Play();
        text->SetText(std::string());
    } else if (typewrite->Complete() || routine.IsRunning()) {
        // Passing this test with an unchanged text means that the typing is unfinished but its
        // routine has ended, so the new routine below continues from the letters already reached.
        return;
    }
    // A routine still running needs no restart: it reads the `typewrite` member on each pass and
    // so takes up a replaced one.
    if (!routine.IsRunning()) routine = StartRoutine(Typewrite());
}

Engine::Routine UiTypewriteTextPopulator::Typewrite() {
    if (typewrite) text->SetText(typewrite->Text());
    while (typewrite && !typewrite->Complete()) {
        co_yield Engine::NextFrame{};
        // The text may have been replaced or emptied while this routine waited.
        if (!typewrite || !text) break;
        typewrite->Update(Engine::Time::deltaTime());
        text->SetText(typewrite->Text());
    }
}

void UiTypewriteTextPopulator::Reflect(Engine::TypeBuilder<UiTypewriteTextPopulator>& builder) {
    builder.Field("textData", &UiTypewriteTextPopulator::textData);
    builder.Field("text", &UiTypewriteTextPopulator::text);
    builder.Field("letterPause", &UiTypewriteTextPopulator::letterPause);
}

} // namespace Kestrune::Ui
