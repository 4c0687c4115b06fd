// The switch, toggle, toggle group and slider populators: node values reaching the controls, and
// presses, taps and slides reaching the nodes; the switch's slide by UI time (a duration of 0 snaps)
// and a slider range that follows its node.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/object/DataObject.h"
#include "engine/object/SceneObject.h"
#include "engine/runtime/Application.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/controls/ToggleGroup.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/layout/AspectRatioFitter.h"
#include "engine/ui/sprites/Image.h"
#include "ui/view/UiSliderPopulator.h"
#include "ui/view/UiSwitchPopulator.h"
#include "ui/view/UiToggleGroupPopulator.h"
#include "ui/view/UiTogglePopulator.h"
#include "ui/view/ViewFixture.h"

namespace {

using Engine::Ref;
using Engine::Vector2;
using namespace Kestrune::Ui;

class SwitchTogglePopulatorTest : public ::testing::Test {
protected:
    /// A switch with a 40 x 20 knob travelling one knob width and a fill growing from ratio 1 to 3.
    Ref<UiSwitchPopulator> MakeSwitch(float slideDuration) {
        switchNode = Engine::DataObject::CreateInstance<UiDataStorageNodeSwitch>();
        switchNode->toggledAction += [this] { ++toggled; };
        const Ref<Engine::SceneObject> object = Engine::SceneObject::Create("Switch");
        object->SetActive(false);
        object->AddComponent<Engine::UI::RectTransform>();
        const Ref<Engine::UI::Button> button = object->AddComponent<Engine::UI::Button>();
        button->SetTargetGraphic(object->AddComponent<Engine::UI::Image>());
        knob = Engine::SceneObject::Create("Knob")->AddComponent<Engine::UI::RectTransform>();
        knob->SetSizeDelta(Vector2(40, 20));
        knob->SetAnchoredPosition(Vector2(-20, 0));
        fill = Engine::SceneObject::Create("Fill")->AddComponent<Engine::UI::AspectRatioFitter>();
        fill->SetAspectRatio(1.0f);
        const Ref<UiSwitchPopulator> populator = object->AddComponent<UiSwitchPopulator>();
        populator->button = button;
        populator->switchData = switchNode;
        populator->slider = knob;
        populator->fillFitter = fill;
        populator->sliderOffset = Vector2(1, 0);
        populator->fillRatio = 3.0f;
        populator->slideDuration = slideDuration;
        object->SetActive(true);
        return populator;
    }

    static void Frames(int count) {
        for (int frame = 0; frame < count; ++frame) Engine::Application::Step(0.02);
    }
    static void Click(UiInteractablePopulator& populator) {
        Engine::UI::PointerEventData click;
        populator.OnPointerClick(click);
    }

