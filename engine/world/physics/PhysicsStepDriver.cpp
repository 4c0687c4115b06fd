#include "engine/world/physics/PhysicsStepDriver.h"

#include "engine/object/SceneObject.h"
#include "engine/world/physics/PhysicsWorld.h"

namespace Engine::Detail {

namespace {

Ref<PhysicsStepDriver>& Driver() {
    static Ref<PhysicsStepDriver> driver;
    return driver;
}

} // namespace

void PhysicsStepDriver::Ensure() {
    Ref<PhysicsStepDriver>& driver = Driver();
    if (driver) return;
    const Ref<SceneObject> holder = SceneObject::Create("Physics World");
    Object::DontDestroyOnLoad(holder);
    driver = holder->AddComponent<PhysicsStepDriver>();
}

void PhysicsStepDriver::PhysicsStep() {
    Behaviour::PhysicsStep();
    PhysicsWorld::Step();
}

} // namespace Engine::Detail
