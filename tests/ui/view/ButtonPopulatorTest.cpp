// The button populator: pointer input recorded during the frame and handed to the node after it
// (tap, swipe filter, hold), presses that end without their release (a second finger, the button
// no longer interactable, the populator disabled), the back key, the interactable looks and drags.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/animation/clips/Animation.h"
#include "engine/input/Input.h"
#include "engine/object/DataObject.h"
#include "engine/object/SceneObject.h"
#include "engine/platform/Screen.h"
#include "engine/render/Material.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Time.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/GraphicRaycaster.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/sprites/Image.h"
#include "framework/core/enginewrapper/EngineBehaviour.h"
#include "framework/core/execution/UpdateType.h"
#include "support/RecordingLogHandler.h"
#include "support/TestEngine.h"
#include "ui/UiTestRegistry.h"
#include "ui/data/UiDataStorageNodeDraggableButton.h"
#include "ui/view/UiButtonDraggablePopulator.h"
#include "ui/view/UiButtonPopulator.h"
#include "ui/widgets/StandaloneInputModuleExtended.h"

namespace ButtonPopulatorTesting {

/// Records, in the regular per-frame pass, what the watched node has been handed so far.
class FrameProbe : public Kestrune::EngineWrapper::EngineBehaviour {
    ENGINE_COMPONENT(FrameProbe, Kestrune::EngineWrapper::EngineBehaviour)

public:
    // This and the watched populator have to be set before the probe is registered, since OnUpdate
    // reads them without a check.
    const std::vector<std::string>* log = nullptr;
    Engine::Ref<Kestrune::Ui::UiButtonPopulator> watched;
    std::vector<std::size_t> handedDuringUpdate;
    std::vector<std::size_t> queuedDuringUpdate;

    Kestrune::Execution::UpdateState OnUpdate() override {
        // Sizes are noted on each pass, so back() is the state in the middle of the latest frame,
        // which a test cannot see from outside Step.
        handedDuringUpdate.push_back(log->size());
        queuedDuringUpdate.push_back(watched->ClickStates().size());
        return Kestrune::Execution::UpdateState::Updating;
    }

private:
    static void Reflect(Engine::TypeBuilder<FrameProbe>& builder) { static_cast<void>(builder); }
};

} // namespace ButtonPopulatorTesting

