/*
 * Steps the application with a trigger box and a sphere in contact and compares the exact list of
 * calls their listeners received. The fixture places the two touching but without a rigid body; a
 * test then adds bodies, moves or switches off a side, and reads what Steps returns. The recorders
 * write to one shared list, so the order of calls across objects is checked too. That list
 * outlives a test, which is why the fixture empties it at both ends.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Time.h"
#include "engine/world/physics/BoxCollider.h"
#include "engine/world/physics/ITriggerListener.h"
#include "engine/world/physics/Rigidbody.h"
#include "engine/world/physics/SphereCollider.h"
#include "engine/world/physics/PhysicsFixture.h"

namespace {

using Engine::Application;
using Engine::BoxCollider;
using Engine::Collider;
using Engine::Ref;
using Engine::Rigidbody;
using Engine::SceneObject;
using Engine::SphereCollider;
using Engine::Vector3;

/// Every contact call this listener got: "Enter Other", with whether it came in a physics step.
std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}

class ContactRecorder : public Engine::Behaviour, public Engine::ITriggerListener {
    ENGINE_COMPONENT(ContactRecorder, Engine::Behaviour)

public:
    void OnTriggerEnter(const Ref<Collider>& other) override { Record("Enter", other); }
    void OnTriggerStay(const Ref<Collider>& other) override { Record("Stay", other); }
    void OnTriggerExit(const Ref<Collider>& other) override { Record("Exit", other); }

private:
    void Record(const std::string& kind, const Ref<Collider>& other) {
        // After the other object is destroyed its collider reference is null, yet the exit still
        // arrives, so the name can't be read without this test.
        std::string call = name() + " " + kind + " " + (other ? other->name() : std::string("(gone)"));
        // The expected lines never contain this suffix, so a call delivered at the wrong time
        // fails the comparison by itself.
        if (!Engine::Time::inFixedTimeStep()) call += " outside the physics step";
        Calls().push_back(call);
    }
};

constexpr double kPhysicsStep = 0.02;

/// A trigger box "Gate" at the origin and a sphere "Bag" touching it, both recording.
class Triggers : public TestSupport::PhysicsTest {
protected:
    Triggers() {
        Calls().clear();
        gate = Place<BoxCollider>("Gate", Vector3::zero());
        gate->SetIsTrigger(true);
        gate->sceneObject()->AddComponent<ContactRecorder>();
        // At x = 0.9 the shapes overlap; they would only just meet at x = 1.0, the distance used
        // in AMoveInAPhysicsStepCountsInThatStep.
        bag = Place<SphereCollider>("Bag", Vector3(0.9f, 0.0f, 0.0f));
        bag->sceneObject()->AddComponent<ContactRecorder>();
    }
    ~Triggers() override { Calls().clear(); }

public:

    /// The calls of the next frames of one physics step each.
    static std::vector<std::string> Steps(int count) {
        // Drops whatever was recorded before, so a call made directly by a test's own change,
        // outside these steps, wouldn't show up in the result.
        Calls().clear();
        for (int i = 0; i < count; ++i) Application::Step(kPhysicsStep);
        return Calls();
    }

    // Public because the lambdas in the ContactEnds table are not members of the fixture but must
    // change both objects.
    Ref<BoxCollider> gate;
    Ref<SphereCollider> bag;
};

using Lines = std::vector<std::string>;

TEST_F(Triggers, NoContactWithoutARigidBody) { EXPECT_EQ(Steps(3), Lines{}); }

TEST_F(Triggers, EnterArrivesInThePhysicsStepOnceABodyIsAddedThenStay) {
    // The shapes already overlap during these steps, so the later Enter is caused by the added
    // body and not by a movement.
    Steps(2);
    bag->sceneObject()->AddComponent<Rigidbody>()->SetIsKinematic(true);
    Application::Step(0.01); // no physics step in this frame: nothing yet
    EXPECT_EQ(Calls(), Lines{});
    // The first physics step gives the Enter pair and the other two a Stay pair each; Enter and
    // Stay don't both arrive in one step.
    EXPECT_EQ(Steps(3), (Lines{"Gate Enter Bag", "Bag Enter Gate", "Gate Stay Bag", "Bag Stay Gate", "Gate Stay Bag", "Bag Stay Gate"}));
}

// Contacts are found after the physics steps of every behaviour, so a move made in one counts.
class Mover : public Engine::Behaviour {
    ENGINE_COMPONENT(Mover, Engine::Behaviour)

public:
    Vector3 target;

protected:
    // Writes the target in each physics step, so a test changes only the field and the object
    // moves inside the next step, not before it.
    void PhysicsStep() override {
        Behaviour::PhysicsStep();
        transform()->SetPosition(target);
    }
};

TEST_F(Triggers, AMoveInAPhysicsStepCountsInThatStep) {
    bag->sceneObject()->AddComponent<Rigidbody>();
    bag->transform()->SetPosition(Vector3(5.0f, 0.0f, 0.0f));
    const Ref<Mover> mover = bag->sceneObject()->AddComponent<Mover>();
    // Set before any step runs, since PhysicsStep applies the target unconditionally; here it
    // keeps the bag at x = 5, out of reach.
    mover->target = bag->transform()->position();
    EXPECT_EQ(Steps(3), Lines{});
    mover->target = Vector3(1.0f, 0.0f, 0.0f); // touching the face counts
    EXPECT_EQ(Steps(1), (Lines{"Gate Enter Bag", "Bag Enter Gate"}));
}

// A way to end an existing contact, and the calls expected in the single physics step after it.
struct EndRow {
    const char* name;
    std::function<void(Triggers&)> end;
    Lines calls;
};

// Triggers already derives from the test base class, so only the parameter interface is added;
// TestWithParam would bring in that base a second time.
class ContactEnds : public Triggers, public ::testing::WithParamInterface<EndRow> {};

TEST_P(ContactEnds, WithExitToTheSidesStillListening) {
    bag->sceneObject()->AddComponent<Rigidbody>();
    // Makes sure the contact is established, because an expected exit proves nothing without a
    // prior Enter.
    ASSERT_EQ(Steps(2), (Lines{"Gate Enter Bag", "Bag Enter Gate", "Gate Stay Bag", "Bag Stay Gate"}));
    GetParam().end(*this);
    EXPECT_EQ(Steps(1), GetParam().calls);
    // The exit is reported once: two more steps bring neither a repeat nor a Stay.
    EXPECT_EQ(Steps(2), Lines{});
}

// In BodyRemoved the shapes still overlap, but with no body left on either side the contact ends.
// The destroying rows use DestroyImmediate so that the object is gone before the next step.
// BagDestroyed leaves one line, as the bag's own recorder went with it.
INSTANTIATE_TEST_SUITE_P(
    Table, ContactEnds,
    ::testing::Values(
        EndRow{"MovedAway", [](Triggers& t) { t.bag->transform()->SetPosition(Vector3(3.0f, 0.0f, 0.0f)); },
               {"Gate Exit Bag", "Bag Exit Gate"}},
        EndRow{"TriggerDisabled", [](Triggers& t) { t.gate->SetEnabled(false); }, {"Gate Exit Bag", "Bag Exit Gate"}},
        EndRow{"NoLongerATrigger", [](Triggers& t) { t.gate->SetIsTrigger(false); }, {"Gate Exit Bag", "Bag Exit Gate"}},
        // An inactive object's behaviours hear nothing; the other side still learns of the end.
        EndRow{"BagDeactivated", [](Triggers& t) { t.bag->sceneObject()->SetActive(false); }, {"Gate Exit Bag"}},
        EndRow{"BodyRemoved", [](Triggers& t) { Engine::Object::DestroyImmediate(t.bag->GetComponent<Rigidbody>()); },
               {"Gate Exit Bag", "Bag Exit Gate"}},
        EndRow{"BagDestroyed", [](Triggers& t) { Engine::Object::DestroyImmediate(t.bag->sceneObject()); }, {"Gate Exit (gone)"}}),
    [](const ::testing::TestParamInfo<EndRow>& info) { return std::string(info.param.name); });

TEST_F(Triggers, ABodyOnAParentCarriesItsChildrenAndHearsTheirContacts) {
    const Ref<SceneObject> passenger = SceneObject::Create("Passenger");
    passenger->AddComponent<ContactRecorder>();
    bag->transform()->SetParent(passenger->transform());
    passenger->AddComponent<Rigidbody>();
    // The gate is told of the collider, Bag, and not of the parent that owns the body, while the
    // parent's listener hears the contact besides the child's.
    EXPECT_EQ(Steps(1), (Lines{"Gate Enter Bag", "Bag Enter Gate", "Passenger Enter Gate"}));
}

// Both sides have bodies and overlap, so only the missing trigger flag can explain the silence.
TEST_F(Triggers, TwoPlainCollidersWithBodiesNeverTouchAsTriggers) {
    gate->SetIsTrigger(false);
    gate->sceneObject()->AddComponent<Rigidbody>();
    bag->sceneObject()->AddComponent<Rigidbody>();
    EXPECT_EQ(Steps(3), Lines{});
}

} // namespace
