// Toggles and toggle groups through taps: the one-on rule of a group that does not allow switching
// off, switching off when allowed, turning every toggle off, the events raised only for real changes,
// and the tick's fade on unscaled time.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/runtime/Time.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/controls/ToggleGroup.h"
#include "support/ExpectThrow.h"
#include "ControlsFixture.h"

namespace {

using namespace ControlsTesting;
using Engine::UI::Toggle;
using Engine::UI::ToggleGroup;

class Toggles : public ControlsTest {
protected:
    /// Three toggles in a row in one group; every change is logged as "<name>:on|off".
    void MakeGroup(bool allowSwitchOff) {
        MakeUi();
        group = Engine::SceneObject::Create("Group")->AddComponent<ToggleGroup>();
        group->SetAllowSwitchOff(allowSwitchOff);
        for (int i = 0; i < 3; ++i) {
            const std::string name = std::string("T") + static_cast<char>('0' + i);
            const Ref<Engine::UI::Image> image = MakeImage(name, Position(i), Vector2(100, 100));
            const Ref<Toggle> toggle = image->sceneObject()->AddComponent<Toggle>();
            toggle->onValueChanged().AddListener([this, name](bool on) { log.push_back(name + (on ? ":on" : ":off")); });
            toggle->SetGroup(group);
            toggles.push_back(toggle);
        }
        Frame();
    }

    static Vector2 Position(int index) { return Vector2(240.0f + 300.0f * static_cast<float>(index), 960.0f); }

    std::string States() const {
        std::string states;
        for (const Ref<Toggle>& toggle : toggles) states += toggle->isOn() ? '1' : '0';
        return states;
    }

    Ref<ToggleGroup> group;
    std::vector<Ref<Toggle>> toggles;
    std::vector<std::string> log;
};

TEST_F(Toggles, AGroupThatRefusesSwitchingOffKeepsExactlyOneOn) {
    MakeGroup(false);
    // The first to register was turned on.
    EXPECT_EQ(States(), "100");
    EXPECT_EQ(log, (std::vector<std::string>{"T0:on"}));
    log.clear();

    Tap(Position(1));
    EXPECT_EQ(States(), "010");
    EXPECT_EQ(log, (std::vector<std::string>{"T0:off", "T1:on"}));
    log.clear();

    // Tapping the one that is on, or turning it off from code, is refused without an event.
    Tap(Position(1));
    toggles[1]->SetIsOn(false);
    EXPECT_EQ(States(), "010");
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(group->AnyTogglesOn());
    EXPECT_EQ(group->ActiveToggles(), (std::vector<Ref<Toggle>>{toggles[1]}));

    // Turning one on from code without notifying still turns the other off, silently.
    toggles[2]->SetIsOnWithoutNotify(true);
    EXPECT_EQ(States(), "001");
    EXPECT_TRUE(log.empty());

    // SetAllTogglesOff overrides the rule.
    group->SetAllTogglesOff();
    EXPECT_EQ(States(), "000");
    EXPECT_EQ(log, (std::vector<std::string>{"T2:off"}));
    log.clear();

    // A toggle joining a group with none on is turned on.
    const Ref<Toggle> late = MakeImage("Late", Vector2(540, 1500), Vector2(100, 100))->sceneObject()->AddComponent<Toggle>();
    late->SetGroup(group);
    EXPECT_TRUE(late->isOn());
    EXPECT_EQ(group->GetFirstActiveToggle(), late);

    const Ref<Toggle> stranger = MakeImage("Stranger", Vector2(540, 300), Vector2(100, 100))->sceneObject()->AddComponent<Toggle>();
    TestSupport::ExpectThrows<Engine::ArgumentException>([&] { group->NotifyToggleOn(stranger); },
                                                         "The toggle \"Stranger\" is not in the toggle group \"Group\".");
}

TEST_F(Toggles, AGroupThatAllowsSwitchingOffLetsTheLastOneGoAndRefusingAgainTurnsTheFirstOn) {
    MakeGroup(true);
    EXPECT_EQ(States(), "000");
    Tap(Position(2));
    Tap(Position(0));
    EXPECT_EQ(States(), "100");
    Tap(Position(0));
    EXPECT_EQ(States(), "000");
    EXPECT_EQ(log, (std::vector<std::string>{"T2:on", "T2:off", "T0:on", "T0:off"}));

    group->SetAllowSwitchOff(false);
    EXPECT_EQ(States(), "100");

    // Outside a group (or with the group disabled) a toggle flips freely.
    group->SetEnabled(false);
    Tap(Position(0));
    Tap(Position(1));
    EXPECT_EQ(States(), "010");
}

TEST_F(Toggles, TheTickFadesOnUnscaledTimeOrShowsAtOnceWithoutTransition) {
    MakeUi();
    const Ref<Engine::UI::Image> box = MakeImage("Box", Vector2(540, 960), Vector2(100, 100));
    const Ref<Engine::UI::Image> tick = MakeImage("Tick", Vector2(540, 960), Vector2(60, 60), box->rectTransform());
    tick->SetRaycastTarget(false);
    const Ref<Toggle> toggle = box->sceneObject()->AddComponent<Toggle>();
    toggle->SetGraphic(tick);
    EXPECT_FLOAT_EQ(tick->color().a, 0.0f);
    Frame();

    Engine::Time::SetTimeScale(0.0f);
    Tap(Vector2(540, 960));
    EXPECT_TRUE(toggle->isOn());
    // Part way through the fade of 0.1 s.
    Frame();
    EXPECT_GT(tick->color().a, 0.1f);
    EXPECT_LT(tick->color().a, 0.9f);
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_FLOAT_EQ(tick->color().a, 1.0f);
    Engine::Time::SetTimeScale(1.0f);

    toggle->SetToggleTransition(Toggle::ToggleTransition::None);
    toggle->SetIsOn(false);
    EXPECT_FLOAT_EQ(tick->color().a, 0.0f);

    // Not interactable: the tap changes nothing.
    toggle->SetInteractable(false);
    Tap(Vector2(540, 960));
    EXPECT_FALSE(toggle->isOn());
}

} // namespace
