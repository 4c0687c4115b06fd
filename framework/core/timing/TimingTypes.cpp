/*
 * Enters the clock and time types in the registry. The two time values are registered as structs
 * and the rest as classes or an interface; nested types get an entry of their own beside their
 * outer type.
 */
#include "engine/lang/Registry.h"
#include "framework/core/CoreTypeLists.h"
#include "framework/core/timing/MonotonicTime.h"
#include "framework/core/timing/SteadyTime.h"
#include "framework/core/timing/TrustedTime.h"
#include "framework/core/timing/UnixTime.h"

namespace Kestrune {

void RegisterTimingTypes(Engine::Registry& registry) {
    using namespace Timing;
    registry.Class<SteadyTime>();
    registry.Struct<MonotonicTime>();
    registry.Class<MonotonicTime::Manipulator>();
    registry.Class<MonotonicTime::DebugInfo>();
    registry.Struct<UnixTime>();
    registry.Class<TrustedTime>();
    registry.Interface<TrustedTime::IAcquisition>();
    registry.Class<TrustedTime::AcquisitionHandle>();
}

} // namespace Kestrune
