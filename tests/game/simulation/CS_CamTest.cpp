// The camera controller: its limits from the screen's aspect, the drag and its limits, touches that
// begin over the UI, the sweeps, and (in the committed game) the scripted moves that open the
// arrivals and bus sections. Also the billboard and the path-building aid beside it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/lang/Exception.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/platform/Screen.h"
#include "engine/runtime/Application.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/GraphicRaycaster.h"
#include "engine/ui/sprites/Image.h"
#include "engine/world/camera/Camera.h"
#include "engine/world/paths/SmoothPath.h"
#include "engine/world/physics/LayerMask.h"
#include "framework/core/savegame/SaveGameManager.h"
#include "game/simulation/AirportGameFixture.h"
#include "game/simulation/CS_Cam.h"
#include "game/simulation/CS_CamFacingBillboard.h"
#include "game/simulation/CS_Gamemanager.h"
#include "game/simulation/IdleGameManager.h"
#include "game/simulation/SplinePathConvertor.h"
#include "support/ExpectThrow.h"
#include "support/ParamName.h"
#include "support/TestEngine.h"

namespace {

using Engine::Input;
using Engine::Ref;
using Engine::Vector2;
using Engine::Vector3;

// Puts the camera controller, a billboard and a path builder into a test engine and checks where
// they leave their objects. Touches are set on Input and take effect when the next frame is
// stepped, so most drag tests alternate a touch call with a frame. The first suites use a lone
// camera whose limits depend on the screen's shape and the field of view. The airport suite loads
// the game scene, where the director and the controller work together. A frame lasts a thirtieth
// of a second.
void Frame() { Engine::Application::Step(1.0 / 30.0); }
void Frames(int count) {
    for (int i = 0; i < count; ++i) Frame();
}

/// A main camera with the controller on a portrait phone screen, started.
class CS_CamFixture : public ::testing::Test {
protected:
    Engine::TestEngine engine;
    Ref<Engine::Camera> camera;
    Ref<Game::CS_Cam> controller;

