/*
 * Ties a button's click to a UI sound from creation to destruction. Each click goes from the
 * manager reference to the UI manager and on to its sound manager, and ends quietly if a link is
 * absent.
 */
#include "ui/view/ButtonSoundTrigger.h"

#include "engine/lang/Registry.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/events/EventSystem.h"
#include "ui/data/UiManager.h"

namespace Kestrune::Ui {

void ButtonSoundTrigger::CreationStep() {
    Behaviour::CreationStep();
    // The button is remembered separately so that destruction removes the listener from the same
    // one, even if the public field has changed since.
    listenedButton = button;
    if (listenedButton) listenedButton->onClick().AddListener(ClickCallback());
}

void ButtonSoundTrigger::DestructionStep() {
    if (listenedButton) listenedButton->onClick().RemoveListener(ClickCallback());
    listenedButton = nullptr;
    Behaviour::DestructionStep();
}

void ButtonSoundTrigger::OnClick() {
    // The reference found by the first successful lookup is kept, so later clicks skip the event
    // system.
    if (!managerReference) {
        const Engine::Ref<Engine::UI::EventSystem> eventSystem = Engine::UI::EventSystem::current();
        if (!eventSystem) return;
        const Engine::Ref<Engine::SceneObject> holder = eventSystem->sceneObject();
        managerReference = holder->GetComponent<UiManagerReference>();
        if (!managerReference) managerReference = holder->AddComponent<UiManagerReference>();
    }
    const Engine::Ref<IUiManager> manager = managerReference->UiManager();
    if (!manager) return;
    if (const Engine::Ref<UiSoundManager> sounds = manager->SoundManager()) sounds->Play(buttonSound, 1.0f);
}

void ButtonSoundTrigger::Reflect(Engine::TypeBuilder<ButtonSoundTrigger>& builder) {
    builder.Field("button", &ButtonSoundTrigger::button);
    builder.Field("buttonSound", &ButtonSoundTrigger::buttonSound);
}

} // namespace Kestrune::Ui
