/*
 * Fills a text component with the translation of a key, changed to the chosen letter case, or with
 * a string handed in directly. Both ways look up the component on the same object and keep it in
 * text.
 */
#include "game/menus/RichTextPopulateLoc.h"

#include <algorithm>
#include <cctype>

#include "engine/lang/Registry.h"
#include "engine/ui/text/Text.h"
#include "game/simulation/IdleGameManager.h"

namespace Game {

void RichTextPopulateLoc::Reflect(Engine::TypeBuilder<RichTextPopulateLoc>& builder) {
    builder.Field("mode", &RichTextPopulateLoc::mode);
    builder.Field("LocalisationString", &RichTextPopulateLoc::LocalisationString);
}

void RichTextPopulateLoc::Initialise(const Engine::Ref<IdleGameManager>& a_ig) {
    text = GetComponent<Engine::UI::Text>();
    if (!text || !a_ig) return;
    std::string translated = a_ig->TranslateLocal(LocalisationString);
    switch (mode) {
    case DisplayMode::AsIs: break;
    case DisplayMode::UpperCase:
        // Letters are changed byte by byte. The unsigned char parameter matters: passing a
        // negative char to toupper or tolower is undefined behaviour.
        std::transform(translated.begin(), translated.end(), translated.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
        break;
    case DisplayMode::LowerCase:
        std::transform(translated.begin(), translated.end(), translated.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        break;
    case DisplayMode::TitleCase: translated = IdleGameManager::SetToTitleCase(translated); break;
    default: return;
    }
    text->SetText(translated);
}

// Finds the component itself if needed, so it works before Initialise; the string is written as
// given, without translation or letter case.
void RichTextPopulateLoc::SetText(const std::string& a_s) {
    if (!text) text = GetComponent<Engine::UI::Text>();
    if (text) text->SetText(a_s);
}

} // namespace Game
