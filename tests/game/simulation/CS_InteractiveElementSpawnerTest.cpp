// The ambient tappable objects: the spawner's timing and its full screen, the committed templates
// spawned into an area of the test's own, taps through the main camera (once, and never for a touch
// that began on a panel), the object's time on screen, and the areas' bounded point draws.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/log/LogType.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/platform/Screen.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/Application.h"
#include "engine/scene/SceneObjectTemplate.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/GraphicRaycaster.h"
#include "engine/ui/sprites/Image.h"
#include "engine/world/camera/Camera.h"
#include "engine/world/physics/BoxCollider.h"
#include "engine/world/physics/LayerMask.h"
#include "game/simulation/CS_Gamemanager.h"
#include "game/simulation/CS_InteractiveElementSpawner.h"
#include "game/simulation/CS_InteractiveObject.h"
#include "game/simulation/CS_SpawnableAreas.h"
#include "game/simulation/IdleGameManagerFixture.h"
#include "support/ParamName.h"
#include "support/RecordingLogHandler.h"

namespace {

using Engine::Input;
using Engine::Ref;
using Engine::Vector2;
using Engine::Vector3;
using Game::ObjectType;

// A quarter of a second is exact in binary, so summed steps hit whole seconds without rounding.
// 120 s is exactly 480 frames, and the tests can check the frame before an event and the event's
// own frame.
constexpr double kFrame = 0.25;

void Frames(int count) {
    for (int i = 0; i < count; ++i) Engine::Application::Step(kFrame);
}

/// A flat box of the "Ignore Raycast" layer centred at `centre`, 4 x 4 wide.
Ref<Engine::BoxCollider> Floor(const std::string& name, const Vector3& centre) {
    // With its centre at y 0.05 and a height of 0.1, the box lies between y 0 and 0.1. Its width
    // of 4 gives an x range of the centre plus or minus 2, which the spawn checks rely on.
    const Ref<Engine::SceneObject> object = Engine::SceneObject::Create(name);
    object->SetLayer(Engine::LayerMask::NameToLayer("Ignore Raycast"));
    object->transform()->SetPosition(centre);
    const Ref<Engine::BoxCollider> box = object->AddComponent<Engine::BoxCollider>();
    box->SetSize(Vector3(4, 0.1f, 4));
    box->SetIsTrigger(true);
    return box;
}

/// An area of one floor on each side of the airport.
Ref<Game::CS_SpawnableAreas> TwoSidedArea() {
    const Ref<Game::CS_SpawnableAreas> area = Engine::SceneObject::Create("Area")->AddComponent<Game::CS_SpawnableAreas>();
    // The order matters: a later test takes colliders.back() as the arrivals floor. The sign of x
    // also tells the sides apart, so the floors must stay on opposite sides of x 0.
    area->colliders = {Floor("Departures", Vector3(10, 0.05f, 0)), Floor("Arrivals", Vector3(-10, 0.05f, 0))};
    return area;
}

/// The economy with a bare director (the arrivals locked), a camera over the departures floor, and
/// a spawner of the committed pigeon template, every kind in one two-sided area.
class CS_InteractiveElementSpawnerTest : public IdleGameManagerTesting::IdleGameManagerFixture {
protected:
    Ref<Engine::Camera> camera;
    Ref<Game::CS_InteractiveElementSpawner> spawner;
    // Shared by all four kinds of object, so a test that replaces its colliders changes where any
    // kind can spawn.
    Ref<Game::CS_SpawnableAreas> area;
    // Spawned objects become children of this transform, so its child count is the number of
    // objects alive, while ObjectsOnScreen is the spawner's own record. The tests check both.
    Ref<Engine::Transform> parent;
    Ref<Game::CS_Gamemanager> director;

