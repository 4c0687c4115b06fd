// Touchable objects under the touch manager's hit test: one ray per layer mask, the reactions
// through the behaviour's interfaces or the notifications made for its class, double taps, and the
// taps that must begin on an object.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/world/physics/SphereCollider.h"
#include "framework/core/scenemanagement/IScene.h"
#include "framework/services/initialisation/NotificationAssetSceneLoaded.h"
#include "support/EngineErrors.h"
#include "framework/services/touch/TouchFixture.h"

namespace {

using namespace TouchTesting;
using Engine::Input;
using Engine::Vector2;
using Engine::Vector3;
using Strings = std::vector<std::string>;

// Adds a two-frame tap and two log filters to the touch fixture, so that a test can compare the
// entries it is about and ignore the general touch notifications around them.
class TouchableObjectTest : public TouchTest {
protected:
    // Begin and end get a frame of their own, so the manager sees the touch down once before it
    // sees it lifted.
    void Tap(Vector2 at) {
        Input::BeginTouch(0, at);
        Frame();
        Input::EndTouch(0);
        Frame();
    }
    /// The touchable objects' own notifications.
    static Strings Interactions(const Strings& log) {
        // rfind with position 0 matches at the start of the line alone. The angle bracket in the
        // prefix matters: "Touched<" leaves out "TouchedLifted(none remain)", which the manager
        // logs at each full lift.
        Strings found;
        for (const std::string& line : log)
            if (line.rfind("TouchDown<", 0) == 0 || line.rfind("Touched<", 0) == 0) found.push_back(line);
        return found;
    }
    // Keeps the order of the log, which the tests compare. The prefix "OnTouched" does not catch
    // OnTouchBegin, OnTouchContinues or OnTouchEnd.
    static Strings Only(const Strings& log, const std::string& prefix) {
        Strings found;
        for (const std::string& line : log)
            if (line.rfind(prefix, 0) == 0) found.push_back(line);
        return found;
    }
};

TEST_F(TouchableObjectTest, EachMaskCastsItsOwnRaySoObjectsBehindOneAnotherAreBothHit) {
    const auto front = AddTouchable<Tappable>("Front", Vector3(0, 0, 0), 8, Engine::TouchPhase::Began);
    const auto back = AddTouchable<Tappable>("Back", Vector3(0, 0, 5), 9, Engine::TouchPhase::Began);
    // The set holds one entry for each distinct mask, here 256 and 512, and the hit test casts one
    // ray for each entry.
    EXPECT_EQ(manager->currentLayerMasks(), (std::set<std::int32_t>{1 << 8, 1 << 9}));
    Input::BeginTouch(0, Centre());
    Frame();
    EXPECT_EQ(Only(TakeLog(), "OnTouched"), (Strings{"OnTouched(Front)", "OnTouched(Back)"}));

    // One mask for both: one ray, and only the nearer box is hit.
    back->SetTouchLayerMask(Engine::LayerMask(1 << 8 | 1 << 9));
    // Both objects now carry 256 + 512 = 768, so the set shrinks to one entry and a single ray is
    // left, which stops at the box at z = 0.
    front->SetTouchLayerMask(Engine::LayerMask(1 << 8 | 1 << 9));
    manager->RegisterAsset(back->sceneObject()); // the masks are rebuilt at registration
    // The objects react to the Began phase, so the finger has to lift before a new touch can make
    // them react again.
    Input::EndTouch(0);
    Frame();
    Input::BeginTouch(0, Centre());
    Frame();
    EXPECT_EQ(Only(TakeLog(), "OnTouched"), (Strings{"OnTouched(Front)"}));
}

TEST_F(TouchableObjectTest, HitTestResultListsTheObjectsWithTheirHits) {
    const auto box = AddTouchable<Plain>("Box", Vector3(0, 0, 0), 8);
    Input::BeginTouch(0, Centre());
    Frame();
    const Kestrune::TouchManager::TouchedObjectsInfo info = manager->CheckForTouchableObjectHit(*manager->nonNullTouches()[0]);
    ASSERT_TRUE(info.hasTouchedObject);
    ASSERT_EQ(info.TouchedObjects->size(), 1u);
    EXPECT_EQ(info.TouchedObjects->at(0), box);
    // The box is centred on the origin and the ray comes from negative z, so it enters through the
    // face at -0.5. The hit at an index belongs to the touched object at the same index.
    EXPECT_NEAR(info.TouchedObjectsHitInfo->at(0).point.z, -0.5f, 1e-4f);

    const Kestrune::TouchManager::TouchedObjectsInfo miss = manager->CheckForTouchableObjectHit(Kestrune::TouchData());
    EXPECT_FALSE(miss.hasTouchedObject);
    // On a miss the list is absent, not empty, so callers must check hasTouchedObject before they
    // read it.
    EXPECT_FALSE(miss.TouchedObjects.has_value());
}

TEST_F(TouchableObjectTest, TwoObjectsLinkedToOneColliderBothReact) {
    const auto first = AddTouchable<Tappable>("First", Vector3(0, 0, 0), 8, Engine::TouchPhase::Began);
    const auto second = first->sceneObject()->AddComponent<Kestrune::TouchableObject>();
    // The behaviour sits on a scene object of its own, so that the log can tell the second
    // reaction from the first although both touchables share one scene object and one collider.
    const auto tappable = Engine::SceneObject::Create("Second")->AddComponent<Tappable>();
    second->SetLinkedBehaviour(tappable);
    second->SetTouchLayerMask(Engine::LayerMask(1 << 8));
    second->SetValidTouchPhase(Engine::TouchPhase::Began);
    second->AddColliderLink(first->Colliders().at(0));
    // The link, mask and phase are set before this call, because the manager gathers the masks
    // when an asset is registered.
    manager->RegisterAsset(second);
    Input::BeginTouch(0, Centre());
    Frame();
    EXPECT_EQ(Only(TakeLog(), "OnTouched"), (Strings{"OnTouched(First)", "OnTouched(Second)"}));
}

// One run of taps. tapFrames and reactions run in parallel, and taps must lie at least two frames
// apart because a tap takes two frames itself.
struct DoubleTapRow {
    const char* name;
    /// The frames (of 0.05 s, after a first step of 0.02 s) in which taps begin.
    std::vector<int> tapFrames;
    std::vector<int> reactions; // 1 where the tap reacts
};

void PrintTo(const DoubleTapRow& row, std::ostream* out) { *out << row.name; }

class DoubleTap : public TouchableObjectTest, public ::testing::WithParamInterface<DoubleTapRow> {};

// The gap between two begins decides. Frames 2 and 6 lie 4 x 0.05 = 0.2 s apart and pair up; frame
// 9 is 0.35 s after the first tap and still reacts; frame 12 is 0.5 s after it, too late, and so
// becomes the first tap of a new pair, which frame 15 completes. The lone tap at 0.12 s guards
// against taking the start of the run for an earlier tap.
TEST_P(DoubleTap, SecondTapWithinThresholdReacts) {
    const DoubleTapRow& row = GetParam();
    const auto box = AddTouchable<Tappable>("Box", Vector3(0, 0, 0), 8, Engine::TouchPhase::Began);
    box->requiresDoubleTap = true;
    auto& tappable = *box->LinkedBehaviour().As<Tappable>();
    std::vector<int> reactions;
    int frame = 0;
    for (const int tapFrame : row.tapFrames) {
        // Runs idle frames up to the one before tapFrame. For {2, 6}: one idle frame, the tap in
        // frames 2 and 3, idle frames 4 and 5, then the tap in frames 6 and 7.
        while (frame + 1 < tapFrame) {
            Frame();
            ++frame;
        }
        const int before = tappable.taps;
        Input::BeginTouch(0, Centre());
        Frame();
        Input::EndTouch(0);
        Frame();
        frame += 2;
        // The difference over the tap's two frames shows whether this tap reacted, whatever the
        // earlier ones did.
        reactions.push_back(tappable.taps - before);
    }
    EXPECT_EQ(reactions, row.reactions);
}

// Tap frame n begins at 0.02 + 0.05 n seconds.
INSTANTIATE_TEST_SUITE_P(
    Taps, DoubleTap,
    ::testing::Values(DoubleTapRow{"FirstTapEarlyInTheRunOnlyRecords", {2}, {0}},
                      DoubleTapRow{"SecondWithinThresholdReacts", {2, 6}, {0, 1}},
                      DoubleTapRow{"ThirdWithinThresholdOfTheFirstReactsAgain", {2, 6, 9}, {0, 1, 1}},
                      DoubleTapRow{"LaterTapStartsOver", {2, 12}, {0, 0}},
                      DoubleTapRow{"LaterTapStartsOverThenPairs", {2, 12, 15}, {0, 0, 1}}),
    [](const ::testing::TestParamInfo<DoubleTapRow>& info) { return std::string(info.param.name); });

TEST_F(TouchableObjectTest, LiftOnlyCountsForATouchThatBeganOnAnObject) {
    const auto box = AddTouchable<Plain>("Box", Vector3(0, 0, 0), 8);
    // Begins on empty scene, slides onto the box and lifts there.
    Input::BeginTouch(0, Vector2(10, 10));
    Frame();
    Input::MoveTouch(0, Centre());
    Frame();
    Input::EndTouch(0);
    Frame();
    EXPECT_TRUE(Interactions(TakeLog()).empty());

    // A tap on the box, then one on empty scene that slides onto it: the first tap's flag does not
    // carry over to the next touch.
    Tap(Centre());
    // TouchDown comes from the frame of the begin and Touched from the frame of the lift.
    EXPECT_EQ(Interactions(TakeLog()), (Strings{"TouchDown<Plain>(Box)", "Touched<Plain>(Box)"}));
    Input::BeginTouch(0, Vector2(10, 10));
    Frame();
    Input::MoveTouch(0, Centre());
    Frame();
    Input::EndTouch(0);
    Frame();
    EXPECT_TRUE(Interactions(TakeLog()).empty());

    box->SetDoesNotRequireSingleTapAndLift(true);
    Input::BeginTouch(0, Vector2(10, 10));
    Frame();
    Input::MoveTouch(0, Centre());
    Frame();
    Input::EndTouch(0);
    Frame();
    // With the requirement lifted, sliding onto the box and letting go there is enough. TouchDown
    // is still missing, because the touch began elsewhere.
    EXPECT_EQ(Interactions(TakeLog()), (Strings{"Touched<Plain>(Box)"}));
}

TEST_F(TouchableObjectTest, CastToParentClassMakesTheNotificationsOfTheBaseClass) {
    const auto box = AddTouchable<DerivedPlain>("Box", Vector3(0, 0, 0), 8);
    Tap(Centre());
    EXPECT_EQ(Interactions(TakeLog()), (Strings{"TouchDown<DerivedPlain>(Box)", "Touched<DerivedPlain>(Box)"}));

    box->castEventToParentClass = true;
    Tap(Centre());
    // With no class name set by the test, the cast goes one step up, from DerivedPlain to Plain.
    EXPECT_EQ(Interactions(TakeLog()), (Strings{"TouchDown<Plain>(Box)", "Touched<Plain>(Box)"}));

    // A name may reach further up than the direct parent: EngineBehaviour lies above Plain.
    box->parentClassName = "EngineBehaviour";
    Input::BeginTouch(0, Centre());
    Frame();
    EXPECT_EQ(Interactions(TakeLog()), (Strings{"TouchDown<EngineBehaviour>(Box)"}));
    Input::EndTouch(0);
    Frame();
    TakeLog();

    box->parentClassName = "Airport";
    Input::BeginTouch(0, Centre());
    Frame();
    // A name outside the hierarchy is reported as an engine error in the frame where the touch
    // begins. The frame itself runs through, and the message quotes the object's name, 'Box'.
    const Strings errors = TestSupport::EngineErrorMessages();
    ASSERT_FALSE(errors.empty());
    EXPECT_EQ(errors.back(), "Class: 'Box' does not have a parent: 'Airport' within its hierarchy");
}

TEST_F(TouchableObjectTest, ExtendedInterfaceWinsOverThePlainOne) {
    AddTouchable<ExtendedTappable>("Box", Vector3(0, 0, 0), 8, Engine::TouchPhase::Began);
    Input::BeginTouch(0, Centre());
    Frame();
    // A single entry is expected: the extended reaction, which is handed the touch, replaces the
    // plain one and does not run beside it.
    EXPECT_EQ(Only(TakeLog(), "OnTouched"), (Strings{"OnTouched(extended, finger 0)"}));
}

TEST_F(TouchableObjectTest, PressureObjectsNeverReactButAreHit) {
    const auto box = AddTouchable<Plain>("Box", Vector3(0, 0, 0), 8);
    box->touchMode = Kestrune::TouchableObject::TouchMode::Pressure;
    Tap(Centre());
    // The ray still finds the box, so TouchDown is raised; just the reaction at the lift is held
    // back.
    EXPECT_EQ(Interactions(TakeLog()), (Strings{"TouchDown<Plain>(Box)"}));
    box->touchMode = Kestrune::TouchableObject::TouchMode::Both;
    Tap(Centre());
    EXPECT_EQ(Interactions(TakeLog()), (Strings{"TouchDown<Plain>(Box)", "Touched<Plain>(Box)"}));
}

TEST_F(TouchableObjectTest, ColliderLinksAndDeregistration) {
    const auto box = AddTouchable<Plain>("Box", Vector3(0, 0, 0), 8);
    const Engine::Ref<Engine::Collider> collider = box->Colliders().at(0);
    EXPECT_TRUE(box->IsLinkedToCollider(collider));
    EXPECT_FALSE(box->IsLinkedToCollider(Engine::Ref<Engine::Collider>()));
    box->AddColliderLink(collider);
    // Linking a collider a second time leaves one entry, so a later hit cannot count it double.
    EXPECT_EQ(box->Colliders().size(), 1u);
    box->EnableColliders(false);
    EXPECT_FALSE(collider->enabled());
    box->EnableColliders(true);

    // A child collider below another touchable object belongs to that one.
    const auto child = Engine::SceneObject::Create("Child");
    child->transform()->SetParent(box->transform());
    const auto childCollider = child->AddComponent<Engine::SphereCollider>();
    const auto grandchild = Engine::SceneObject::Create("Grandchild");
    grandchild->transform()->SetParent(child->transform());
    grandchild->AddComponent<Kestrune::TouchableObject>();
    grandchild->AddComponent<Engine::SphereCollider>();
    box->CacheAllChildColliders();
    // The collider that was already linked stays first and is not repeated, the child's is added
    // behind it, and the grandchild's is left out because a touchable object sits beside it.
    EXPECT_EQ(box->Colliders(), (std::vector<Engine::Ref<Engine::Collider>>{collider, childCollider}));
    box->RemoveAllColliderLinks();
    EXPECT_FALSE(box->IsLinkedToCollider(collider));
    box->SyncInspectorColliders();
    // The child's collider is linked again without another AddColliderLink or
    // CacheAllChildColliders, so RemoveAllColliderLinks is not final once the inspector colliders
    // are synchronised.
    EXPECT_TRUE(box->IsLinkedToCollider(childCollider));

    manager->DeregisterAsset(box->sceneObject());
    // The masks are rebuilt within the call itself, while the box is looked at only after another
    // frame has run.
    EXPECT_TRUE(manager->currentLayerMasks().empty());
    Frame();
    EXPECT_FALSE(box); // released from its manager, which disposed it
}

/// An asset scene of given root objects.
class FixedScene : public Kestrune::SceneManagement::IScene {
public:
    explicit FixedScene(std::vector<Engine::Ref<Engine::SceneObject>> roots) : roots_(std::move(roots)) {}
    std::string Name() const override { return "Assets"; }
    // The root list is what this scene has to offer; the other operations do nothing or return
    // empty references.
    std::vector<Engine::Ref<Engine::SceneObject>> RootSceneObjectList() const override { return roots_; }
    void TransferRootSceneObjects(const std::vector<Engine::Ref<Engine::SceneObject>>&) override {}
    Engine::Ref<Engine::SceneObject> CreateSceneObject() override { return {}; }
    Engine::Ref<Engine::SceneObject> CreateSceneObject(const std::string&) override { return {}; }
    void Unload(bool) override {}
    void Persist() override {}
    void SetActive(bool) override {}

private:
    std::vector<Engine::Ref<Engine::SceneObject>> roots_;
};

TEST_F(TouchableObjectTest, ALoadedAssetSceneRegistersItsTouchablesInactiveOnesIncluded) {
    const auto root = Engine::SceneObject::Create("Root");
    const auto child = Engine::SceneObject::Create("Child");
    child->transform()->SetParent(root->transform());
    // The child is switched off before its touchable is added, so registration must search
    // inactive objects to find it.
    child->SetActive(false);
    const auto first = root->AddComponent<Kestrune::TouchableObject>();
    const auto second = child->AddComponent<Kestrune::TouchableObject>();
    second->SetTouchLayerMask(Engine::LayerMask(1 << 4));
    const auto scene = std::make_shared<FixedScene>(std::vector<Engine::Ref<Engine::SceneObject>>{root});

    // Raising the notification instead of calling RegisterScene also checks that the manager
    // listens for loaded asset scenes.
    initialiser->NotificationManager()->Trigger(Kestrune::NotificationAssetSceneLoaded(scene));
    EXPECT_EQ(first->Manager(), manager);
    EXPECT_EQ(second->Manager(), manager);
    // The first object keeps its default mask, -1, which has all 32 bits set and so covers every
    // layer; the second adds 1 << 4 = 16.
    EXPECT_EQ(manager->currentLayerMasks(), (std::set<std::int32_t>{-1, 1 << 4}));
    // Registering again keeps them as they are.
    manager->RegisterScene(scene);
    EXPECT_EQ(second->Manager(), manager);
}

} // namespace
