#pragma once
// Keeps its object's world rotation at the weighted blend of its sources' rotations, applied in the
// after-frame step while `constraintActive`, so an object (a passenger's emotion bubble) faces the
// way a scene object faces whatever its parent does. `weight` blends from the object's own rotation
// (0) to the sources' (1). Destroyed sources and sources of weight 0 or less take no part; with none
// left the rotation is left alone.
//
//   {"class": "Engine.RotationConstraint", "fields": {"weight": 1, "constraintActive": true}}

#include <cstdint>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace Engine {

class Transform;

/// One source of a constraint: a transform and its weight.
struct ConstraintSource {
    static void Reflect(TypeBuilder<ConstraintSource>& builder);
    Ref<Transform> sourceTransform;
    float weight = 1.0f;
    friend bool operator==(const ConstraintSource&, const ConstraintSource&) = default;
};

/// A rotation constraint (see the top of this header).
class RotationConstraint : public Behaviour {
    ENGINE_COMPONENT(RotationConstraint, Behaviour)
    static void Reflect(::Engine::TypeBuilder<RotationConstraint>& builder);

public:
    RotationConstraint() = default;

    float weight = 1.0f;
    bool constraintActive = true;

    /// Appends a source; answers its index.
    std::int32_t AddSource(const ConstraintSource& source);
    /// ArgumentOutOfRangeException for an index outside the sources.
    void RemoveSource(std::int32_t index);
    ConstraintSource GetSource(std::int32_t index) const;
    std::int32_t sourceCount() const { return static_cast<std::int32_t>(sources.size()); }

protected:
    void AfterFrameStep() override;

private:
    std::vector<ConstraintSource> sources;
};

} // namespace Engine