    void SetUp() override {
        IdleGameManagerFixture::SetUp();
        // A fatal assertion in the base SetUp returns from that function alone, so this one has to
        // stop by itself before it uses a half-built fixture.
        if (HasFatalFailure()) return;
        Engine::Screen::SetResolution(1080, 1920);
        const Ref<Engine::SceneObject> cameraObject = Engine::SceneObject::Create("Main Camera");
        cameraObject->SetTag(Engine::Camera::kMainCameraTag);
        // From 12 up and 12 back, a view pitched 45 degrees down meets the ground at (10, 0, 0),
        // the centre of the departures floor. Anything spawned there is near the middle of the
        // screen and can be tapped.
        cameraObject->transform()->SetPositionAndRotation(Vector3(10, 12, -12), Engine::Quaternion::Euler(45, 0, 0));
        camera = cameraObject->AddComponent<Engine::Camera>();

        area = TwoSidedArea();
        parent = Engine::SceneObject::Create("AmbientObjects")->transform();
        const Ref<Engine::SceneObject> spawnerObject = Engine::SceneObject::Create("Spawner");
        spawner = spawnerObject->AddComponent<Game::CS_InteractiveElementSpawner>();
        spawner->RubbishArea = spawner->PigeonArea = spawner->SpillageArea = spawner->BagArea = area;
        spawner->ObjectParent = parent;
        spawner->ObjectArchetypes = {Engine::Resources::Load<Engine::SceneObjectTemplate>("Airport/Ambient/Pigeon")};
        // Checked here so that a template that fails to load stops the setup, rather than showing
        // up later as an object that did not spawn.
        ASSERT_TRUE(spawner->ObjectArchetypes.front());

        const Ref<Engine::SceneObject> directorObject = DirectorObject();
        SetupScene({directorObject, spawnerObject});
        director = directorObject->GetComponent<Game::CS_Gamemanager>();
        // The spawner must have found the fixture's manager during SetupScene. Without it nothing
        // spawns, as the last test shows.
        ASSERT_EQ(spawner->idleManager, Ref<Game::IdleGameManager>(manager));
        ASSERT_FALSE(director->LeftSectionUnlocked());
    }

