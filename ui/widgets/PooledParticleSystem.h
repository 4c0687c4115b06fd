#pragma once
// A pooled particle effect: handed out by the pool, it goes back by itself once its longest
// particle system has finished, `totalDuration` seconds of game time later. totalDuration is, at
// creation, the largest of its authored value and, for every particle system on the object and
// below it (inactive ones too), its duration plus its particles' lifetime: the last particles die
// that long after the start.
//
// The pending return is cancelled whenever the effect goes back, so an effect recycled early by
// its owner does not return a second time while it is out with its next owner.

#include <cstdint>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "ui/widgets/IPooledObject.h"

namespace Engine {
class Object;
class Transform;
} // namespace Engine

namespace Template {

/// A particle effect that returns to the pool (see the top of this header).
class PooledParticleSystem : public Engine::Behaviour, public IPooledObject {
    ENGINE_COMPONENT(PooledParticleSystem, Engine::Behaviour)
    ENGINE_INTERFACES(IPooledObject);
    static void Reflect(Engine::TypeBuilder<PooledParticleSystem>& builder);

public:
    std::int32_t ArchetypeKey() const override { return archetypeKey_; }
    void SetArchetypeKey(std::int32_t value) override { archetypeKey_ = value; }
    /// Remembers the template and schedules the return after totalDuration seconds of game time.
    void Reuse(const Engine::Ref<Engine::Object>& archetype) override;
    /// Cancels the scheduled return and deactivates the object.
    void Recycle() override;
    Engine::Ref<Engine::Transform> GetTransform() const override;

    /// Back to the pool now; forgets the template.
    void Disable();
    /// Whether a return is scheduled.
    bool disablePending() const { return disablePending_; }

    /// Seconds (authored; raised at creation, see the top of this header).
    float totalDuration = 0.0f;
    /// The template it is out for (empty while in the pool).
    Engine::Ref<Engine::Object> archetype;

protected:
    void CreationStep() override;
    void FrameStep() override;

private:
    std::int32_t archetypeKey_ = 0;
    bool disablePending_ = false;
    /// Game time at which the return is due.
    double disableAt_ = 0.0;
};

} // namespace Template
