/*
 * Describes the rotation constraint and its source entries to the reflection system and registers
 * both.
 */
#include "engine/animation/constraints/ConstraintTypes.h"

#include "engine/animation/constraints/RotationConstraint.h"
#include "engine/lang/Registry.h"

namespace Engine {

void ConstraintSource::Reflect(TypeBuilder<ConstraintSource>& builder) {
    builder.Field("sourceTransform", &ConstraintSource::sourceTransform);
    builder.Field("weight", &ConstraintSource::weight);
}

void RotationConstraint::Reflect(TypeBuilder<RotationConstraint>& builder) {
    // The two public settings are described here; the private source list is filled through
    // AddSource.
    builder.Field("weight", &RotationConstraint::weight);
    builder.Field("constraintActive", &RotationConstraint::constraintActive);
}

void RegisterConstraintTypes(Registry& registry) {
    registry.Struct<ConstraintSource>();
    registry.Class<RotationConstraint>();
}

} // namespace Engine
