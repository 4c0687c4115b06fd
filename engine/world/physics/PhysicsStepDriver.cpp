/*
 * Keeps a driver behaviour whose routine runs PhysicsWorld::Step once per fixed update. Ensure
 * creates it on demand, and the routine starts and stops with the behaviour.
 */
#include "engine/world/physics/PhysicsStepDriver.h"

#include "engine/object/SceneObject.h"
#include "engine/runtime/EngineError.h"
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
    // Repeated calls end here while the driver exists.
    if (driver) return;
    const Ref<SceneObject> holder = SceneObject::Create("Physics World");
    Object::DontDestroyOnLoad(holder);
    driver = holder->AddComponent<PhysicsStepDriver>();
}

void PhysicsStepDriver::EnableStep() {
    Behaviour::EnableStep();
    routine_ = StartRoutine(StepAfterEveryFixedUpdate());
}

void PhysicsStepDriver::DisableStep() {
    // EnableStep starts a new routine each time, so one left running would step the world twice
    // per fixed update.
    StopRoutine(routine_);
    Behaviour::DisableStep();
}

Routine PhysicsStepDriver::StepAfterEveryFixedUpdate() {
    for (;;) {
        co_yield WaitForFixedUpdate{};
        // A failure of one step must not end the contacts of every later one.
        Guarded(nullptr, "PhysicsStep", [] { PhysicsWorld::Step(); });
    }
}

} // namespace Engine::Detail