    void SetUp() override { MakeCamera(60.0f); }
    // The screen and the field of view are set before the frame that starts the controller, since
    // its limits are worked out from both. 1080 by 1920 gives the aspect of 0.5625 used in the
    // limit rows.
    void MakeCamera(float fieldOfView) {
        Engine::Screen::SetResolution(1080, 1920);
        const Ref<Engine::SceneObject> object = Engine::SceneObject::Create("Main Camera");
        object->SetTag(Engine::Camera::kMainCameraTag);
        camera = object->AddComponent<Engine::Camera>();
        camera->fieldOfView = fieldOfView;
        controller = object->AddComponent<Game::CS_Cam>();
        Frame();
    }
    float X() const { return controller->transform()->position().x; }
    void PutAt(float x) const { controller->transform()->SetPosition(Vector3(x, 0.0f, 0.0f)); }
    /// One finger down at `from`, then moved to each of `path` on the following frames, then lifted.
    static void Drag(Vector2 from, const std::vector<Vector2>& path) {
        Input::BeginTouch(0, from);
        Frame();
        for (const Vector2& to : path) {
            Input::MoveTouch(0, to);
            Frame();
        }
        Input::EndTouch(0);
        Frame();
    }
};

// ---- Limits ----

struct LimitRow {
    std::string name;
    float fieldOfView;
    // The section centres lie at fixed distances from the left limit, 11 and 74 units further
    // left: -17.31 - 11 = -28.31 and -17.31 - 74 = -91.31.
    float maxX, minX, midOfLeft, midOfBus;
};

class CS_CamLimits : public CS_CamFixture, public ::testing::WithParamInterface<LimitRow> {
protected:
    // Replaces the base SetUp instead of calling it, so only one main camera is made, with the
    // row's field of view.
    void SetUp() override { MakeCamera(GetParam().fieldOfView); }
};

TEST_P(CS_CamLimits, TheVisibleWidthNarrowsTheRangeAndMovesTheSectionCentres) {
    const LimitRow& row = GetParam();
    // Each limit gives way by half the visible width D. Between the rows D shrinks from 60.41 to
    // 38.08, by 22.33, and both limits move outwards by about 11.16.
    EXPECT_NEAR(controller->fMaxX, row.maxX, 0.01f);
    EXPECT_NEAR(controller->fMinX, row.minX, 0.01f);
    EXPECT_NEAR(controller->fMidOfLeft, row.midOfLeft, 0.01f);
    EXPECT_NEAR(controller->fMidOfBus, row.midOfBus, 0.01f);
    // The director's left edge for the bus side moves the left limit alone, by the same rule.
    controller->SetMin(-100.0f);
    EXPECT_EQ(controller->fMinDiffX, -100.0f);
    // The limit follows fMinDiffX one for one, so a shift of 79 means it stood at -21 before: -100
    // + 21 = -79. At field of view 60 the limit goes from -17.31 to -96.31.
    EXPECT_NEAR(controller->fMinX, row.minX - 79.0f, 0.01f);
    EXPECT_NEAR(controller->fMaxX, row.maxX, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Portrait, CS_CamLimits,
                         ::testing::Values(
                             // D = 2 x 93 x tan(30 deg) x 0.5625 = 60.41
                             LimitRow{"field of view 60", 60.0f, 30.81f, -17.31f, -28.31f, -91.31f},
                             // The committed camera's 40 degrees: D = 38.08
                             LimitRow{"field of view 40", 40.0f, 41.97f, -28.47f, -39.47f, -102.47f}),
                         TestSupport::RowName{});

// ---- The drag ----

TEST_F(CS_CamFixture, ADragOf300PixelsToTheRightMovesTheCameraTenUnitsLeft) {
    PutAt(0.0f);
    Input::BeginTouch(0, Vector2(300, 900));
    Frame();
    Input::MoveTouch(0, Vector2(450, 900));
    Frame();
    Input::MoveTouch(0, Vector2(600, 900));
    Frame();
    // Thirty pixels make one unit and the camera runs against the finger, so 300 pixels give 10
    // units to the left. The speed holds the last frame's share alone: 150 / 30 = 5, with the same
    // sign.
    EXPECT_NEAR(X(), -10.0f, 1e-4f);
    EXPECT_NEAR(controller->speed, -5.0f, 1e-4f);
}

struct EdgeRow {
    std::string name;
    float start;
    // A positive value drags the finger to the left, and so the camera to the right, because the
    // test subtracts it from the touch position.
    float dragPixels;
    bool right;
};

class CS_CamEdges : public CS_CamFixture, public ::testing::WithParamInterface<EdgeRow> {};

TEST_P(CS_CamEdges, ADragStopsFiveUnitsPastALimitAndTheCameraSpringsBackWhenReleased) {
    const EdgeRow& row = GetParam();
    const float limit = row.right ? controller->fMaxX : controller->fMinX;
    const float stop = row.right ? limit + Game::CS_Cam::c_fMaxBoundary : limit - Game::CS_Cam::c_fMaxBoundary;
    PutAt(row.start);
    Input::BeginTouch(0, Vector2(540, 900));
    Frame();
    // 900 pixels ask for 30 units, more than there is room for. From 20 the camera would reach 50,
    // but the right limit of 30.81 plus 5 holds it at 35.81; from -10 it would reach -40 and stops
    // at -22.31. The finger ends off the screen, which simulated touches allow.
    Input::MoveTouch(0, Vector2(540 - row.dragPixels, 900));
    Frame();
    EXPECT_EQ(X(), stop);
    // Beyond the limit the finger meets a 30-fold resistance, and the edge still holds.
    Input::MoveTouch(0, Vector2(540 - 2 * row.dragPixels, 900));
    Frame();
    EXPECT_EQ(X(), stop);

    Input::EndTouch(0);
    Frames(45);
    EXPECT_NEAR(X(), limit, 1e-4f);
    EXPECT_FALSE(controller->bMoving);
}

INSTANTIATE_TEST_SUITE_P(Limits, CS_CamEdges,
                         ::testing::Values(EdgeRow{"right", 20.0f, 900.0f, true}, EdgeRow{"left", -10.0f, -900.0f, false}),
                         TestSupport::RowName{});

TEST_F(CS_CamFixture, ReleasedInsideTheLimitsTheCameraGlidesOnAndStops) {
    PutAt(0.0f);
    // 30 pixels move the camera one unit to the right, far from either limit, so what follows the
    // lift is the glide and not a spring-back. Drag has already run the lift frame when the
    // position is read.
    Drag(Vector2(600, 900), {Vector2(570, 900)});
    const float released = X();
    Frames(60);
    EXPECT_GT(X(), released);
    EXPECT_LT(X(), released + 10.0f);
    const float stopped = X();
    Frames(10);
    // Compared exactly, because the glide must have ended within the two seconds and not merely
    // have become slow.
    EXPECT_EQ(X(), stopped);
}

TEST_F(CS_CamFixture, AFingerHeldThroughAScriptedMovePansOnlyOnceLiftedAndPutDownAgain) {
    // At 100 units a frame the sweep crosses the whole range of about 48 units in one frame, so it
    // ends while the finger that went down during it is still held.
    controller->SetChangeSpeed(100.0f);
    controller->SetChangeCam(true);
    Input::BeginTouch(0, Vector2(600, 900));
    Frame();
    ASSERT_FALSE(controller->bMovingCam);
    const float x = X();
    Input::MoveTouch(0, Vector2(570, 900));
    Frame();
    EXPECT_EQ(X(), x);
    Input::EndTouch(0);
    Frames(3);
    EXPECT_EQ(X(), x);
    Input::BeginTouch(0, Vector2(600, 900));
    Frame();
    Input::MoveTouch(0, Vector2(570, 900));
    Frame();
    // The sweep left the camera on fMaxX, so this unit carries it past the right limit. That is
    // inside the margin of five units, and the step that starts on the limit still counts in full.
    EXPECT_NEAR(X(), x + 1.0f, 1e-4f);
}

// ---- Touches over the UI ----

struct UiRow {
    std::string name;
    const char* layer;
    float moved;
};

class CS_CamOverUi : public CS_CamFixture, public ::testing::WithParamInterface<UiRow> {};

TEST_P(CS_CamOverUi, OnlyATouchThatBeganOnTheUiLayerLeavesTheCameraStill) {
    const Ref<Engine::SceneObject> canvasObject = Engine::SceneObject::Create("Canvas");
    const Ref<Engine::UI::Canvas> canvas = canvasObject->AddComponent<Engine::UI::Canvas>();
    // The raycaster and the event system are there in both rows, so the button's layer alone
    // decides the outcome.
    canvasObject->AddComponent<Engine::UI::GraphicRaycaster>();
    Engine::SceneObject::Create("EventSystem")->AddComponent<Engine::UI::EventSystem>();
    // The canvas takes the screen's size first, so that the button lands where it is put.
    Engine::UI::Canvas::ForceUpdateCanvases();
    const Ref<Engine::SceneObject> button = Engine::SceneObject::Create("Button");
    button->SetLayer(Engine::LayerMask::NameToLayer(GetParam().layer));
    const Ref<Engine::UI::RectTransform> rect = button->AddComponent<Engine::UI::RectTransform>();
    rect->SetParent(canvas->rectTransform(), false);
    rect->SetAnchorMin(Vector2(0.5f, 0.5f));
    rect->SetAnchorMax(Vector2(0.5f, 0.5f));
    rect->SetSizeDelta(Vector2(200, 200));
    rect->SetPosition(Vector3(540, 960, 0));
    button->AddComponent<Engine::UI::Image>();
    Engine::UI::Canvas::ForceUpdateCanvases();
    Frame();

    PutAt(0.0f);
    // Begins on the button and leaves it at once.
    Input::BeginTouch(0, Vector2(540, 960));
    Frame();
    // The button covers x from 440 to 640, so 840 is already outside it and the decision made when
    // the touch began has to last. The whole way of 360 pixels gives -12 on the default layer,
    // still inside the left limit of -17.31.
    Input::MoveTouch(0, Vector2(840, 960));
    Frame();
    Input::MoveTouch(0, Vector2(900, 960));
    Frame();
    EXPECT_NEAR(X(), GetParam().moved, 1e-4f);
    EXPECT_EQ(controller->bHitUI, GetParam().moved == 0.0f);
    // Nor does it glide away when lifted.
    Input::EndTouch(0);
    Frames(5);
    // Only the UI row is held to 0; in the other row the camera may glide on after the lift.
    if (controller->bHitUI) {
        EXPECT_EQ(X(), 0.0f);
    }
}

INSTANTIATE_TEST_SUITE_P(Layers, CS_CamOverUi,
                         ::testing::Values(UiRow{"on the UI layer", "UI", 0.0f}, UiRow{"on the default layer", "Default", -12.0f}),
                         TestSupport::RowName{});

// TouchOverUI has to answer false, not fail, when there is no event system. The plain fixture
// makes none, and its drag tests rely on this to pan at all.
TEST_F(CS_CamFixture, WithoutAnEventSystemNoTouchIsOverTheUi) {
    EXPECT_FALSE(Game::CS_Cam::TouchOverUI(Vector2(540, 960), 0));
}

// ---- Sweeps ----

TEST_F(CS_CamFixture, TheSweepsRunFromOneLimitToTheOther) {
    controller->SetChangeSpeed(2.0f);
    controller->SetChangeCam(true);
    EXPECT_EQ(X(), controller->fMinX);
    Frame();
    EXPECT_NEAR(X(), controller->fMinX + 2.0f, 1e-4f);
    // The range of about 48 units takes 25 frames at 2 units each, so 40 more are ample. The last
    // step is cut short to land exactly on fMaxX.
    Frames(40);
    EXPECT_EQ(X(), controller->fMaxX);
    EXPECT_FALSE(controller->bMovingCam);

    controller->SetChangeCamRight(true);
    EXPECT_EQ(X(), controller->fMaxX);
    Frames(5);
    // Passing false stops the sweep where it is: 5 frames at 2 units leave the camera 10 units
    // left of the right limit.
    controller->SetChangeCamRight(false);
    const float stopped = X();
    Frames(5);
    EXPECT_EQ(X(), stopped);
    EXPECT_NEAR(stopped, controller->fMaxX - 10.0f, 1e-3f);
}

// ---- The billboard and the path aid ----

TEST(CS_CamFacingBillboard, TurnsItsObjectToFaceTheMainCamera) {
    Engine::TestEngine engine;
    const Ref<Engine::SceneObject> cameraObject = Engine::SceneObject::Create("Main Camera");
    cameraObject->SetTag(Engine::Camera::kMainCameraTag);
    cameraObject->AddComponent<Engine::Camera>();
    cameraObject->transform()->SetPosition(Vector3(0, 10, -10));
    const Ref<Engine::SceneObject> label = Engine::SceneObject::Create("Label");
    label->AddComponent<Game::CS_CamFacingBillboard>();
    Frame();
    // The label stays at the origin, so the way to the camera is (0, 10, -10), which at length one
    // is (0, 0.7071, -0.7071). The forward axis points at the camera, not away from it.
    const Vector3 forward = label->transform()->forward();
    EXPECT_NEAR(forward.x, 0.0f, 1e-5f);
    EXPECT_NEAR(forward.y, 0.70710677f, 1e-5f);
    EXPECT_NEAR(forward.z, -0.70710677f, 1e-5f);
}

struct PathRow {
    std::string name;
    int children;
    int accuracy;
    // The rows also fix how a path ends: of four children at accuracy 2 the last one, 3, is taken
    // besides 0 and 2, while of five only 0 and 2 are.
    std::vector<float> waypointChildren;
};

class SplinePathConvertorTest : public ::testing::TestWithParam<PathRow> {
protected:
    Engine::TestEngine engine;
};

TEST_P(SplinePathConvertorTest, TakesEveryPathAccuracyThChild) {
    const Ref<Engine::SceneObject> object = Engine::SceneObject::Create("Path");
    const Ref<Engine::SmoothPath> path = object->AddComponent<Engine::SmoothPath>();
    const Ref<Game::SplinePathConvertor> convertor = object->AddComponent<Game::SplinePathConvertor>();
    for (int i = 0; i < GetParam().children; ++i) {
        const Ref<Engine::SceneObject> child = Engine::SceneObject::Create("Point");
        child->transform()->SetParent(object->transform());
        // Child i sits at x = i, so the x values read back from the waypoints are the numbers of
        // the children taken.
        child->transform()->SetLocalPosition(Vector3(static_cast<float>(i), 0, 0));
    }
    convertor->PathAccuracy = GetParam().accuracy;
    convertor->ConvertPointsToPath();
    std::vector<float> taken;
    for (const auto& waypoint : path->waypoints()) taken.push_back(waypoint.position.x);
    EXPECT_EQ(taken, GetParam().waypointChildren);
}

INSTANTIATE_TEST_SUITE_P(Children, SplinePathConvertorTest,
                         ::testing::Values(PathRow{"every child", 4, 1, {0, 1, 2, 3}}, PathRow{"every second of four", 4, 2, {0, 2, 3}},
                                           PathRow{"every second of five", 5, 2, {0, 2}}, PathRow{"every third of seven", 7, 3, {0, 3}},
                                           PathRow{"no children", 0, 2, {}}),
                         TestSupport::RowName{});

// Runs once, without a row: TEST_F may use a parameterised fixture as long as GetParam is not
// called.
TEST_F(SplinePathConvertorTest, RefusesAnAccuracyBelowOne) {
    const Ref<Engine::SceneObject> object = Engine::SceneObject::Create("Path");
    object->AddComponent<Engine::SmoothPath>();
    const Ref<Game::SplinePathConvertor> convertor = object->AddComponent<Game::SplinePathConvertor>();
    convertor->PathAccuracy = 0;
    TestSupport::ExpectThrows<Engine::InvalidOperationException>(
        [&] { convertor->ConvertPointsToPath(); },
        "SplinePathConvertor.PathAccuracy is 0, it takes every PathAccuracy-th child and must be at least 1");
}

// ---- Scripted moves in the committed game ----

class CS_CamAirport : public AirportSceneTesting::AirportGameFixture {
protected:
    Ref<Game::CS_Gamemanager> director;
    Ref<Game::CS_Cam> controller;

    void StartGame() {
        Engine::SceneRegistry::LoadSceneAsync("Game");
        // The scene loads while frames run, and the director may be missing or not yet enabled, so
        // it is asked for again after each frame, for at most 600 frames or 20 seconds.
        for (int frame = 0; frame < 600 && !(director && director->isActiveAndEnabled()); ++frame) {
            Frame();
            director = Game::CS_Gamemanager::Instance();
        }
        ASSERT_TRUE(director && director->isActiveAndEnabled());
        controller = director->CamController();
        ASSERT_TRUE(controller);
        Frame();
    }
    float X() const { return controller->transform()->position().x; }
    /// Frames until the scripted move ends (at most `limit`); answers how many ran.
    int RunScriptedMove(int limit = 3000) {
        int frames = 0;
        // The limit keeps a move that never arrives from hanging the test. A result equal to it
        // means the move was still running, which is why callers expect fewer than 3000.
        while (controller->bMovingCam && frames < limit) {
            Frame();
            ++frames;
        }
        return frames;
    }
};

TEST_F(CS_CamAirport, TheMoveToTheArrivalsArrivesOnTheCentreOpensTheSectionOnceAndGivesThePanBack) {
    StartGame();
    // Below this level the bus section may not open, so the move has to end at the arrivals
    // instead of going on.
    ASSERT_LT(director->GetIdleManager()->Level(), director->iMinUnlockBusLevel);
    EXPECT_EQ(controller->fMinDiffX, Game::CS_Gamemanager::kBusSideCamMin);
    EXPECT_EQ(X(), Game::CS_Gamemanager::c_fStartCamPos);
    ASSERT_FALSE(director->LeftSectionUnlocked());

    controller->MoveCamToLeft();
    const int frames = RunScriptedMove();
    EXPECT_LT(frames, 3000) << "the leftward move never arrived";
    EXPECT_EQ(X(), controller->fMidOfLeft);
    EXPECT_TRUE(director->LeftSectionUnlocked());
    EXPECT_FALSE(controller->bShowingOffLeft);
    EXPECT_FALSE(controller->bShowingOffBus);

    // The section check ran once: undone, it stays undone.
    director->bLeftSideUnlocked = false;
    Frames(30);
    EXPECT_FALSE(director->LeftSectionUnlocked());
    EXPECT_EQ(X(), controller->fMidOfLeft);

    // The player pans again.
    Input::BeginTouch(0, Vector2(600, 900));
    Frame();
    Input::MoveTouch(0, Vector2(540, 900));
    Frame();
    EXPECT_NEAR(X(), controller->fMidOfLeft + 2.0f, 1e-4f);
}

TEST_F(CS_CamAirport, TheMoveToTheArrivalsGoesOnToTheBusSectionWhenItMayOpen) {
    StartGame();
    const Ref<Game::IdleGameManager> economy = director->GetIdleManager();
    economy->SetLevel(director->iMinUnlockBusLevel + 1);
    ASSERT_TRUE(director->BusSectionCanUnlock());
    // Cleared by hand, so that the check after the move shows the move itself opening the section.
    director->bBusSideUnlocked = false;

    controller->MoveCamToLeft();
    int frames = 0;
    // Waits on bShowingOffLeft and not on bMovingCam, because the camera keeps moving while the
    // first leg hands over to the second.
    while (controller->bShowingOffLeft && frames < 3000) {
        Frame();
        ++frames;
    }
    // Without stopping between the sections.
    EXPECT_TRUE(controller->bMovingCam);
    EXPECT_TRUE(controller->bShowingOffBus);
    EXPECT_TRUE(director->LeftSectionUnlocked());
    EXPECT_LT(RunScriptedMove(), 3000) << "the bus move never arrived";
    EXPECT_EQ(X(), controller->fMidOfBus);
    EXPECT_TRUE(director->BusSectionUnlocked());
    EXPECT_EQ(director->SaveGameManager().GetInt("BusSectionUnlocked"), 1);

    director->bBusSideUnlocked = false;
    Frames(30);
    EXPECT_FALSE(director->BusSectionUnlocked());
    // Left of the old left limit, inside the bus side's one: no spring-back.
    EXPECT_EQ(X(), controller->fMidOfBus);
}

TEST_F(CS_CamAirport, ANewEnvironmentEndsAScriptedMove) {
    StartGame();
    controller->MoveCamBus();
    // Three frames let the move get under way. Both flags must then drop within SetEnvironment
    // itself, as no frame runs before they are checked.
    Frames(3);
    director->SetEnvironment(0);
    EXPECT_FALSE(controller->bMovingCam);
    EXPECT_FALSE(controller->bShowingOffBus);
}

} // namespace
