#pragma once
// A label that shows the economy's translation of its key, as it stands or in upper, lower or title
// case. The game's idle manager runs Initialise on every such label of the scene, inactive ones too.

#include <cstdint>
#include <string>

#include "engine/lang/Reflected.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace Engine::UI {
class Text;
}

namespace Game {

class IdleGameManager;

/// A localised label (see the top of this header).
class RichTextPopulateLoc : public Engine::Behaviour {
    ENGINE_COMPONENT(RichTextPopulateLoc, Engine::Behaviour)
    static void Reflect(Engine::TypeBuilder<RichTextPopulateLoc>& builder);

public:
    enum class DisplayMode : std::int32_t { AsIs = 0, UpperCase = 1, LowerCase = 2, TitleCase = 3 };

    DisplayMode mode = DisplayMode::AsIs;
    /// The localisation key.
    std::string LocalisationString;
    /// The text component on the object.
    Engine::Ref<Engine::UI::Text> text;

    /// Writes the translation in the label's mode; a mode outside the four leaves the text. Nothing
    /// without an economy or a text component.
    void Initialise(const Engine::Ref<IdleGameManager>& a_ig);
    void SetText(const std::string& a_s);
};

} // namespace Game
