#include "engine/lang/Registry.h"
#include "framework/services/ServicesTypeLists.h"
#include "framework/services/maths/BaseInterpolator.h"
#include "framework/services/maths/BaseInterpolatorErrorCorrection.h"

namespace Kestrune {

void RegisterServicesMathsTypes(Engine::Registry& registry) {
    // The generic interpolators and corrections take their records from these bases (their log category).
    registry.Class<Maths::BaseInterpolator<>>("Kestrune.Maths.BaseInterpolator").Abstract();
    registry.Class<Maths::BaseInterpolatorErrorCorrection<>>("Kestrune.Maths.BaseInterpolatorErrorCorrection").Abstract();
}

} // namespace Kestrune
