/*
 * Registers the debug manager, its nested flag enum and attributes, and the status logging
 * interface with its manager and in-memory implementation.
 */
#include "engine/lang/Registry.h"
#include "framework/services/ServicesTypeLists.h"
#include "framework/services/debug/DebugManager.h"
#include "framework/services/debug/DummyStatusLogging.h"
#include "framework/services/debug/IStatusLogging.h"
#include "framework/services/debug/StatusLoggingManager.h"

namespace Kestrune {

void RegisterDebugTypes(Engine::Registry& registry) {
    registry.Class<DebugManager>();
    // The values are single bits that combine, hence FlagsEnum: HideValue with CloseWhenPressed is
    // 1 | 4 = 5, which has no name of its own.
    registry.Enum<DebugManager::OptionFlag>(ENGINE_ENUM_NAMES(None, HideValue, UseSubOption, CloseWhenPressed)).FlagsEnum();
    registry.Class<DebugManager::OptionAttribute>();
    registry.Class<DebugManager::RangeAttribute>();
    registry.Class<DebugManager::EditFieldAttribute>();
    registry.Interface<IStatusLogging>();
    registry.Class<StatusLoggingManager>();
    registry.Class<DummyStatusLogging>();
}

} // namespace Kestrune
