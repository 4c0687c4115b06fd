#pragma once
// The enabled or disabled look of a side button: its background and icon colours and its button's
// colour set, the enabled ones as authored (captured on creation).

#include "engine/lang/Reflected.h"
#include "engine/math/Colour.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/controls/ColorBlock.h"

namespace Engine::UI {
class Button;
class Image;
} // namespace Engine::UI

namespace Game {

/// A side button's look (see the top of this header).
class CS_SideButton : public Engine::Behaviour {
    ENGINE_COMPONENT(CS_SideButton, Engine::Behaviour)
    static void Reflect(Engine::TypeBuilder<CS_SideButton>& builder);

public:
    Engine::Ref<Engine::UI::Image> Background;
    Engine::Colour DisabledColour = Engine::Colour::grey();
    Engine::Ref<Engine::UI::Image> Icon;
    Engine::Colour EnabledColour = Engine::Colour::white();
    Engine::Ref<Engine::UI::Button> button;
    Engine::UI::ColorBlock colorBlockEnabled;
    Engine::UI::ColorBlock colorBlockDisabled;

    void SetTo(bool a_bEnable);
    void Enable();
    void Disable();

protected:
    void CreationStep() override;
};

} // namespace Game
