/*
 * Describes the logging types to the engine's registry, binding the reflected fields of
 * LogTypeFlags and entering each type as an interface, a class or a struct.
 */
#include "engine/lang/Registry.h"
#include "framework/core/CoreTypeLists.h"
#include "framework/core/logging/DebugLogging.h"
#include "framework/core/logging/DebugLoggingConfiguration.h"
#include "framework/core/logging/IDebugLogType.h"

namespace Kestrune {

// Reflection knows the members by these strings; a flag added to the struct needs its own line
// here to be reflected.
void DebugLogging::LogTypeFlags::Reflect(Engine::TypeBuilder<LogTypeFlags>& builder) {
    builder.Field("log", &LogTypeFlags::log);
    builder.Field("warning", &LogTypeFlags::warning);
    builder.Field("error", &LogTypeFlags::error);
    builder.Field("asset", &LogTypeFlags::asset);
    builder.Field("exception", &LogTypeFlags::exception);
}

void RegisterLoggingTypes(Engine::Registry& registry) {
    registry.Interface<IDebugLogType>();
    registry.Class<DebugLogging>();
    registry.Class<DebugLogging::CategoryAttribute>();
    registry.Struct<DebugLogging::LogTypeFlags>();
    registry.Class<DebugLogging::Handler>();
    registry.Class<DebugLoggingConfiguration>();
}

} // namespace Kestrune
