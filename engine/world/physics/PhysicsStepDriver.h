#pragma once
// The behaviour that runs the physics world's step (trigger contacts) in the frame loop's physics
// steps. It lives on a scene object "Physics World" kept across scene loads, made when the first
// rigid body enters the world (no contact can happen before). Its step runs in the physics pass
// among the other behaviours' physics steps, in the order they joined it.

#include "engine/object/Behaviour.h"

namespace Engine::Detail {

/// Runs PhysicsWorld::Step in every physics step.
class PhysicsStepDriver : public Behaviour {
    ENGINE_COMPONENT(PhysicsStepDriver, Behaviour)

public:
    PhysicsStepDriver() = default;
    /// Makes the driver unless it exists.
    static void Ensure();

protected:
    void PhysicsStep() override;
};

} // namespace Engine::Detail