namespace {

using Engine::Input;
using Engine::Ref;
using Engine::Vector2;
using Kestrune::Ui::UiButtonDraggablePopulator;
using Kestrune::Ui::UiButtonPopulator;
using Kestrune::Ui::UiDataStorageNodeButton;
using Kestrune::Ui::UiDataStorageNodeDraggableButton;
using Kestrune::Ui::UiInteractablePopulator;
using Strings = std::vector<std::string>;

void AddTypes(Engine::Registry& registry) { registry.Class<ButtonPopulatorTesting::FrameProbe>(); }

class ButtonPopulatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Fixes the pixel space: the fixture's centre (540, 960) is the middle of this screen, and
        // touches and buttons are placed in the same coordinates.
        Engine::Screen::SetResolution(1080, 1920);
        canvas = Engine::SceneObject::Create("Canvas")->AddComponent<Engine::UI::Canvas>();
        canvas->sceneObject()->AddComponent<Engine::UI::GraphicRaycaster>();
        const Ref<Engine::SceneObject> system = Engine::SceneObject::Create("EventSystem");
        system->AddComponent<Engine::UI::EventSystem>();
        system->AddComponent<Kestrune::Ui::StandaloneInputModuleExtended>();
        Engine::UI::Canvas::ForceUpdateCanvases();
    }
    // The hold test stops scaled time. The scale is set through a static call, so it is put back
    // here, which happens even when an assertion ends the test early.
    void TearDown() override { Engine::Time::SetTimeScale(1.0f); }

    /// A node that logs what it is handed: "down", "up", "pressed", "held", with "*" when the call
    /// carried pointer data.
    template <typename TNode = UiDataStorageNodeButton>
    Ref<TNode> MakeNode(Strings& into) {
        // The handlers hold a reference to the caller's list, so that list has to outlive the last
        // call on the node; the tests declare it first.
        const Ref<TNode> node = Engine::DataObject::CreateInstance<TNode>();
        node->singleTouch = false;
        node->pressedDownAction += [&into] { into.push_back("down"); };
        node->pressedUpAction += [&into] { into.push_back("up"); };
        // The press is logged from the call with data alone, and a null pointer there, as with the
        // back key, gives the plain word.
        node->pressedActionWithData += [&into](UiDataStorageNodeButton::PointerData data) { into.push_back(data ? "pressed*" : "pressed"); };
        node->heldAction += [&into] { into.push_back("held"); };
        // The star is added to the latest entry, so it relies on the node raising the plain action
        // just before the one with data. In the other order the star would land on an older entry,
        // or back() would be called on an empty list.
        node->pressedDownActionWithData += [&into](UiDataStorageNodeButton::PointerData) { into.back() += "*"; };
        node->pressedUpActionWithData += [&into](UiDataStorageNodeButton::PointerData) { into.back() += "*"; };
        return node;
    }

    /// A 200 x 200 button centred at `centre`, its populator bound to `node` (started next frame).
    template <typename TPopulator = UiButtonPopulator>
    Ref<TPopulator> MakeButton(const std::string& name, Vector2 centre, const Ref<UiDataStorageNodeButton>& node,
                               const std::function<void(TPopulator&)>& author = {}) {
        const Ref<Engine::SceneObject> object = Engine::SceneObject::Create(name);
        object->SetActive(false);
        const Ref<Engine::UI::RectTransform> rect = object->AddComponent<Engine::UI::RectTransform>();
        rect->SetParent(canvas->rectTransform(), false);
        rect->SetAnchorMin(Vector2(0.5f, 0.5f));
        rect->SetAnchorMax(Vector2(0.5f, 0.5f));
        rect->SetSizeDelta(Vector2(200, 200));
        rect->SetPosition(Engine::Vector3(centre.x, centre.y, 0.0f));
        const Ref<Engine::UI::Image> image = object->AddComponent<Engine::UI::Image>();
        const Ref<Engine::UI::Button> button = object->AddComponent<Engine::UI::Button>();
        button->SetTargetGraphic(image);
        const Ref<TPopulator> populator = object->AddComponent<TPopulator>();
        populator->button = button;
        populator->buttonData = node;
        // The test's changes come last, when button and buttonData are already set, so they can
        // use both; they still take effect before set-up.
        if (author) author(*populator);
        object->SetActive(true);
        return populator;
    }

    static void Frame() { Engine::Application::Step(0.02); }
    static void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }
    /// A finger down at `at` and lifted `framesHeld` frames later.
    static void Tap(Vector2 at, int framesHeld = 1) {
        // With 1 frame held, the press is handled in one Step and the release with its click in
        // the next: two frames in all.
        Input::BeginTouch(0, at);
        Frames(framesHeld);
        Input::EndTouch(0);
        Frame();
    }

    Engine::Registry::Scope scope{UiTesting::RegistryWith<AddTypes>()};
    Engine::TestEngine engine;
    // The nodes stand alone, without a UI manager to play their press sounds: keep that quiet.
    TestSupport::RecordingLogHandler quiet;
    // Declared after the handler it installs, so it is destroyed first and the handler outlives
    // its installation.
    TestSupport::RecordingLogHandler::Installation installed = quiet.Install();
    Ref<Engine::UI::Canvas> canvas;
    const Vector2 centre{540, 960};
};

