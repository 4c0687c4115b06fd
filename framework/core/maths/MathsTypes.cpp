/*
 * Registers the angle, Euler angle and normal types as structs, matching their use as plain values
 * that are copied.
 */
#include "engine/lang/Registry.h"
#include "framework/core/CoreTypeLists.h"
#include "framework/core/maths/Angle.h"
#include "framework/core/maths/EulerAngles.h"
#include "framework/core/maths/Normal.h"

namespace Kestrune {

void RegisterMathsTypes(Engine::Registry& registry) {
    registry.Struct<Maths::Angle>();
    registry.Struct<Maths::EulerAngles>();
    registry.Struct<Maths::Normal>();
}

} // namespace Kestrune
