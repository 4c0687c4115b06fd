// The button sound trigger: a click plays the chosen sound at volume 1 on the UI manager's sound
// manager through a manager reference found on (and added to) the event system's object; without
// an event system, or with the sound None, nothing plays; a destroyed trigger stops listening.

#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/object/Object.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/events/EventSystem.h"
#include "ui/data/UiManagerFixture.h"
#include "ui/data/UiManagerReference.h"
#include "ui/view/ButtonSoundTrigger.h"

namespace {

using namespace UiManagerTesting;
using Engine::Ref;
using Kestrune::Ui::ButtonSoundTrigger;
using ButtonSound = UiSoundManager::ButtonSound;

class ButtonSoundTriggerTest : public UiManagerTest {
protected:
    void SetUp() override {
        UiManagerTest::SetUp();
        sounds = initialiser()->GetManager<UiSoundManager>();
        ASSERT_TRUE(sounds);
        click = Engine::AudioClip::Create("click", 0.1f);
        tap = Engine::AudioClip::Create("tap", 0.1f);
        sounds->SetButtonSound(ButtonSound::Click, click);
        sounds->SetButtonSound(ButtonSound::Tap, tap);
    }

    /// A button with a trigger, the object made inactive first so the fields are set before creation.
    Ref<Engine::UI::Button> ButtonWithSound(ButtonSound sound) {
        const Ref<Engine::SceneObject> object = Engine::SceneObject::Create("Button");
        object->SetActive(false);
        object->AddComponent<Engine::UI::RectTransform>();
        const Ref<Engine::UI::Button> button = object->AddComponent<Engine::UI::Button>();
        trigger = object->AddComponent<ButtonSoundTrigger>();
        trigger->button = button;
        trigger->buttonSound = sound;
        object->SetActive(true);
        return button;
    }
    /// The clips of the sources playing now.
    std::vector<std::string> Playing() const {
        std::vector<std::string> names;
        for (const Ref<Engine::AudioSource>& source : sounds->sceneObject()->GetComponents<Engine::AudioSource>())
            if (source->isPlaying()) names.push_back(source->clip()->name());
        return names;
    }
    Ref<Engine::UI::EventSystem> EnsureEventSystem() {
        if (const Ref<Engine::UI::EventSystem> current = Engine::UI::EventSystem::current()) return current;
        const Ref<Engine::UI::EventSystem> made = Engine::SceneObject::Create("EventSystem")->AddComponent<Engine::UI::EventSystem>();
        Frame();
        return made;
    }

    Ref<UiSoundManager> sounds;
    Ref<Engine::AudioClip> click;
    Ref<Engine::AudioClip> tap;
    Ref<ButtonSoundTrigger> trigger;
};

TEST_F(ButtonSoundTriggerTest, AClickPlaysTheChosenSoundThroughTheEventSystemsManagerReference) {
    const Ref<Engine::UI::EventSystem> eventSystem = EnsureEventSystem();
    ASSERT_TRUE(Engine::UI::EventSystem::current());
    const Ref<Engine::UI::Button> button = ButtonWithSound(ButtonSound::Tap);
    button->onClick().Invoke();
    EXPECT_EQ(Playing(), std::vector<std::string>{"tap"});
    EXPECT_TRUE(eventSystem->sceneObject()->GetComponent<Kestrune::Ui::UiManagerReference>());
    EXPECT_EQ(eventSystem->sceneObject()->GetComponents<Kestrune::Ui::UiManagerReference>().size(), 1u);
    Frames(10); // the clip ends
    EXPECT_TRUE(Playing().empty());
    // A second trigger finds the reference already there.
    ButtonWithSound(ButtonSound::Click)->onClick().Invoke();
    EXPECT_EQ(Playing(), std::vector<std::string>{"click"});
    EXPECT_EQ(eventSystem->sceneObject()->GetComponents<Kestrune::Ui::UiManagerReference>().size(), 1u);
}

TEST_F(ButtonSoundTriggerTest, NothingPlaysWithoutAnEventSystemForTheSoundNoneOrAfterTheTriggerWentAway) {
    if (const Ref<Engine::UI::EventSystem> current = Engine::UI::EventSystem::current()) {
        Engine::Object::DestroyImmediate(current->sceneObject());
        Frame();
    }
    ASSERT_FALSE(Engine::UI::EventSystem::current());
    const Ref<Engine::UI::Button> button = ButtonWithSound(ButtonSound::Click);
    EXPECT_NO_THROW(button->onClick().Invoke());
    EXPECT_TRUE(Playing().empty());

    EnsureEventSystem();
    ButtonWithSound(ButtonSound::None)->onClick().Invoke();
    EXPECT_TRUE(Playing().empty());

    const Ref<Engine::UI::Button> another = ButtonWithSound(ButtonSound::Click);
    Engine::Object::DestroyImmediate(trigger);
    another->onClick().Invoke();
    EXPECT_TRUE(Playing().empty());
}

} // namespace