TEST_F(ButtonPopulatorTest, InputIsRecordedInTheFrameAndHandedOverAfterIt) {
    Strings log;
    const Ref<UiButtonPopulator> populator = MakeButton("Button", centre, MakeNode(log));
    const Ref<ButtonPopulatorTesting::FrameProbe> probe = Engine::SceneObject::Create("Probe")->AddComponent<ButtonPopulatorTesting::FrameProbe>();
    probe->log = &log;
    probe->watched = populator;
    probe->RegisterForUpdate(Kestrune::Execution::UpdateType::Update);
    Frame();
    ASSERT_TRUE(populator->WasSetup());

    Input::BeginTouch(0, centre);
    Frame();
    // back() is the count from inside that Step: the press was queued by then, but the log was
    // still empty. After the Step the queue is empty and the node has the press.
    EXPECT_EQ(probe->queuedDuringUpdate.back(), 1u) << "the press is queued during the frame";
    EXPECT_EQ(probe->handedDuringUpdate.back(), 0u) << "and not yet handed to the node";
    EXPECT_EQ(log, Strings{"down*"});
    EXPECT_TRUE(populator->ClickStates().empty());
    Input::EndTouch(0);
    Frame();
    EXPECT_EQ(log, (Strings{"down*", "up*", "pressed*"}));

    // Down, up and click within one frame are handed over in that frame, in order, all with the
    // event data recorded last.
    log.clear();
    std::vector<Vector2> positions;
    // This handler joins only for the second half. One entry means one press, and its position is
    // that of the last event.
    populator->buttonData->pressedActionWithData += [&positions](UiDataStorageNodeButton::PointerData data) { positions.push_back(data->position); };
    Engine::UI::PointerEventData down;
    down.position = centre;
    Engine::UI::PointerEventData up = down;
    up.position = centre + Vector2(3, 0);
    // Called directly, without the input module, so all three fall between two frames and stay
    // queued until the next Step.
    populator->OnPointerDown(down);
    populator->OnPointerUp(up);
    populator->OnPointerClick(up);
    EXPECT_TRUE(log.empty());
    Frame();
    EXPECT_EQ(log, (Strings{"down*", "up*", "pressed*"}));
    EXPECT_EQ(positions, std::vector<Vector2>{up.position});
}

