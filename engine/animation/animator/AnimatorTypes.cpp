/*
 * Enters the animator's enums, its plain structs and its two classes in the registry it is given,
 * one call per type, the enums ahead of the structs and the structs ahead of the classes.
 */
#include "engine/animation/animator/AnimatorTypes.h"

#include "engine/animation/animator/Animator.h"
#include "engine/lang/Registry.h"

namespace Engine {

void RegisterAnimatorTypes(Registry& registry) {
    registry.Enum<AnimatorControllerParameterType>(ENGINE_ENUM_NAMES(Float, Int, Bool, Trigger));
    registry.Enum<AnimatorConditionMode>(ENGINE_ENUM_NAMES(If, IfNot, Greater, Less, Equals, NotEqual));
    registry.Struct<AnimatorControllerParameter>();
    registry.Struct<AnimatorCondition>();
    registry.Struct<AnimatorStateTransition>();
    registry.Struct<AnimationEvent>();
    registry.Struct<AnimatorState>();
    registry.Struct<AnimatorControllerLayer>();
    registry.Class<AnimatorController>();
    registry.Class<Animator>();
}

} // namespace Engine
