// Animators running authored controllers on the frame loop's virtual clock: states, exit times,
// triggers, parameters by name and hash, any-state transitions, speed, and animation events calling
// named methods through the method table.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/animator/Animator.h"
#include "engine/resources/ResourcesFixture.h"
#include "engine/scene/DataFileException.h"
#include "engine/scene/DataFileReader.h"
#include "engine/scene/SceneRegistry.h"
#include "support/ExpectThrow.h"
#include "support/RecordingLogHandler.h"

namespace {

using namespace Engine;
using Strings = std::vector<std::string>;

// Number of the frame being stepped. Frames raises it before the step, so an event fired in the
// fourth step is recorded as "F4". A direct Animator::Update leaves it alone, so those events show
// "F0" after SetUp.
int frame = 0;

/// Receives events by one string, and "End" with none (it destroys its object).
class Tower : public Behaviour {
    ENGINE_COMPONENT(Tower, Behaviour)
public:
    // The record starts with the frame, so the log shows when an event fired as well as in which
    // order, as in "Tower:F4 idle-half".
    void OnMark(std::string text) { EngineTesting::Record("Tower", "F" + std::to_string(frame) + " " + text); }
    void End() {
        // Recorded first, because the next statement destroys the object that owns this component
        // while the animator is still inside its update.
        EngineTesting::Record("Tower", "End");
        Object::DestroyImmediate(Ref<Object>(sceneObject().Get()));
    }
    // Events find methods by the names given here. End is registered as private so that a test can
    // show that visibility does not hide a method from an event.
    static void Reflect(TypeBuilder<Tower>& b) {
        b.Method("OnMark", &Tower::OnMark);
        b.Method("End", &Tower::End, Visibility::Private);
    }
};

/// Receives the whole event record.
class Ground : public Behaviour {
    ENGINE_COMPONENT(Ground, Behaviour)
public:
    // The parameter type decides what the event passes: here it is the record itself, so the text
    // and the integer can be checked together, as in "F6 land-start 7".
    void OnEvent(AnimationEvent event) {
        EngineTesting::Record("Ground", "F" + std::to_string(frame) + " " + event.stringParameter + " " + std::to_string(event.intParameter));
    }
    static void Reflect(TypeBuilder<Ground>& b) { b.Method("OnEvent", &Ground::OnEvent); }
};

class Animators : public ResourcesTesting::ResourcesTest {
protected:
    void RegisterTypes(Registry& registry) override {
        // The override replaces the fixture's own registration, so that one is called first to
        // keep its types next to the two receivers.
        ResourcesTest::RegisterTypes(registry);
        registry.Class<Tower>("Test.Tower");
        registry.Class<Ground>("Test.Ground");
    }
    void SetUp() override {
        ResourcesTest::SetUp();
        // The counter has file scope and outlives a fixture; without this a test would start
        // counting where the previous one in the process ended.
        frame = 0;
    }

    /// The plane of Plane.scene.json, built between frames so that its first frame step is the next frame's.
    Ref<Animator> LoadPlane() {
        const Scene scene = SceneRegistry::CreateScene("Airfield");
        DataFileReader::PopulateScene(DataFileReader::ReadFile(TestSupport::TestData() / "engine/scenes/Plane.scene.json", "Plane"), scene);
        // front() relies on the scene file giving at least one root object.
        return scene.GetRootSceneObjects().front()->GetComponent<Animator>();
    }

    static void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            ++frame;
            // A quarter second is exact in binary, so eight steps add up to exactly 2 s and the
            // tests can compare normalised times as text.
            Application::Step(0.25);
        }
    }

    static std::string State(Animator& animator) {
        const AnimatorStateInfo info = animator.GetCurrentAnimatorStateInfo(0);
        return animator.GetCurrentStateName(0) + "@" + std::to_string(info.normalizedTime);
    }
};

