#pragma once
// The component every pooled template carries: the pool calls OnCreate once when it makes the copy
// and OnReUse each time it hands the copy out again.

#include "engine/lang/Reflected.h"
#include "engine/object/Behaviour.h"

namespace Game {

/// A copy kept by the pool manager (see the top of this header).
class PooledObject : public Engine::Behaviour {
    ENGINE_COMPONENT(PooledObject, Engine::Behaviour)

public:
    /// Called once, when the pool has made this copy. Does nothing here.
    virtual void OnCreate() {}
    /// Called each time the copy is handed out: deactivating and activating the object restarts
    /// its animations and effects.
    virtual void OnReUse();
};

} // namespace Game
