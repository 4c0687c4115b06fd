#pragma once
// A rigid body: marks its object (with the colliders on it and below it) as a body for trigger
// contacts. There are no dynamics: nothing moves a body but its transform. It may be added and
// removed at run time; removing it ends the contacts that only it allowed.

#include "engine/object/Component.h"

namespace Engine {

/// A body for trigger contacts (see the top of this header).
class Rigidbody : public Component {
    ENGINE_COMPONENT(Rigidbody, Component)
    static void Reflect(::Engine::TypeBuilder<Rigidbody>& builder);

public:
    Rigidbody() = default;

    /// Moved only by its transform (kept for the code that sets it; every body is moved that way here).
    bool isKinematic() const { return isKinematic_; }
    void SetIsKinematic(bool isKinematic) { isKinematic_ = isKinematic; }

private:
    void Attached(const Detail::ComponentTraits& traits) override;
    void ObjectActivityChanged() override;
    void BeginDestruction() override;

    bool isKinematic_ = false;
};

} // namespace Engine
