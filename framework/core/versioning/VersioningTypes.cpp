/*
 * Adds the dotted version number to the type registry as a struct.
 */
#include "engine/lang/Registry.h"
#include "framework/core/CoreTypeLists.h"
#include "framework/core/versioning/VersionNumber.h"

namespace Kestrune {

void RegisterVersioningTypes(Engine::Registry& registry) { registry.Struct<VersionNumber>(); }

} // namespace Kestrune
