/*
 * Registers Locale for reflection and describes its logging category. Reflect is defined here,
 * which keeps the registry and logging headers out of Locale.cpp.
 */
#include "engine/lang/Registry.h"
#include "framework/core/logging/DebugLogging.h"
#include "framework/services/ServicesTypeLists.h"
#include "framework/services/locale/Locale.h"

namespace Kestrune {

void Locale::Reflect(Engine::TypeBuilder<Locale>& builder) {
    DebugLogging::ReflectCategory(builder, "LogCategory", &Locale::LogCategory);
}

void RegisterLocaleTypes(Engine::Registry& registry) { registry.Class<Locale>(); }

} // namespace Kestrune
