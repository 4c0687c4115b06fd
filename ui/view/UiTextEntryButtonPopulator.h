/*
 * Supplies the keyboard options and the text storage that the base asks for through its virtual
 * getters: the options are authored fields, and the text comes back through SetCurrentText when an
 * entry is done.
 */
#pragma once

#include <cstdint>
#include <string>

#include "engine/lang/Reflected.h"
#include "ui/view/UiTextEntryButtonPopulatorBase.h"

namespace Kestrune::Ui {

/// A text-entry button whose keyboard is authored; the entered text is kept as it is.
class UiTextEntryButtonPopulator : public UiTextEntryButtonPopulatorBase {
    ENGINE_COMPONENT(UiTextEntryButtonPopulator, UiTextEntryButtonPopulatorBase)

public:
    bool Autocorrection() const override { return autocorrection; }
    bool Multiline() const override { return multiline; }
    std::int32_t CharacterLimit() const override { return characterLimit; }
    Engine::TouchScreenKeyboard::KeyboardType KeyboardType() const override { return keyboardType; }
    std::string CurrentText() const override { return currentText; }
    void SetCurrentText(const std::string& text) override { currentText = text; }

    bool autocorrection = true;
    bool multiline = false;
    // 0 or less means no limit; a positive limit counts code points when the entered text is cut.
    std::int32_t characterLimit = 0;
    Engine::TouchScreenKeyboard::KeyboardType keyboardType = Engine::TouchScreenKeyboard::KeyboardType::Default;

private:
    static void Reflect(Engine::TypeBuilder<UiTextEntryButtonPopulator>& builder) {
        builder.Field("autocorrection", &UiTextEntryButtonPopulator::autocorrection);
        builder.Field("multiline", &UiTextEntryButtonPopulator::multiline);
        builder.Field("characterLimit", &UiTextEntryButtonPopulator::characterLimit);
        builder.Field("keyboardType", &UiTextEntryButtonPopulator::keyboardType);
    }

    // Left out of Reflect, unlike the options: it starts empty, and SetCurrentText alone changes
    // it, so a reopened keyboard starts from the last entry.
    std::string currentText;
};

} // namespace Kestrune::Ui
