#pragma once
// Plays a UI sound when an engine button is clicked: at creation it listens to the button's click;
// a click plays `buttonSound` at volume 1 on the sound manager of the UI manager that the manager
// reference holds. The reference is found on first use on the current event system's object
// (added there when missing). No event system, no UI manager or no sound manager: nothing plays.

#include "engine/lang/Reflected.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/controls/Button.h"
#include "ui/data/UiManagerReference.h"
#include "ui/data/UiSoundManager.h"

namespace Kestrune::Ui {

/// A button's click sound (see the top of this header).
class ButtonSoundTrigger : public Engine::Behaviour {
    ENGINE_COMPONENT(ButtonSoundTrigger, Engine::Behaviour)

public:
    Engine::Ref<Engine::UI::Button> button;
    UiSoundManager::ButtonSound buttonSound = UiSoundManager::ButtonSound::Click;

    /// What a click does.
    void OnClick();

protected:
    void CreationStep() override;
    void DestructionStep() override;

private:
    static void Reflect(Engine::TypeBuilder<ButtonSoundTrigger>& builder);

    Engine::Action<> ClickCallback() { return Engine::Action<>::Bind<&ButtonSoundTrigger::OnClick>(*this); }

    Engine::Ref<UiManagerReference> managerReference;
    /// The button the click listener was added to.
    Engine::Ref<Engine::UI::Button> listenedButton;
};

} // namespace Kestrune::Ui
