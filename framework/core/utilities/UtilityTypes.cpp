#include "engine/lang/Registry.h"
#include "framework/core/CoreTypeLists.h"
#include "framework/core/utilities/Base64String.h"
#include "framework/core/utilities/BitField.h"
#include "framework/core/utilities/DebugHelper.h"
#include "framework/core/utilities/DirectoryDuplicator.h"

namespace Kestrune {

void RegisterUtilityTypes(Engine::Registry& registry) {
    using Engine::OwnName;
    using LineType = DebugHelper::LineAttributes::Type;
    registry.Class<BitField>();
    registry.Struct<Base64String>();
    // DebugHelper itself is not registered, so the names of its nested types are written out.
    registry.Enum<LineType>(OwnName("Kestrune.DebugHelper+LineAttributes+Type"),
                            ENGINE_ENUM_NAMES(Default, Colour, ColourDuration, ColourDurationDepthTest));
    registry.Class<DebugHelper::LineAttributes>(OwnName("Kestrune.DebugHelper+LineAttributes"));
    registry.Class<DirectoryDuplicator>();
}

} // namespace Kestrune
