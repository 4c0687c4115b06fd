#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/runtime/Application.h"
#include "engine/world/physics/BoxCollider.h"
#include "engine/world/physics/ITriggerListener.h"
#include "engine/world/physics/PhysicsFixture.h"
#include "engine/world/physics/Rigidbody.h"
#include "engine/world/physics/SphereCollider.h"

// The listeners of a collider are looked up once for all its contacts of a step; a listener added
// by an earlier contact's call of the same step must hear the later contacts.

namespace {

using Engine::Collider;
using Engine::Ref;
using Engine::Vector3;

std::vector<std::string>& Heard() {
    static std::vector<std::string> heard;
    return heard;
}

class LateListener : public Engine::Behaviour, public Engine::ITriggerListener {
    ENGINE_COMPONENT(LateListener, Engine::Behaviour)

public:
    void OnTriggerEnter(const Ref<Collider>& other) override { Heard().push_back("Late " + name() + " " + other->name()); }
};

/// On its first contact adds a LateListener to its own object.
class Joiner : public Engine::Behaviour, public Engine::ITriggerListener {
    ENGINE_COMPONENT(Joiner, Engine::Behaviour)

public:
    void OnTriggerEnter(const Ref<Collider>& other) override {
        Heard().push_back("Joiner " + other->name());
        if (joined) return;
        joined = true;
        sceneObject()->AddComponent<LateListener>();
    }
    bool joined = false;
};

class TriggerListeners : public TestSupport::PhysicsTest {
protected:
    ~TriggerListeners() override { Heard().clear(); }
};

TEST_F(TriggerListeners, AListenerAddedDuringAStepHearsTheStepsLaterContacts) {
    Heard().clear();
    const Ref<Engine::BoxCollider> gate = Place<Engine::BoxCollider>("Gate", Vector3::zero());
    gate->SetIsTrigger(true);
    gate->sceneObject()->AddComponent<Joiner>();
    Place<Engine::SphereCollider>("First", Vector3(0.9f, 0.0f, 0.0f))->sceneObject()->AddComponent<Engine::Rigidbody>()->SetIsKinematic(true);
    Place<Engine::SphereCollider>("Second", Vector3(-0.9f, 0.0f, 0.0f))->sceneObject()->AddComponent<Engine::Rigidbody>()->SetIsKinematic(true);
    Engine::Application::Step(0.02);
    EXPECT_EQ(Heard(), (std::vector<std::string>{"Joiner First", "Joiner Second", "Late Gate Second"}));
    Heard().clear();
    Engine::Application::Step(0.02);
    EXPECT_EQ(Heard(), std::vector<std::string>{}) << "stays only";
}

} // namespace
