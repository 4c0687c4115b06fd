#pragma once
// Implemented by behaviours that want trigger contacts. Each physics step, after every behaviour's
// physics step of it, calls these on every active and enabled behaviour implementing it on a
// collider's object, and on its rigid body's object when that is another one (a parent), with the
// other collider of the contact; contacts come in the order their colliders entered the world.
//
// A contact counts when at least one of the two colliders is a trigger and at least one has a rigid
// body (two colliders of the same body never touch). It begins when the shapes first share a point,
// stays while they do and ends when they part, when either collider is disabled or its object
// deactivated, and when the last rigid body of the pair is removed. A collider destroyed during a
// contact ends it too; `other` then reads as null.

#include "engine/object/Ref.h"

namespace Engine {

class Collider;

/// Receives trigger contacts (see the top of this header).
class ITriggerListener {
public:
    virtual ~ITriggerListener() = default;
    /// The contact began in this physics step.
    virtual void OnTriggerEnter(const Ref<Collider>& other) { (void)other; }
    /// The contact goes on (every physics step after the first).
    virtual void OnTriggerStay(const Ref<Collider>& other) { (void)other; }
    /// The contact ended.
    virtual void OnTriggerExit(const Ref<Collider>& other) { (void)other; }
};

} // namespace Engine
