// Button and interaction nodes: a press with and without subscribers (the notification then), one
// single-touch press per frame, a press on a node without a manager, the press's sound and haptic
// feedback, failures logged with the press ending and the next one working, down, up and held, and
// the switch, toggle, slider and enable nodes.

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/lang/Exception.h"
#include "engine/platform/Vibrator.h"
#include "framework/core/audio/NotificationPlayAudioClip.h"
#include "support/RecordingLogHandler.h"
#include "ui/data/UiButtonNotification.h"
#include "ui/data/UiDataFixture.h"
#include "ui/data/UiDataStorageNodeAntiButton.h"
#include "ui/data/UiDataStorageNodeButton.h"
#include "ui/data/UiDataStorageNodeButtonAnimationValue.h"
#include "ui/data/UiDataStorageNodeDraggableButton.h"
#include "ui/data/UiDataStorageNodeEnable.h"
#include "ui/data/UiDataStorageNodeSlider.h"
#include "ui/data/UiDataStorageNodeSwitch.h"
#include "ui/data/UiDataStorageNodeToggle.h"
#include "ui/data/UiToggleNotification.h"

namespace {

using namespace UiDataTesting;
using Kestrune::Ui::UiButtonNotification;
using Kestrune::Ui::UiDataStorageNodeButton;
using Kestrune::Ui::UiSoundManager;
using Strings = std::vector<std::string>;
using Call = Engine::Vibrator::Call;

// Sounds, notifications and subscribers all write to the one log, so a single comparison checks
// which of them ran and also their order across the different channels.
class ButtonTest : public RunningUiManagerTest {
protected:
    void SetUp() override {
        RunningUiManagerTest::SetUp();
        // The vibrator's recorded calls and its failing switch are static, so they are reset
        // before and after each test. Otherwise SetFailing(true) in one test would carry over into
        // the next.
        Engine::Vibrator::ResetToDefaults();
        // The sound is logged by its enumeration number: a button left at its authored default
        // gives "sound 1 play", while Tap gives "sound 2 loud".
        manager->SoundHasTriggered += [this](UiSoundManager::ButtonSound sound, const std::string& id) {
            log.push_back("sound " + std::to_string(static_cast<int>(sound)) + " " + id);
        };
        manager->notificationManager()->Listen<UiButtonNotification>(&listener, [this](UiButtonNotification& notification) {
            log.push_back("notification " + notification.Data->identifier);
        });
    }
    void TearDown() override { Engine::Vibrator::ResetToDefaults(); }

    // The first call initialises the asset after authoring its node; later calls add their nodes
    // to the asset that is already running. Tests that need settings in place before
    // initialisation, or no initialisation at all, call Author themselves.
    Engine::Ref<UiDataStorageNodeButton> Button(const std::string& identifier) {
        const Engine::Ref<UiDataStorageNodeButton> button = asset->Author<UiDataStorageNodeButton>(identifier);
        if (asset->Manager()) return button;
        asset->Initialise(manager);
        return button;
    }
    /// Subscribes a logging handler to each of the three press events.
    void SubscribeAll(UiDataStorageNodeButton& button) {
        // Each handler writes different text, and the with-data one also tells a null pointer from
        // a real one, so a missing, repeated or misplaced event shows in the log.
        button.pressedAction += [this] { log.push_back("pressed"); };
        button.pressedActionShared += [this](const Engine::Ref<UiDataStorageNodeButton>& node) { log.push_back("shared " + node->identifier); };
        button.pressedActionWithData += [this](UiDataStorageNodeButton::PointerData data) {
            log.push_back(data == nullptr ? "with data null" : "with data");
        };
    }