// The timeline in frames: 1 to 4 Idle, 5 enters Land, 13 returns to Idle, 14 enters Land again on
// the waiting trigger, 22 returns to Idle, 34 ends one and a half loops later. A transition frame
// leaves the new state at time 0, and it starts to advance in the next frame.
TEST_F(Animators, IdleLandIdleFollowsExitTimesAndTriggers) {
    Ref<Animator> plane = LoadPlane();
    ASSERT_TRUE(plane);
    EXPECT_EQ(State(*plane), "Idle@0.000000");
    EngineTesting::Log().clear();

    // Idle loops every 2 s, 0.125 of a play per 0.25 s frame; its event at 0.5 comes in frame 4.
    Frames(4);
    EXPECT_EQ(State(*plane), "Idle@0.500000");
    plane->SetTrigger("land");
    Frames(1);
    const AnimatorStateInfo landing = plane->GetCurrentAnimatorStateInfo(0);
    // IsName matches the bare state name as well as the name prefixed by its layer.
    EXPECT_TRUE(landing.IsName("Land"));
    EXPECT_TRUE(landing.IsName("Base Layer.Land"));
    EXPECT_FALSE(landing.IsName("Idle"));
    EXPECT_EQ(landing.shortNameHash, Animator::StringToHash("Land"));
    EXPECT_EQ(landing.normalizedTime, 0.0f);

    // Land: 4 s at speed 2, so 8 frames; a trigger set now is not tested by Land and waits.
    Frames(1);
    plane->SetTrigger("land");
    // One frame has already advanced Land, so six more make seven: 7 x 0.25 s x speed 2 / 4 s =
    // 0.875.
    Frames(6);
    EXPECT_EQ(State(*plane), "Land@0.875000");
    Frames(1);
    EXPECT_EQ(State(*plane), "Idle@0.000000") << "the exit time at 1 returns to Idle";
    // The waiting trigger takes Idle straight back to Land, and is used up by it.
    Frames(1);
    EXPECT_EQ(State(*plane), "Land@0.000000");
    Frames(8);
    EXPECT_EQ(State(*plane), "Idle@0.000000");
    Frames(12);
    EXPECT_EQ(State(*plane), "Idle@1.500000") << "no trigger is left: Idle keeps looping";

    // land-start comes one frame after Land is entered (5, then 6), while touchdown comes in the
    // very frame that leaves Land (13), so taking the exit does not swallow an event of the same
    // update. The last two idle-half entries are one loop, eight frames, apart.
    EXPECT_EQ(EngineTesting::Log(), (Strings{"Tower:F4 idle-half", "Ground:F6 land-start 7", "Tower:F13 touchdown",
                                             "Ground:F15 land-start 7", "Tower:F22 touchdown", "Tower:F26 idle-half",
                                             "Tower:F34 idle-half"}));
}

