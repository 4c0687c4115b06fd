#pragma once
// The behaviour that runs the physics world's step (trigger contacts) in the frame loop's physics
// steps. It lives on a scene object "Physics World" kept across scene loads, made when the first
// rigid body enters the world (no contact can happen before). Its routine waits for each fixed
// update, so the contacts of a physics step are found after every behaviour's physics step of it
// (with what they moved) and before the other routines waiting for that fixed update.

#include "engine/object/Behaviour.h"
#include "engine/runtime/Routine.h"
#include "engine/runtime/RoutineHandle.h"

namespace Engine::Detail {

/// Runs PhysicsWorld::Step after every physics step.
class PhysicsStepDriver : public Behaviour {
    ENGINE_COMPONENT(PhysicsStepDriver, Behaviour)

public:
    PhysicsStepDriver() = default;
    /// Makes the driver unless it exists.
    static void Ensure();

protected:
    void EnableStep() override;
    void DisableStep() override;

private:
    static Routine StepAfterEveryFixedUpdate();

    RoutineHandle routine_;
};

} // namespace Engine::Detail