    // Holds what the nodes raised, while the recorder below holds what was written to the engine's
    // log.
    Strings log;
    TestSupport::RecordingLogHandler recorded;
};

// With nobody subscribed the press falls back to the notification, which comes after the sound.
TEST_F(ButtonTest, APressWithoutSubscribersSendsTheNotification) {
    const auto button = Button("play");
    button->OnPressed(nullptr);
    EXPECT_EQ(log, (Strings{"sound 1 play", "notification play"}));
}

TEST_F(ButtonTest, APressRaisesItsEventsInOrderAndNoNotification) {
    const auto button = Button("play");
    SubscribeAll(*button);
    const Engine::UI::PointerEventData data;
    button->OnPressed(&data);
    EXPECT_EQ(log, (Strings{"sound 1 play", "pressed", "shared play", "with data"}));

    log.clear();
    // Buttons are single touch unless told otherwise, so a second press in the same frame would do
    // nothing.
    NextFrame();
    // Removes all three kinds of press subscriber. Had the old with-data handler survived, "with
    // data null" would appear twice below.
    button->ClearPressedActionList();
    button->pressedActionWithData += [this](UiDataStorageNodeButton::PointerData data) { log.push_back(data == nullptr ? "with data null" : "with data"); };
    button->OnPressed(nullptr);
    EXPECT_EQ(log, (Strings{"sound 1 play", "with data null"})) << "a back-key press; the with-data subscriber alone keeps the notification back";
}

TEST_F(ButtonTest, OnlyTheFirstSingleTouchPressOfAFrameCounts) {
    const auto first = Button("first");
    const auto second = Button("second");
    const auto free = Button("free");
    // The other two buttons keep the default, which is single touch.
    free->singleTouch = false;
    // The second button has subscribers so that any event it raised would be seen; its press must
    // not even play the sound.
    SubscribeAll(*second);
    first->OnPressed(nullptr);
    second->OnPressed(nullptr);
    EXPECT_EQ(log, (Strings{"sound 1 first", "notification first"})) << "the second does nothing at all";

    log.clear();
    // The first button has already used this frame's single touch, yet both of these presses
    // count: a button without the setting neither obeys the claim nor is limited to one press.
    free->OnPressed(nullptr);
    free->OnPressed(nullptr);
    EXPECT_EQ(log, (Strings{"sound 1 free", "notification free", "sound 1 free", "notification free"})) << "without single touch";

    log.clear();
    NextFrame();
    second->OnPressed(nullptr);
    EXPECT_EQ(log, (Strings{"sound 1 second", "pressed", "shared second", "with data null"})) << "a new frame";
}

// One row per haptic mode. The name becomes part of the test's name, so it must be unique and hold
// only characters that GoogleTest accepts there.
struct HapticRow {
    const char* name;
    UiDataStorageNodeButton::HapticMode mode;
    std::vector<Call> calls;
};

class ButtonHaptics : public ButtonTest, public ::testing::WithParamInterface<HapticRow> {};

TEST_P(ButtonHaptics, APressPlaysItsVibration) {
    const auto button = Button("buzz");
    button->hapticMode = GetParam().mode;
    button->OnPressed(nullptr);
    // The whole list is compared, so an extra vibration fails as well as a missing one, and mode
    // None must leave the list empty.
    EXPECT_EQ(Engine::Vibrator::Calls(), GetParam().calls);
}

using Mode = UiDataStorageNodeButton::HapticMode;
// In each of the three pattern rows the second and third numbers add up to 200: 15 + 185, 25 + 175
// and 35 + 165. A changed second number needs its neighbour changed too if that is to hold.
INSTANTIATE_TEST_SUITE_P(Button, ButtonHaptics,
                         ::testing::Values(HapticRow{"None", Mode::None, {}},
                                           HapticRow{"Selection", Mode::Selection, {{Call::Kind::OneShot, {10}, -1}}},
                                           HapticRow{"LightImpact", Mode::LightImpact, {{Call::Kind::OneShot, {15}, -1}}},
                                           HapticRow{"MediumImpact", Mode::MediumImpact, {{Call::Kind::OneShot, {20}, -1}}},
                                           HapticRow{"HeavyImpact", Mode::HeavyImpact, {{Call::Kind::OneShot, {25}, -1}}},
                                           HapticRow{"Success", Mode::SuccessNotification, {{Call::Kind::Pattern, {0, 15, 185, 15}, -1}}},
                                           HapticRow{"Warning", Mode::WarningNotification, {{Call::Kind::Pattern, {0, 25, 175, 25}, -1}}},
                                           HapticRow{"Error", Mode::ErrorNotification, {{Call::Kind::Pattern, {0, 35, 165, 35}, -1}}}),
                         [](const ::testing::TestParamInfo<HapticRow>& info) { return std::string(info.param.name); });

TEST_F(ButtonTest, APressWithoutFeedbackStillRaisesItsEventsAndTheSoundNodeIsRequested) {
    const auto quiet = Button("quiet");
    // With the sound None the sound event is not raised at all, so the log starts with the
    // subscriber's own line.
    quiet->pressedSound = UiSoundManager::ButtonSound::None;
    quiet->pressedAction += [this] { log.push_back("pressed"); };
    quiet->OnPressed(nullptr);
    EXPECT_EQ(log, (Strings{"pressed"}));
    EXPECT_TRUE(Engine::Vibrator::Calls().empty());

    // The quiet button's press used this frame's single touch; without a new frame the loud
    // button's press would be dropped.
    NextFrame();
    log.clear();
    const auto loud = Button("loud");
    const auto clip = asset->Author<Kestrune::Ui::UiDataStorageNodeAudioClip>("clip");
    clip->audioClipProperties.clipName = "Click";
    loud->yesAudio = clip;
    loud->pressedSound = UiSoundManager::ButtonSound::Tap;
    // The same listener object already listens for button notifications. Both registrations stay
    // in force, as the expected log holds a line from each.
    manager->notificationManager()->Listen<Kestrune::AudioManagement::NotificationPlayAudioClip>(
        &listener, [this](Kestrune::AudioManagement::NotificationPlayAudioClip& request) {
            // The extra words appear only for a request with a parent or a delay, so the plain
            // "clip Click" expected below also proves that neither was given.
            log.push_back("clip " + request.properties->clipName + (request.parent ? " parented" : "") + (request.delay != 0.0f ? " delayed" : ""));
        });
    loud->OnPressed(nullptr);
    // The order is fixed: first the request for the node's own clip, then the manager's sound
    // event, then the notification, as the button has no press subscriber.
    EXPECT_EQ(log, (Strings{"clip Click", "sound 2 loud", "notification loud"}));
}

TEST_F(ButtonTest, AFailingSubscriberIsLoggedAndEndsOnlyThatPress) {
    const auto button = Button("fail");
    // The handler captures the flag by reference, so the same subscriber can break on the first
    // press and work on the second.
    bool failing = true;
    button->pressedAction += [&failing, this] {
        // Logged before the throw, so the log shows that the handler ran and was not skipped.
        log.push_back("pressed");
        if (failing) throw Engine::InvalidOperationException("the handler broke");
    };
    button->pressedActionShared += [this](const Engine::Ref<UiDataStorageNodeButton>&) { log.push_back("shared"); };
    const auto installed = recorded.Install();
    button->OnPressed(nullptr);
    EXPECT_EQ(log, (Strings{"sound 1 fail", "pressed"})) << "no shared event and no notification after the failure";
    // The entry gives the exception's type name and then its message. OnPressed itself lets
    // nothing out, or the test would end at the press.
    EXPECT_EQ(recorded.Texts(), (Strings{"InvalidOperationException: the handler broke"}));

    log.clear();
    failing = false;
    NextFrame();
    button->OnPressed(nullptr);
    EXPECT_EQ(log, (Strings{"sound 1 fail", "pressed", "shared"}));
    // Still the one entry from the first press: the second press logged no failure.
    EXPECT_EQ(recorded.Count(), 1u);
}

// Feedback failures are treated differently from a subscriber's: vibration and sound both break
// here, each is logged, and the press still raises its event.
TEST_F(ButtonTest, FailingFeedbackIsLoggedAndThePressGoesOn) {
    const auto button = Button("buzz");
    button->hapticMode = Mode::Selection;
    button->pressedAction += [this] { log.push_back("pressed"); };
    // The fixture subscribed its own sound handler earlier. That one runs first, which is why
    // "sound 1 buzz" is in the log although this handler throws.
    manager->SoundHasTriggered += [](UiSoundManager::ButtonSound, const std::string&) { throw std::runtime_error("no speaker"); };
    Engine::Vibrator::SetFailing(true);
    const auto installed = recorded.Install();
    button->OnPressed(nullptr);
    EXPECT_EQ(log, (Strings{"sound 1 buzz", "pressed"}));
    // An assertion rather than an expectation, because the lines below index into the entries.
    // Their order shows that the vibration is tried before the sound.
    ASSERT_EQ(recorded.Count(), 2u);
    EXPECT_EQ(recorded.Entries()[0].type, Engine::LogType::Exception) << "the vibrator";
    EXPECT_EQ(recorded.Texts()[1], "std::runtime_error: no speaker");
}

TEST_F(ButtonTest, APressOnANodeOfAnUninitialisedAssetRaisesItsEventsAndNamesTheMissingManager) {
    // The node is authored directly because the Button helper would initialise the asset and so
    // give the node a manager.
    const auto subscribed = asset->Author<UiDataStorageNodeButton>("orphan");
    SubscribeAll(*subscribed);
    const auto installed = recorded.Install();
    subscribed->OnPressed(nullptr);
    // Pressed twice in one frame on purpose. Without a manager the second press is not held back,
    // although the button is single touch.
    subscribed->OnPressed(nullptr);
    EXPECT_EQ(log, (Strings{"pressed", "shared orphan", "with data null", "pressed", "shared orphan", "with data null"}))
        << "no sound, and no frame's single touch to claim";
    EXPECT_EQ(recorded.Count(), 0u);

    const auto bare = asset->Author<UiDataStorageNodeButton>("bare");
    // Nobody is subscribed, so the press needs the manager for its notification. The missing
    // manager is logged as an error that names the node, and nothing is thrown.
    bare->OnPressed(nullptr);
    EXPECT_EQ(recorded.Texts(), (Strings{"Error: The node 'bare' has no UI manager: its asset is not initialised, so its press notification is not sent"}));
}

TEST_F(ButtonTest, DownUpAndHeldRaiseTheirOwnEventsAndClearingKeepsTheWithDataOnes) {
    const auto button = Button("hold");
    button->pressedDownAction += [this] { log.push_back("down"); };
    button->pressedDownActionWithData += [this](UiDataStorageNodeButton::PointerData) { log.push_back("down with data"); };
    button->pressedUpAction += [this] { log.push_back("up"); };
    button->pressedUpActionWithData += [this](UiDataStorageNodeButton::PointerData) { log.push_back("up with data"); };
    button->heldAction += [this] { log.push_back("held"); };
    SubscribeAll(*button);
    const Engine::UI::PointerEventData data;
    // A null pointer skips the with-data subscribers of down and up, so this call logs only "down"
    // and the next logs "down" and "down with data". OnPressed differs: it raises its with-data
    // event with null too.
    button->OnPressedDown(nullptr);
    button->OnPressedDown(&data);
    button->OnHeld();
    button->OnPressedUp(nullptr);
    button->OnPressedUp(&data);
    EXPECT_EQ(log, (Strings{"down", "down", "down with data", "held", "up", "up", "up with data"}));

    log.clear();
    // The with-data subscribers of down and up survive this call. Those of the press do not, so
    // the press at the end finds no subscriber and sends the notification again.
    button->ClearAllActions();
    button->OnPressedDown(&data);
    button->OnHeld();
    button->OnPressedUp(&data);
    button->OnPressed(&data);
    EXPECT_EQ(log, (Strings{"down with data", "up with data", "sound 1 hold", "notification hold"}));
}

TEST_F(ButtonTest, TheClickAnimationPlaysWhenAssignedAndNotNone) {
    const auto button = Button("animated");
    const auto shared = asset->Author<Kestrune::Ui::UiDataStorageNodeButtonAnimationValue>("sharedAnimation");
    EXPECT_FALSE(button->UseClickAnimation()) << "unassigned";
    button->animation.referenceValue = shared;
    shared->value = UiDataStorageNodeButton::Animation::LightClick;
    EXPECT_TRUE(button->UseClickAnimation()) << "through the shared node";
    // The button's own current value wins over the shared node, which still holds LightClick. None
    // then counts as no animation even though a value is assigned.
    button->animation.SetValue(UiDataStorageNodeButton::Animation::None);
    EXPECT_FALSE(button->UseClickAnimation());
}

TEST_F(ButtonTest, ASwitchFlipsOnEveryPressAndStartsInItsDefaultState) {
    const auto toggle = asset->Author<Kestrune::Ui::UiDataStorageNodeSwitch>("switch");
    // Set before initialisation, because that is when the switch takes its state from it.
    toggle->defaultState = true;
    asset->Initialise(manager);
    EXPECT_TRUE(toggle->state.Value());
    toggle->toggledAction += [this] { log.push_back("toggled"); };
    toggle->toggledActionShared += [this](const Engine::Ref<Kestrune::Ui::UiDataStorageNodeSwitch>& node) { log.push_back("shared " + node->identifier); };
    toggle->toggledActionWithData += [this](Kestrune::Ui::UiDataStorageNodeSwitch::PointerData) { log.push_back("with data"); };
    toggle->OnPressed(nullptr);
    EXPECT_FALSE(toggle->state.Value());
    // Pressed again without a new frame: a switch does not share the button's limit of one press
    // per frame.
    toggle->OnPressed(nullptr);
    EXPECT_TRUE(toggle->state.Value());
    EXPECT_EQ(log, (Strings{"toggled", "shared switch", "with data", "toggled", "shared switch", "with data"}));
    // The third press leaves the switch off, the opposite of its default. Without it the check
    // after the restart would pass even if nothing were reset.
    toggle->OnPressed(nullptr);
    asset->Shutdown();
    asset->Initialise(manager);
    EXPECT_TRUE(toggle->state.Value()) << "reset at initialisation";
}

TEST_F(ButtonTest, AToggleChangeNotifiesOnlyWithoutASubscriber) {
    const auto toggle = asset->Author<Kestrune::Ui::UiDataStorageNodeToggle>("tick");
    asset->Initialise(manager);
    manager->notificationManager()->Listen<Kestrune::Ui::UiToggleNotification>(&listener, [this](Kestrune::Ui::UiToggleNotification& notification) {
        log.push_back("notification " + notification.Data->identifier + (notification.Ticked ? " on" : " off"));
    });
    // With no subscriber the change goes out as a notification carrying the new value, and the
    // node's own ticked value is updated as well.
    toggle->OnTickedChanged(true);
    EXPECT_EQ(log, (Strings{"notification tick on"}));
    EXPECT_TRUE(toggle->ticked.Value());
    log.clear();
    // From here on the subscriber takes the place of the notification, while the ticked value
    // still follows each change.
    toggle->tickedAction += [this](bool ticked) { log.push_back(ticked ? "ticked" : "unticked"); };
    toggle->OnTickedChanged(false);
    EXPECT_EQ(log, (Strings{"unticked"}));
    EXPECT_FALSE(toggle->ticked.Value());
}

TEST_F(ButtonTest, SliderDraggableAndAntiButtonPassTheirCallsOn) {
    const auto slider = asset->Author<Kestrune::Ui::UiDataStorageNodeSlider>("slider");
    const auto draggable = asset->Author<Kestrune::Ui::UiDataStorageNodeDraggableButton>("drag");
    const auto outside = asset->Author<Kestrune::Ui::UiDataStorageNodeAntiButton>("outside");
    // std::to_string writes a float with six decimals, so 0.25 is logged as "0.250000".
    slider->valueChangedAction += [this](float value) { log.push_back("slid " + std::to_string(value)); };
    draggable->dragAction += [this](UiDataStorageNodeButton::PointerData) { log.push_back("dragged"); };
    outside->pressedDownAction += [this] { log.push_back("outside down"); };
    outside->pressedUpAction += [this] { log.push_back("outside up"); };
    slider->OnSliderChanged(0.25f);
    EXPECT_EQ(slider->value.Value(), 0.25f);
    const Engine::UI::PointerEventData data;
    draggable->OnDrag(&data);
    outside->OnPressedDown();
    outside->OnPressedUp();
    // The call after this one must log nothing, so "outside down" stands only once in the expected
    // log.
    outside->ClearAllActions();
    outside->OnPressedDown();
    EXPECT_EQ(log, (Strings{"slid 0.250000", "dragged", "outside down", "outside up"}));
}

// A row plays its steps on the node's value in order, then compares the final state and how often
// a state was set on the way.
struct EnableRow {
    const char* name;
    std::vector<int> steps; // 1 set true, 0 set false, -1 unset
    const char* state;
    int stateSets;
};

class EnableFollows : public RunningUiManagerTest, public ::testing::WithParamInterface<EnableRow> {};

TEST_P(EnableFollows, ItsValue) {
    const auto enable = asset->Author<Kestrune::Ui::UiDataStorageNodeEnable>("enable");
    asset->Initialise(manager);
    int sets = 0;
    // Subscribed after initialisation, so states set while the asset starts are not counted and
    // the untouched row expects 0.
    enable->stateSetAction += [&sets] { ++sets; };
    for (const int step : GetParam().steps) {
        if (step < 0)
            enable->enabledSelf.Unset();
        else
            enable->enabledSelf.SetValue(step == 1);
    }
    EXPECT_EQ(enable->CurrentStateString(), GetParam().state);
    EXPECT_EQ(sets, GetParam().stateSets);
}

// The counts match one state set for each changed, set and unset event of the value. A first true
// is changed and set, giving 2; unsetting it is changed and unset, giving 4 in all. A first false
// equals the default, so only set is raised, giving 1, and repeating it adds nothing.
INSTANTIATE_TEST_SUITE_P(Enable, EnableFollows,
                         ::testing::Values(EnableRow{"Untouched", {}, "Default", 0}, EnableRow{"FirstFalse", {0}, "Disabled", 1},
                                           EnableRow{"FirstTrue", {1}, "Enabled", 2}, EnableRow{"TrueThenFalse", {1, 0}, "Disabled", 3},
                                           EnableRow{"SameValueAgain", {0, 0}, "Disabled", 1}, EnableRow{"SetThenUnset", {1, -1}, "Default", 4},
                                           EnableRow{"UnsetThenSetAgain", {0, -1, 0}, "Disabled", 3}),
                         [](const ::testing::TestParamInfo<EnableRow>& info) { return std::string(info.param.name); });

TEST_F(RunningUiManagerTest, AShutDownEnableNodeNoLongerFollowsItsValue) {
    const auto enable = asset->Author<Kestrune::Ui::UiDataStorageNodeEnable>("enable");
    asset->Initialise(manager);
    asset->Shutdown();
    // The value itself can still be assigned after Shutdown, but the node no longer turns it into
    // a state.
    enable->enabledSelf.SetValue(true);
    EXPECT_EQ(enable->CurrentStateString(), "Default");
}

} // namespace