TEST_F(Animators, ParametersByNameAndHashAnyStateTransitionsAndLayers) {
    Ref<Animator> plane = LoadPlane();
    // The handler goes in after the load, so the texts compared below come from this test's own
    // calls.
    TestSupport::RecordingLogHandler log;
    auto installed = log.Install();

    EXPECT_TRUE(plane->GetBool("parked"));
    EXPECT_EQ(plane->GetInteger(Animator::StringToHash("decal")), 1);
    EXPECT_EQ(plane->GetFloat("wind"), 0.25f);
    // Written by hash and read back by name, and the reverse for "parked", to show that both
    // routes reach one value.
    plane->SetFloat(Animator::StringToHash("wind"), 2.5f);
    plane->SetBool("parked", false);
    EXPECT_EQ(plane->GetFloat("wind"), 2.5f);
    EXPECT_FALSE(plane->GetBool(Animator::StringToHash("parked")));
    Strings names;
    for (const AnimatorControllerParameter& parameter : plane->parameters()) names.push_back(parameter.name);
    EXPECT_EQ(names, (Strings{"land", "parked", "decal", "wind"}));
    EXPECT_TRUE(plane->HasParameter("land"));
    // Asking for a missing name is a plain question: the log is still empty below, whereas the
    // setters warn.
    EXPECT_FALSE(plane->HasParameter("lnad"));
    EXPECT_EQ(plane->layerCount(), 2);
    EXPECT_EQ(plane->GetLayerName(1), "Lights");
    EXPECT_TRUE(plane->GetCurrentAnimatorStateInfo(1).IsName("Lights.Blink"));
    EXPECT_TRUE(log.Texts().empty());

    // Unknown parameters, other kinds and layers are warnings that change nothing.
    plane->SetInteger("lnad", 3);
    // The call is dropped rather than converted: "decal" still reads 1 below.
    plane->SetBool("decal", true);
    plane->SetTrigger(12345);
    // A query outside layers 0 and 1 still returns an info, one that does not match "Blink", and
    // logs a warning.
    EXPECT_FALSE(plane->GetCurrentAnimatorStateInfo(5).IsName("Blink"));
    EXPECT_EQ(plane->GetInteger("decal"), 1);
    EXPECT_EQ(log.Texts(), (Strings{"Warning: The animator of \"Plane\" has no parameter \"lnad\".",
                                    "Warning: The parameter \"decal\" of the animator of \"Plane\" is a Int, not a Bool.",
                                    "Warning: The animator of \"Plane\" has no parameter of the hash 12345.",
                                    "Warning: The animator of \"Plane\" has no layer 5."}));

    // An any-state transition on an int: taken once (it may not re-enter Away), left when it no longer holds.
    plane->SetInteger("decal", 9);
    // The first frame enters Away at 0 and the next two add 0.25 each. Were the transition taken
    // again while decal stays 9, the time would keep falling back to 0.
    Frames(3);
    EXPECT_EQ(State(*plane), "Away@0.500000");
    plane->SetInteger("decal", 2);
    Frames(1);
    EXPECT_EQ(State(*plane), "Idle@0.000000");
}

// Idle gains 0.125 per frame at speed 1. The first frame gives 0.125 and the frame at speed 2 adds
// 0.25, which makes 0.375. Speed 0 and the disabled flag then hold that value, and one normal
// frame takes it to 0.5.
TEST_F(Animators, SpeedAndTheEnabledFlagScaleOrHoldTheStateMachines) {
    Ref<Animator> plane = LoadPlane();
    Frames(1);
    plane->SetSpeed(2.0f);
    Frames(1);
    EXPECT_EQ(State(*plane), "Idle@0.375000");
    plane->SetSpeed(0.0f);
    Frames(2);
    EXPECT_EQ(State(*plane), "Idle@0.375000");
    plane->SetSpeed(1.0f);
    plane->SetEnabled(false);
    Frames(2);
    EXPECT_EQ(State(*plane), "Idle@0.375000") << "a disabled animator keeps its state";
    plane->SetEnabled(true);
    Frames(1);
    EXPECT_EQ(State(*plane), "Idle@0.500000");
    // Play jumps to a state at a normalised time; a manual update advances it like a frame.
    plane->Play("Base Layer.Land", 0, 0.5f);
    EXPECT_EQ(State(*plane), "Land@0.500000");
    // Land runs at speed 2 over 4 s, so half a second adds 0.25 of a play.
    plane->Update(0.5f);
    EXPECT_EQ(State(*plane), "Land@0.750000");
    plane->Update(0.5f);
    EXPECT_EQ(State(*plane), "Idle@0.000000") << "the exit time is reached and taken in the same update";
}

