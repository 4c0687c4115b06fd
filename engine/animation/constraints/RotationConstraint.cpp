/*
 * Manages a constraint's list of weighted sources and, after each frame step, turns its own
 * transform towards the blend of their rotations.
 */
#include "engine/animation/constraints/RotationConstraint.h"

#include <string>

#include "engine/lang/Exception.h"
#include "engine/math/Quaternion.h"
#include "engine/object/Transform.h"

namespace Engine {

std::int32_t RotationConstraint::AddSource(const ConstraintSource& source) {
    sources.push_back(source);
    return static_cast<std::int32_t>(sources.size()) - 1;
}

void RotationConstraint::RemoveSource(std::int32_t index) {
    if (index < 0 || index >= sourceCount()) throw ArgumentOutOfRangeException("index", "The source index must be one of the constraint's sources.");
    // Later sources move down by one, so indices that AddSource returned for them no longer fit.
    sources.erase(sources.begin() + index);
}

ConstraintSource RotationConstraint::GetSource(std::int32_t index) const {
    if (index < 0 || index >= sourceCount()) throw ArgumentOutOfRangeException("index", "The source index must be one of the constraint's sources.");
    return sources[static_cast<std::size_t>(index)];
}

void RotationConstraint::AfterFrameStep() {
    Behaviour::AfterFrameStep();
    if (!constraintActive) return;
    // Blended one source at a time: each one's share is its weight over the weights so far.
    float total = 0.0f;
    Quaternion blended = Quaternion::identity();
    for (const ConstraintSource& source : sources) {
        // Written as a negation so that a NaN weight is skipped too and cannot spoil the total.
        if (!source.sourceTransform || !(source.weight > 0.0f)) continue;
        total += source.weight;
        const Quaternion rotation = source.sourceTransform->rotation();
        // The first source counted makes up the whole total and is taken as it is. Weights 1, 1
        // and 2 give shares of 1, 1/2 and 1/2.
        blended = total == source.weight ? rotation : Quaternion::Slerp(blended, rotation, source.weight / total);
    }
    if (total <= 0.0f) return;
    const Ref<Transform> own = transform();
    own->SetRotation(weight >= 1.0f ? blended : Quaternion::Slerp(own->rotation(), blended, weight));
}

} // namespace Engine