    Engine::Registry::Scope scope{ViewTesting::TestRegistry()};
    Engine::TestEngine engine;
    Ref<UiDataStorageNodeSwitch> switchNode;
    Ref<Engine::UI::RectTransform> knob;
    Ref<Engine::UI::AspectRatioFitter> fill;
    int toggled = 0;
};

TEST_F(SwitchTogglePopulatorTest, ASwitchPressFlipsItsNodeOnceAndTheKnobSlidesByUiTime) {
    const Ref<UiSwitchPopulator> populator = MakeSwitch(0.2f);
    Frames(1);
    EXPECT_EQ(populator->SliderAlpha(), 0.0f);

    // The press reaches the node after the frame: one flip, one toggled action.
    Click(*populator);
    Frames(1);
    EXPECT_TRUE(switchNode->state.Value());
    EXPECT_EQ(toggled, 1);

    // 0.02 s per refresh of a 0.2 s slide: halfway after five refreshes, at the end after ten.
    Frames(5);
    EXPECT_NEAR(populator->SliderAlpha(), 0.5f, 1e-5f);
    EXPECT_NEAR(knob->anchoredPosition().x, 0.0f, 1e-4f);
    EXPECT_NEAR(fill->aspectRatio(), 2.0f, 1e-5f);
    Frames(6);
    EXPECT_EQ(populator->SliderAlpha(), 1.0f);
    EXPECT_EQ(knob->anchoredPosition(), Vector2(20, 0));
    EXPECT_EQ(fill->aspectRatio(), 3.0f);

    // A click while the node switches the button off is dropped; the state stays.
    switchNode->pressEnabled.SetValue(false);
    Frames(1);
    Click(*populator);
    Frames(1);
    EXPECT_TRUE(switchNode->state.Value());
    EXPECT_EQ(toggled, 1);
    switchNode->pressEnabled.SetValue(true);
    Frames(2);
    EXPECT_EQ(toggled, 1) << "the dropped click is not kept for a later frame";
    Click(*populator);
    Frames(1);
    EXPECT_FALSE(switchNode->state.Value());
    EXPECT_EQ(toggled, 2);
}

TEST_F(SwitchTogglePopulatorTest, ASlideDurationOfZeroOrLessSnapsTheKnobToTheState) {
    for (const float duration : {0.0f, -1.0f}) {
        SCOPED_TRACE(duration);
        const Ref<UiSwitchPopulator> populator = MakeSwitch(duration);
        switchNode->state.SetValue(true);
        Frames(1);
        EXPECT_EQ(populator->SliderAlpha(), 1.0f);
        EXPECT_EQ(knob->anchoredPosition(), Vector2(20, 0));
        switchNode->state.SetValue(false);
        Frames(1);
        EXPECT_EQ(populator->SliderAlpha(), 0.0f);
        EXPECT_EQ(knob->anchoredPosition(), Vector2(-20, 0));
        EXPECT_EQ(fill->aspectRatio(), 1.0f);
    }
}

TEST_F(SwitchTogglePopulatorTest, AToggleFollowsItsNodeAndReportsTheTapBack) {
    const Ref<UiDataStorageNodeToggle> node = Engine::DataObject::CreateInstance<UiDataStorageNodeToggle>();
    std::vector<bool> reported;
    node->tickedAction += [&reported](bool ticked) { reported.push_back(ticked); };
    const Ref<Engine::SceneObject> object = Engine::SceneObject::Create("Toggle");
    object->SetActive(false);
    object->AddComponent<Engine::UI::RectTransform>();
    const Ref<Engine::UI::Toggle> toggle = object->AddComponent<Engine::UI::Toggle>();
    const Ref<Engine::SceneObject> tick = Engine::SceneObject::Create("Tick");
    const Ref<UiTogglePopulator> populator = object->AddComponent<UiTogglePopulator>();
    populator->toggle = toggle;
    populator->toggleData = node;
    populator->toggleOnSceneObject = tick;
    object->SetActive(true);
    Frames(2);
    EXPECT_FALSE(tick->activeSelf()) << "the authored state (off) while the node is unassigned";
    EXPECT_TRUE(reported.empty());

    // Code ticks the node: the toggle turns on at the next refresh and reports once.
    node->ticked.SetValue(true);
    Frames(1);
    EXPECT_TRUE(toggle->isOn());
    EXPECT_TRUE(tick->activeSelf());
    Frames(2);
    EXPECT_EQ(reported, std::vector<bool>{true});

    // The player's tap hides the tick at once and reports in the same event.
    Engine::UI::PointerEventData tap;
    toggle->OnPointerClick(tap);
    EXPECT_FALSE(toggle->isOn());
    EXPECT_FALSE(tick->activeSelf());
    EXPECT_EQ(reported, (std::vector<bool>{true, false}));
    EXPECT_FALSE(node->ticked.Value());
    Frames(2);
    EXPECT_FALSE(toggle->isOn()) << "the node now holds the tapped state";
    EXPECT_EQ(reported.size(), 2u);
}

TEST_F(SwitchTogglePopulatorTest, AToggleGroupTakesAllowSwitchOffFromItsNode) {
    const Ref<UiDataStorageNodeToggleGroup> node = Engine::DataObject::CreateInstance<UiDataStorageNodeToggleGroup>();
    const Ref<Engine::SceneObject> object = Engine::SceneObject::Create("Group");
    object->SetActive(false);
    const Ref<Engine::UI::ToggleGroup> group = object->AddComponent<Engine::UI::ToggleGroup>();
    group->SetAllowSwitchOff(true);
    const Ref<UiToggleGroupPopulator> populator = object->AddComponent<UiToggleGroupPopulator>();
    populator->toggleGroup = group;
    populator->toggleGroupData = node;
    object->SetActive(true);
    Frames(1);
    EXPECT_TRUE(group->allowSwitchOff()) << "the authored flag while unassigned";
    node->allowSwitchOff.SetValue(false);
    Frames(1);
    EXPECT_FALSE(group->allowSwitchOff());
    node->allowSwitchOff.Unset();
    Frames(1);
    EXPECT_TRUE(group->allowSwitchOff());
}

TEST_F(SwitchTogglePopulatorTest, ASliderClampsItsNodeValueWritesItBackAndFollowsTheNodesRange) {
    const Ref<UiDataStorageNodeSlider> node = Engine::DataObject::CreateInstance<UiDataStorageNodeSlider>();
    std::vector<float> reported;
    node->valueChangedAction += [&reported](float value) { reported.push_back(value); };
    const Ref<Engine::SceneObject> object = Engine::SceneObject::Create("Slider");
    object->SetActive(false);
    object->AddComponent<Engine::UI::RectTransform>();
    const Ref<Engine::UI::Slider> slider = object->AddComponent<Engine::UI::Slider>();
    slider->SetMaxValue(10.0f);
    slider->SetValue(4.0f);
    const Ref<UiSliderPopulator> populator = object->AddComponent<UiSliderPopulator>();
    populator->slider = slider;
    populator->sliderData = node;
    object->SetActive(true);
    Frames(1);
    EXPECT_EQ(slider->minValue(), 0.0f);
    EXPECT_EQ(slider->maxValue(), 10.0f) << "the authored range while the node leaves it unassigned";
    EXPECT_EQ(slider->value(), 4.0f);
    EXPECT_TRUE(reported.empty());

    // A node value outside the range is clamped by the slider and written back to the node.
    node->value.SetValue(25.0f);
    Frames(1);
    EXPECT_EQ(slider->value(), 10.0f);
    EXPECT_EQ(reported, std::vector<float>{10.0f});
    EXPECT_EQ(node->value.Value(), 10.0f);

    // The range follows the node after set-up; the value is brought into it and reported.
    reported.clear();
    node->minimumValue.SetValue(2.0f);
    node->maximumValue.SetValue(5.0f);
    Frames(1);
    EXPECT_EQ(slider->minValue(), 2.0f);
    EXPECT_EQ(slider->maxValue(), 5.0f);
    EXPECT_EQ(slider->value(), 5.0f);
    EXPECT_EQ(node->value.Value(), 5.0f);

    // The player's slide reaches the node in the same event and stays.
    reported.clear();
    slider->SetValue(3.5f);
    EXPECT_EQ(reported, std::vector<float>{3.5f});
    Frames(2);
    EXPECT_EQ(slider->value(), 3.5f);
    EXPECT_EQ(reported, std::vector<float>{3.5f});
}

} // namespace