// Pop lasts 1 s, so seconds and normalised times are the same number here. The three updates reach
// 0.3, 0.45 and 0.6, crossing the event times 0.25, 0.4 and 0.55 in turn.
TEST_F(Animators, AnimationEventsCallTheNamedMethodOnTheObjectsBehaviours) {
    Ref<AnimatorController> controller = DataObject::CreateInstance<AnimatorController>();
    AnimatorState pop;
    pop.name = "Pop";
    pop.length = 1.0f;
    // Listed out of time order, yet fired by time. The two at 0.25 are expected in the order of
    // this list.
    pop.events = {{0.55f, "End", "", 0.0f, 0}, {0.4f, "Nobody", "x", 0.0f, 0}, {0.25f, "OnMark", "quarter", 0.0f, 0},
                  {0.25f, "OnEvent", "quarter", 0.0f, 3}};
    controller->layers = {AnimatorControllerLayer{"Base", "", {pop}, {}}};
    Ref<SceneObject> balloon = SceneObject::Create("Balloon");
    balloon->AddComponent<Tower>();
    balloon->AddComponent<Ground>();
    Ref<Animator> animator = balloon->AddComponent<Animator>();
    animator->SetRuntimeAnimatorController(controller);
    TestSupport::RecordingLogHandler log;
    auto installed = log.Install();
    EngineTesting::Log().clear();

    animator->Update(0.3f);
    EXPECT_EQ(EngineTesting::Log(), (Strings{"Tower:F0 quarter", "Ground:F0 quarter 3"}));
    animator->Update(0.15f);
    EXPECT_EQ(log.Texts(), Strings{"Error: The animation event \"Nobody\" of the state \"Pop\" on \"Balloon\" has no receiver: no "
                                   "behaviour has a method of that name taking an animation event, one string or nothing."});
    // A private method without arguments is reachable too; it destroys the animator's object.
    animator->Update(0.15f);
    EXPECT_EQ(EngineTesting::LogOf("Tower").back(), "Tower:End");
    // Both handles read as null once the object is gone, so a handle kept across an update that
    // fires events has to be tested before use.
    EXPECT_FALSE(balloon);
    EXPECT_FALSE(animator);
}

TEST_F(Animators, ControllersThatDoNotFitFailTheirLoadNamingFileAndMember) {
    struct Row {
        const char* name;
        const char* states;
        std::string message;
    };
    // Shared start of the expected messages: file, class and the path to the first layer. Rows
    // append the rest of the member path.
    const std::string at = "bad.controller.json: Engine.AnimatorController: layers[0].";
    const Row rows[] = {
        {"unknown destination", R"([{"name": "Idle", "transitions": [{"destination": "Lnd", "hasExitTime": true}]}])",
         at + "states[0].transitions[0].destination: no state \"Lnd\" in the layer \"Base\""},
        {"unknown parameter", R"([{"name": "Idle", "transitions": [{"destination": "Idle", "conditions": [{"parameter": "lnd"}]}]}])",
         at + "states[0].transitions[0].conditions[0].parameter: no parameter \"lnd\""},
        {"mode of another kind", R"([{"name": "Idle", "transitions": [{"destination": "Idle", "conditions": [{"parameter": "level"}]}]}])",
         at + "states[0].transitions[0].conditions[0].mode: the mode does not fit the Int parameter \"level\""},
        {"transition that never fires", R"([{"name": "Idle", "transitions": [{"destination": "Idle"}]}])",
         at + "states[0].transitions[0]: a transition needs a condition or an exit time"},
        {"zero length", R"([{"name": "Idle", "length": 0}])", at + "states[0].length: expected a length above 0 seconds"},
        {"second state of a name", R"([{"name": "Idle"}, {"name": "Idle"}])", at + "states[1].name: a second state named \"Idle\""},
        {"event time", R"([{"name": "Idle", "events": [{"time": 1.5, "functionName": "OnMark"}]}])",
         at + "states[0].events[0].time: expected a normalised time from 0 to 1"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The wrapper supplies one Int parameter "level" and one layer "Base", so a row holds just
        // the states under test, and the parameter "lnd" is unknown.
        const std::string text = std::string(R"({"class": "Engine.AnimatorController", "fields": {"parameters": [{"name": "level", "type": "Int"}], "layers": [{"name": "Base", "states": )") +
                                 row.states + "}]}}";
        TestSupport::ExpectThrows<DataFileException>(
            [&] { DataFileReader::ReadDataAsset(DataFileReader::Parse(text, "bad.controller.json"), "bad", {}); }, row.message);
    }
}

TEST(AnimatorHash, IsTheCrcOfTheName) {
    EXPECT_EQ(Animator::StringToHash(""), 0);
    // This is the well-known CRC-32 check value of "123456789". Its top bit is set, so as a signed
    // 32-bit hash it is negative (-873187034); code that keeps hashes must accept negative ones.
    EXPECT_EQ(Animator::StringToHash("123456789"), static_cast<std::int32_t>(0xCBF43926u));
}

} // namespace
