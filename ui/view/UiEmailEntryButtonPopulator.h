#pragma once
// A text-entry button for an e-mail address: a plain e-mail keyboard of at most 254 characters.
// Setting the current text trims the spaces at its ends and shows alertImage while the address is
// not valid (empty, no "@", "@" first or last, or a "." last); the image starts hidden.

#include <cstdint>
#include <string>

#include "engine/lang/Reflected.h"
#include "engine/object/Ref.h"
#include "ui/view/UiTextEntryButtonPopulatorBase.h"

namespace Kestrune::Ui {

class KestruneImage;

/// The e-mail entry button (see the top of this header).
class UiEmailEntryButtonPopulator : public UiTextEntryButtonPopulatorBase {
    ENGINE_COMPONENT(UiEmailEntryButtonPopulator, UiTextEntryButtonPopulatorBase)

public:
    static constexpr std::int32_t kCharacterLimit = 254;

    bool Autocorrection() const override { return false; }
    bool Multiline() const override { return false; }
    std::int32_t CharacterLimit() const override { return kCharacterLimit; }
    Engine::TouchScreenKeyboard::KeyboardType KeyboardType() const override { return Engine::TouchScreenKeyboard::KeyboardType::EmailAddress; }
    std::string CurrentText() const override { return currentText; }
    /// Stores the trimmed text and shows or hides the alert image.
    void SetCurrentText(const std::string& text) override;
    /// Hides the alert image, then the interactable set-up.
    bool Setup() override;

    Engine::Ref<KestruneImage> alertImage;

private:
    static void Reflect(Engine::TypeBuilder<UiEmailEntryButtonPopulator>& builder);

    std::string currentText;
};

} // namespace Kestrune::Ui
