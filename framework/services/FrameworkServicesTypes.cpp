#include "framework/services/FrameworkServicesTypes.h"

#include "engine/lang/Registry.h"
#include "framework/services/maths/Angle.h"
#include "framework/services/maths/EulerAngles.h"
#include "framework/services/maths/Normal.h"

namespace Kestrune {

namespace {

void RegisterMathsTypes(Engine::Registry& registry) {
    registry.Struct<Maths::Angle>("Kestrune.Maths.Angle");
    registry.Struct<Maths::EulerAngles>("Kestrune.Maths.EulerAngles");
    registry.Struct<Maths::Normal>("Kestrune.Maths.Normal");
}

} // namespace

void RegisterFrameworkServicesTypes(Engine::Registry& registry) { RegisterMathsTypes(registry); }

} // namespace Kestrune