    /// Frames up to and including the first spawn, 120 s after the spawner started.
    void ToFirstSpawn() { Frames(static_cast<int>(Game::CS_InteractiveElementSpawner::c_fInitialTime / kFrame)); }
    // Children are taken in the order they were added, so index 0 is the oldest object still
    // alive. The caller must have spawned one first, because GetChild is used without a check.
    Ref<Game::CS_InteractiveObject> Spawned(int index = 0) const {
        return parent->GetChild(index)->sceneObject()->GetComponent<Game::CS_InteractiveObject>();
    }
    /// An ambient object made by hand under the objects' parent (no animator: nothing ends it).
    Ref<Game::CS_InteractiveObject> Ambient(const std::string& name) const {
        const Ref<Engine::SceneObject> object = Engine::SceneObject::Create(name);
        object->transform()->SetParent(parent);
        return object->AddComponent<Game::CS_InteractiveObject>();
    }
    /// The screen point of the object's collider centre.
    Vector2 ScreenPointOf(const Ref<Game::CS_InteractiveObject>& object) const {
        const Vector3 at = camera->WorldToScreenPoint(object->transform()->position() + Vector3(0, 0.4f, 0));
        return Vector2(at.x, at.y);
    }
};

TEST_F(CS_InteractiveElementSpawnerTest, TheFirstObjectComesAt120SecondsThenOneAMinuteOnTheDeparturesFloor) {
    // 480 frames less one is 119.75 s, the last moment at which nothing may have spawned. The
    // single frame that follows reaches 120 s.
    Frames(static_cast<int>(120.0 / kFrame) - 1);
    EXPECT_EQ(parent->childCount(), 0);
    EXPECT_TRUE(spawner->ObjectsOnScreen.empty());
    Frames(1);
    ASSERT_EQ(parent->childCount(), 1);
    EXPECT_EQ(spawner->ObjectsOnScreen, std::vector<ObjectType>{ObjectType::PIGEON});
    EXPECT_EQ(spawner->fTimer, Game::CS_InteractiveElementSpawner::c_fMaxTime);

    const Ref<Engine::Transform> first = parent->GetChild(0);
    const Vector3 at = first->position();
    // The departures floor is centred on x 10 and z 0 and is 4 wide, which gives x 8 to 12 and z
    // -2 to 2.
    EXPECT_TRUE(at.x >= 8.0f && at.x <= 12.0f && at.z >= -2.0f && at.z <= 2.0f) << at.x << ", " << at.z;
    const Vector3 turn = first->eulerAngles();
    EXPECT_NEAR(turn.x, 0.0f, 1e-3f);
    EXPECT_NEAR(turn.z, 0.0f, 1e-3f);
    // The turn about y is a whole number of degrees. The tolerance allows for the angle being read
    // back from a rotation.
    EXPECT_NEAR(turn.y, std::round(turn.y), 1e-2f);

    // The pigeon's 30 s on screen run out, its disappear animation ends it; the next comes a minute
    // after the first.
    Frames(static_cast<int>(60.0 / kFrame) - 1);
    // A Ref tests false once its object is destroyed, so this checks the pigeon itself and not
    // just the child count.
    EXPECT_FALSE(first);
    EXPECT_EQ(parent->childCount(), 0);
    EXPECT_TRUE(spawner->ObjectsOnScreen.empty());
    Frames(1);
    EXPECT_EQ(parent->childCount(), 1);
}

TEST_F(CS_InteractiveElementSpawnerTest, AFullScreenWaitsAndTheNextComesOnTheFrameAPlaceIsFree) {
    // The list is filled by hand with ten entries that have no objects behind them, so what holds
    // the spawner back is the list's size and not the number of children.
    spawner->ObjectsOnScreen.assign(10, ObjectType::RUBBISH);
    Frames(static_cast<int>(130.0 / kFrame));
    EXPECT_EQ(parent->childCount(), 0);
    // The timer ran out at 120 s and went on falling during the 10 s of waiting. It is not reset
    // until a spawn is tried, which is why the next object needs just one frame.
    EXPECT_LT(spawner->fTimer, 0.0f);
    spawner->RemoveFromList(ObjectType::RUBBISH);
    // No entry of this kind is in the list, so the call must change nothing. The size goes from 10
    // to 9 through the first removal alone.
    spawner->RemoveFromList(ObjectType::SPILAGE);
    EXPECT_EQ(spawner->ObjectsOnScreen.size(), 9u);
    Frames(1);
    EXPECT_EQ(parent->childCount(), 1);
    EXPECT_EQ(spawner->ObjectsOnScreen.size(), 10u);
}

struct TapRow {
    std::string name;
    /// The layer of a panel under the finger; none without a panel.
    const char* panelLayer;
    // The expected gain in hard currency. The test also reads it as whether the tap counted: above
    // 0 the object must be gone, at 0 it must still be there.
    double gems;
};

class CS_InteractiveObjectTaps : public CS_InteractiveElementSpawnerTest, public ::testing::WithParamInterface<TapRow> {};

TEST_P(CS_InteractiveObjectTaps, AFingerHeldOnTheObjectTapsItOnceUnlessItBeganOnAPanel) {
    ToFirstSpawn();
    const Ref<Game::CS_InteractiveObject> object = Spawned();
    const Vector2 point = ScreenPointOf(object);
    if (GetParam().panelLayer) {
        const Ref<Engine::SceneObject> canvasObject = Engine::SceneObject::Create("Canvas");
        const Ref<Engine::UI::Canvas> canvas = canvasObject->AddComponent<Engine::UI::Canvas>();
        canvasObject->AddComponent<Engine::UI::GraphicRaycaster>();
        // The canvas needs both a raycaster and an event system before a touch can be found to lie
        // on a panel.
        Engine::SceneObject::Create("EventSystem")->AddComponent<Engine::UI::EventSystem>();
        Engine::UI::Canvas::ForceUpdateCanvases();
        const Ref<Engine::SceneObject> panel = Engine::SceneObject::Create("Panel");
        panel->SetLayer(Engine::LayerMask::NameToLayer(GetParam().panelLayer));
        const Ref<Engine::UI::RectTransform> rect = panel->AddComponent<Engine::UI::RectTransform>();
        rect->SetParent(canvas->rectTransform(), false);
        // With both anchors at the same point the size delta is the panel's full size, here 100 x
        // 100, whatever the size of the canvas.
        rect->SetAnchorMin(Vector2(0.5f, 0.5f));
        rect->SetAnchorMax(Vector2(0.5f, 0.5f));
        rect->SetSizeDelta(Vector2(100, 100));
        // The panel is centred on the very point that will be touched, so it covers the object
        // under the finger.
        rect->SetPosition(Vector3(point.x, point.y, 0));
        panel->AddComponent<Engine::UI::Image>();
        // The panel came after the first update, so the canvases are updated again to have it in
        // place before the touch begins.
        Engine::UI::Canvas::ForceUpdateCanvases();
    }
    const double before = manager->HardCurrency();
    // The touch begins once and stays down for 8 frames, or 2 s. A tap counted on each frame of
    // the hold would pay 16 instead of 2.
    Input::BeginTouch(0, point);
    Frames(8);
    EXPECT_EQ(manager->HardCurrency() - before, GetParam().gems);
    // A tapped object is off the list at once and ended by its disappear animation.
    const bool tapped = GetParam().gems > 0;
    EXPECT_EQ(spawner->ObjectsOnScreen.empty(), tapped);
    EXPECT_EQ(static_cast<bool>(object), !tapped);
    // The finger is lifted and one more frame run, so the test does not end with a touch still
    // held.
    Input::EndTouch(0);
    Frames(1);
}

INSTANTIATE_TEST_SUITE_P(Touches, CS_InteractiveObjectTaps,
                         ::testing::Values(TapRow{"on the object", nullptr, 2.0}, TapRow{"begun on a panel", "UI", 0.0}),
                         TestSupport::RowName{});

TEST_F(CS_InteractiveElementSpawnerTest, AnObjectDisappearsOnceWhateverComesFirstAndPaysOnce) {
    const Ref<Game::CS_InteractiveObject> rubbish = Ambient("Rubbish");
    // No objectType is set on this one: the test relies on a new object counting as RUBBISH, since
    // the click below has to clear that entry.
    rubbish->fTimeOnScreen = 2.0f;
    spawner->ObjectsOnScreen = {ObjectType::RUBBISH};
    Frames(1);
    const double before = manager->HardCurrency();
    // Called directly, without a touch, so the order of click and time running out is in the
    // test's hands.
    rubbish->ClickedBehaviour();
    EXPECT_TRUE(rubbish->HasDisappeared());
    EXPECT_TRUE(spawner->ObjectsOnScreen.empty());
    // Another piece of rubbish is on screen; this one's time running out must not take its entry.
    spawner->ObjectsOnScreen = {ObjectType::RUBBISH};
    // 12 frames are 3 s, past the 2 s this object had on screen, so its time runs out after the
    // click has already ended it.
    Frames(12);
    EXPECT_EQ(spawner->ObjectsOnScreen, std::vector<ObjectType>{ObjectType::RUBBISH});
    // A second click on an object that has disappeared must pay nothing: the total gain stays at
    // 2.
    rubbish->ClickedBehaviour();
    EXPECT_EQ(manager->HardCurrency() - before, 2.0);

    // Untapped, the time on screen ends it once.
    const Ref<Game::CS_InteractiveObject> spill = Ambient("Spill");
    spill->objectType = ObjectType::SPILAGE;
    spill->fTimeOnScreen = 1.0f;
    // Two equal entries show that exactly one is taken. With a single entry, removing one and
    // removing all of that kind would look the same.
    spawner->ObjectsOnScreen = {ObjectType::SPILAGE, ObjectType::SPILAGE};
    // 3 frames are 0.75 s, short of the 1 s limit. The 2 that follow make 1.25 s and pass it.
    Frames(3);
    EXPECT_FALSE(spill->HasDisappeared());
    Frames(2);
    EXPECT_TRUE(spill->HasDisappeared());
    EXPECT_EQ(spawner->ObjectsOnScreen, std::vector<ObjectType>{ObjectType::SPILAGE});
}

TEST_F(CS_InteractiveElementSpawnerTest, WhileTheArrivalsAreLockedEveryPointLiesOnTheDeparturesSide) {
    const auto sides = [this] {
        int departures = 0, arrivals = 0;
        for (int i = 0; i < 200; ++i) {
            const std::optional<Vector3> point = area->GetRandomPointInArea();
            // A draw without a point is left out of both counts, so a sum of 200 also proves that
            // no draw failed.
            if (!point) continue;
            (point->x >= 0.0f ? departures : arrivals) += 1;
        }
        return std::pair{departures, arrivals};
    };
    EXPECT_EQ(sides(), (std::pair{200, 0}));
    // The flag is set directly, without going through an unlock, so the same area can be drawn
    // from again with both sides open.
    director->bLeftSideUnlocked = true;
    const auto [departures, arrivals] = sides();
    EXPECT_EQ(departures + arrivals, 200);
    // An even choice between the two floors would give about 100 of 200. The limit of 50 is far
    // enough below that for chance not to fail the test.
    EXPECT_GT(arrivals, 50);
}

TEST_F(CS_InteractiveElementSpawnerTest, AnAreaThatGivesNoPointSkipsTheSpawnInBoundedTries) {
    // Only the locked arrivals side, and a floor out of the world.
    const Ref<Engine::BoxCollider> off = Floor("Off", Vector3(10, 0.05f, 0));
    off->SetEnabled(false);
    EXPECT_EQ(Game::CS_SpawnableAreas::GetRandomPointInCollider(off), std::nullopt);
    // The old list's last floor, the arrivals, is read before the assignment replaces the list.
    // Neither floor left can give a point: one side is locked, the other collider is disabled.
    area->colliders = {area->colliders.back(), off};
    EXPECT_EQ(area->GetRandomPointInArea(), std::nullopt);

    TestSupport::RecordingLogHandler log;
    // The handle is kept in a variable so that the recorder stays installed to the end of the
    // test.
    const auto installed = log.Install();
    ToFirstSpawn();
    EXPECT_EQ(parent->childCount(), 0);
    EXPECT_TRUE(spawner->ObjectsOnScreen.empty());
    // The timer starts again even though nothing spawned, so the next try comes a full interval
    // later and not on the next frame.
    EXPECT_EQ(spawner->fTimer, Game::CS_InteractiveElementSpawner::c_fMaxTime);
    std::vector<std::string> warnings;
    // Only warnings that name the spawner are kept, so other log lines do not matter. Exactly one
    // must remain, for the one try made.
    for (const auto& entry : log.Entries())
        if (entry.type == Engine::LogType::Warning && entry.text.find("CS_InteractiveElementSpawner") != std::string::npos)
            warnings.push_back(entry.text);
    EXPECT_EQ(warnings, (std::vector<std::string>{
                            "Warning: Game.CS_InteractiveElementSpawner: No ambient object spawned: no point found in the area of PIGEON"}));
}

TEST_F(CS_InteractiveElementSpawnerTest, ASecondSpawnerRemovesItselfAndAnUninitialisedOneSpawnsNothing) {
    const Ref<Engine::SceneObject> second = Engine::SceneObject::Create("Second Spawner");
    second->AddComponent<Game::CS_InteractiveElementSpawner>();
    Frames(1);
    // The newcomer is the one destroyed, and Instance() must still give the spawner from SetUp.
    EXPECT_FALSE(second);
    EXPECT_EQ(Game::CS_InteractiveElementSpawner::Instance(), spawner);

    // The manager is cleared after SetUp found it, which leaves the spawner running its frames
    // without one. The full wait then has to pass with no spawn.
    spawner->idleManager = {};
    ToFirstSpawn();
    EXPECT_EQ(parent->childCount(), 0);
}

} // namespace