TEST_F(ButtonPopulatorTest, TheSwipeFilterDropsFastMovesOnly) {
    struct Row {
        const char* what;
        int framesBeforeMove;
        float distance;
        bool filter;
        Strings expected;
    };
    // The filter needs both distance and speed to drop a press: 50 pixels within a frame or two is
    // dropped, while 50 pixels after 0.3 s or 5 pixels at once is kept. Only the press is lost;
    // down and up still arrive, so the node is not left pressed.
    const std::vector<Row> rows = {
        {"fast swipe", 1, 50.0f, true, {"down*", "up*"}},
        {"slow swipe (0.3 s)", 15, 50.0f, true, {"down*", "up*", "pressed*"}},
        {"short move", 1, 5.0f, true, {"down*", "up*", "pressed*"}},
        {"fast swipe without the filter", 1, 50.0f, false, {"down*", "up*", "pressed*"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Strings log;
        const Ref<UiButtonPopulator> populator =
            MakeButton<UiButtonPopulator>(row.what, centre, MakeNode(log), [&](UiButtonPopulator& p) { p.preventAccidentalSwipeTouch = row.filter; });
        Frame();
        Input::BeginTouch(0, centre);
        Frames(row.framesBeforeMove);
        // 50 pixels stay inside the button, whose half width is 100, so the finger still lifts
        // over it and a missing press is the filter's doing.
        Input::MoveTouch(0, centre + Vector2(row.distance, 0.0f));
        Frame();
        Input::EndTouch(0);
        Frame();
        EXPECT_EQ(log, row.expected);
        // The next row's button takes the same place, so this one has to go first.
        Engine::Object::DestroyImmediate(populator->sceneObject());
    }
}

TEST_F(ButtonPopulatorTest, AHoldIsReportedOnceOnUiTimeAndSuppressesTheClick) {
    Strings log;
    const Ref<UiButtonPopulator> populator = MakeButton<UiButtonPopulator>("Button", centre, MakeNode(log), [](UiButtonPopulator& p) { p.holdDownDuration = 1.0f; });
    Frame();
    // Scaled game time stands still: the hold still runs on UI time.
    Engine::Time::SetTimeScale(0.0f);
    Input::BeginTouch(0, centre);
    // 48 frames are 0.96 s, just short of the 1 s hold; the next 4 reach 1.04 s.
    Frames(48);
    EXPECT_EQ(log, Strings{"down*"});
    Frames(4);
    EXPECT_EQ(log, (Strings{"down*", "held"}));
    // 60 more bring the press to 2.24 s, past a second full duration, so a hold that repeated
    // would show up.
    Frames(60);
    Input::EndTouch(0);
    Frame();
    EXPECT_EQ(log, (Strings{"down*", "held", "up*"})) << "one hold, and no press after it";

    // The next short tap presses as usual.
    log.clear();
    Tap(centre);
    EXPECT_EQ(log, (Strings{"down*", "up*", "pressed*"}));

    // With the node's hold duration 0 nothing is ever held.
    populator->buttonData->holdDuration.SetValue(0.0f);
    log.clear();
    // 80 frames are 1.6 s, beyond the 1 s set on the populator: the node's value overrides it, and
    // a long press ends as a normal one.
    Tap(centre, 80);
    EXPECT_EQ(log, (Strings{"down*", "up*", "pressed*"}));
}

TEST_F(ButtonPopulatorTest, APressEndedWithoutItsReleaseHandsOverTheUpAndNeverHolds) {
    struct Row {
        const char* what;
        std::function<void(UiButtonPopulator&)> cancel;
        std::function<void(UiButtonPopulator&)> restore;
        bool multiTouch;
    };
    // Each row ends the press in its own way and then undoes the cause while finger 0 is still
    // down. The second finger lands at (100, 100), outside the button, which spans 440 to 640 by
    // 860 to 1060, so it does not press it.
    const std::vector<Row> rows = {
        {"second finger", [](UiButtonPopulator&) { Input::BeginTouch(1, Vector2(100, 100)); },
         [](UiButtonPopulator&) { Input::EndTouch(1); }, true},
        {"no longer interactable", [](UiButtonPopulator& p) { p.buttonData->pressEnabled.SetValue(false); },
         [](UiButtonPopulator& p) { p.buttonData->pressEnabled.SetValue(true); }, false},
        {"disabled", [](UiButtonPopulator& p) { p.SetEnabled(false); }, [](UiButtonPopulator& p) { p.SetEnabled(true); }, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Strings log;
        const Ref<UiButtonPopulator> populator = MakeButton<UiButtonPopulator>(row.what, centre, MakeNode(log), [&](UiButtonPopulator& p) {
            p.holdDownDuration = 0.5f;
            p.multiTouchCancelsButtonInteraction = row.multiTouch;
        });
        Frame();
        Input::BeginTouch(0, centre);
        Frame();
        row.cancel(*populator);
        Frame();
        // No release event exists yet, so the up carries no data and has no star. PressTimed shows
        // that the hold timer stopped with it.
        EXPECT_EQ(log, (Strings{"down*", "up"})) << "the release is handed over, without pointer data";
        EXPECT_FALSE(populator->PressTimed());
        row.restore(*populator);
        // 40 frames are 0.8 s against a hold of 0.5 s, so a timer that restarted with the restore
        // would report.
        Frames(40); // past the hold duration: no phantom hold
        // Finger 0 lifts over a button that works again. The press it belongs to is already
        // closed, so a second up or a press here would be an extra one for the node.
        Input::EndTouch(0);
        Frames(2);
        EXPECT_EQ(log, (Strings{"down*", "up"})) << "the late release and its click are dropped";

        log.clear();
        Tap(centre);
        EXPECT_EQ(log, (Strings{"down*", "up*", "pressed*"})) << "the next press works";
        Engine::Object::DestroyImmediate(populator->sceneObject());
    }
}

TEST_F(ButtonPopulatorTest, ANonInteractableButtonDropsWhatItRecorded) {
    Strings log;
    const Ref<UiButtonPopulator> populator = MakeButton("Button", centre, MakeNode(log));
    populator->buttonData->pressEnabled.SetValue(false);
    Frame();
    EXPECT_FALSE(populator->button->interactable());
    Tap(centre);
    populator->buttonData->pressEnabled.SetValue(true);
    Frame();
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(populator->button->interactable());
    // Unassigned, the button's authored flag stays in force.
    populator->buttonData->pressEnabled.Unset();
    // While the node's value is unset, the authored flag applies: true, as the button was made. It
    // was read at set-up, so this later change is overwritten in the next frame.
    populator->button->SetInteractable(false);
    Frame();
    EXPECT_TRUE(populator->button->interactable()) << "the authored flag was captured at set-up";
}

TEST_F(ButtonPopulatorTest, TheBackKeyPressesOnlyAButtonOnTopAtItsCentreAndRaisesNothingElsewhere) {
    Strings backLog;
    Strings coverLog;
    const Ref<UiDataStorageNodeButton> backNode = MakeNode(backLog);
    backNode->backButtonMode = UiDataStorageNodeButton::BackButtonMode::BackOnly;
    const Ref<UiButtonPopulator> back = MakeButton("Back", centre, backNode);
    Frame();

    Tap(centre);
    EXPECT_TRUE(backLog.empty()) << "BackOnly hands no pointer input over";
    // The key has no pointer, so its entries carry no star. Key down gives the down; key up gives
    // the up and the press, as lifting a finger would.
    Input::PressKey(Engine::KeyCode::Escape);
    Frame();
    EXPECT_EQ(backLog, Strings{"down"});
    Input::ReleaseKey(Engine::KeyCode::Escape);
    Frame();
    EXPECT_EQ(backLog, (Strings{"down", "up", "pressed"}));

    // With Back, both work.
    backNode->backButtonMode = UiDataStorageNodeButton::BackButtonMode::Back;
    backLog.clear();
    Tap(centre);
    Input::PressKey(Engine::KeyCode::Escape);
    Frame();
    Input::ReleaseKey(Engine::KeyCode::Escape);
    Frame();
    EXPECT_EQ(backLog, (Strings{"down*", "up*", "pressed*", "down", "up", "pressed"}));

    // Covered by another button at its centre: the key does nothing, and the cover is not touched.
    const Ref<UiButtonPopulator> cover = MakeButton("Cover", centre, MakeNode(coverLog));
    // The cover is made last at the same place, so it lies on top of the back button's centre. The
    // frame sets it up before the key is pressed.
    Frame();
    backLog.clear();
    Input::PressKey(Engine::KeyCode::Escape);
    Frame();
    Input::ReleaseKey(Engine::KeyCode::Escape);
    Frame();
    EXPECT_TRUE(backLog.empty());
    EXPECT_TRUE(coverLog.empty());
    EXPECT_FALSE(back->Accessible());
    // Finding out what is on top must not press the button that is found, so nothing may have been
    // queued there.
    EXPECT_TRUE(cover->ClickStates().empty());
    EXPECT_TRUE(cover->Accessible());
}

TEST_F(ButtonPopulatorTest, TheLooksFollowTheFlagsAndTheInteractableState) {
    const Engine::Colour authored(0.5f, 0.5f, 0.5f, 1.0f);
    const Engine::Colour enabled(0.0f, 1.0f, 0.0f, 1.0f);
    const Engine::Colour disabled(1.0f, 0.0f, 0.0f, 1.0f);
    struct Row {
        const char* what;
        UiInteractablePopulator::ImageChangeFlags flags;
        bool allowImageChanges;
        bool colours;
        bool materials;
    };
    using Flags = UiInteractablePopulator::ImageChangeFlags;
    // The older flag alone, with flags of None, has to give both colours and materials; the colour
    // flag alone has to leave the material as authored.
    const std::vector<Row> rows = {
        {"none", Flags::None, false, false, false},
        {"colour only", Flags::Colour, false, true, false},
        {"older allow flag", Flags::None, true, true, true},
    };
    const Ref<Engine::Material> disabledMaterial = Engine::DataObject::CreateInstance<Engine::Material>();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Strings log;
        const Ref<UiDataStorageNodeButton> node = MakeNode(log);
        node->colour.SetValue(enabled);
        node->disabledColour.SetValue(disabled);
        node->disabledMaterial.SetValue(disabledMaterial);
        const Ref<UiButtonPopulator> populator = MakeButton<UiButtonPopulator>(row.what, centre, node, [&](UiButtonPopulator& p) {
            p.imageChangeFlags = row.flags;
            p.allowImageChanges = row.allowImageChanges;
            // The populator is filled by code here and not loaded, so the step that follows
            // loading is called by hand once both flag fields are set.
            p.OnAfterDeserialise();
            // The button's own transition could tint the graphic too; without it, a colour that
            // differs from the authored one comes from the populator.
            p.button->SetTransition(Engine::UI::Selectable::Transition::None);
            p.button->targetGraphic()->SetColor(authored);
        });
        const Ref<Engine::UI::Graphic> target = populator->button->targetGraphic();
        const Ref<Engine::Material> authoredMaterial = target->material();
        Frame();
        EXPECT_EQ(target->color(), row.colours ? enabled : authored);
        node->pressEnabled.SetValue(false);
        Frame();
        EXPECT_EQ(target->color(), row.colours ? disabled : authored);
        EXPECT_EQ(target->material(), row.materials ? disabledMaterial : authoredMaterial);
        Engine::Object::DestroyImmediate(populator->sceneObject());
    }
}

TEST_F(ButtonPopulatorTest, DragsAreHandedOverInTheFramePassWhileInteractable) {
    Strings log;
    std::vector<Vector2> drags;
    const Ref<UiDataStorageNodeDraggableButton> node = MakeNode<UiDataStorageNodeDraggableButton>(log);
    node->dragAction += [&drags](UiDataStorageNodeButton::PointerData data) { drags.push_back(data->position); };
    const Ref<UiButtonDraggablePopulator> populator = MakeButton<UiButtonDraggablePopulator>("Draggable", centre, node);
    Frame();
    Input::BeginTouch(0, centre);
    Frame();
    // 40 pixels stay inside the button but are enough to count as a drag.
    Input::MoveTouch(0, centre + Vector2(40, 0));
    Frame();
    EXPECT_FALSE(populator->WasDragged()) << "handed over in the frame pass";
    Frame();
    // The finger did not move in this second frame, so the count stays at one: a drag is handed
    // over once and not again while the finger rests.
    ASSERT_EQ(drags.size(), 1u) << "once per drag event";
    EXPECT_EQ(drags[0], centre + Vector2(40, 0));
    Input::EndTouch(0);
    Frame();
}

TEST_F(ButtonPopulatorTest, AClickAnimationPreparesItsComponentAtSetUp) {
    Strings log;
    const Ref<UiDataStorageNodeButton> node = MakeNode(log);
    node->animation.SetValue(UiDataStorageNodeButton::Animation::LightClick);
    // MakeButton adds no animation component, so the one found below was added by the populator at
    // set-up, with automatic play off so that it does not start by itself.
    const Ref<UiButtonPopulator> added = MakeButton("Added", centre, node);
    Frame();
    ASSERT_TRUE(added->animationBehaviour);
    EXPECT_FALSE(added->animationBehaviour->playAutomatically());
    EXPECT_EQ(added->animationMap.size(), 2u) << "one entry per kind, absent clips included";
    EXPECT_EQ(UiButtonPopulator::ClipPath(UiDataStorageNodeButton::Animation::LightClick), "Animation/animation_button_lightclick");

    // A component already on the object is reused, and a press plays the shipped light-click clip.
    const Ref<UiButtonPopulator> reused = MakeButton<UiButtonPopulator>("Reused", Vector2(200, 200), node, [](UiButtonPopulator& p) {
        p.sceneObject()->AddComponent<Engine::Animation>();
    });
    Frame();
    EXPECT_EQ(reused->GetComponents<Engine::Animation>().size(), 1u);
    EXPECT_EQ(reused->animationBehaviour, reused->GetComponent<Engine::Animation>());
    // Both buttons share the node and its log. The tap at (200, 200) is well away from the first
    // button, so the log holds a single press.
    Tap(Vector2(200, 200));
    EXPECT_EQ(reused->currentAnimation, UiDataStorageNodeButton::Animation::LightClick);
    EXPECT_TRUE(reused->animationBehaviour->isPlaying());
    EXPECT_EQ(log, (Strings{"down*", "up*", "pressed*"}));
}

} // namespace
