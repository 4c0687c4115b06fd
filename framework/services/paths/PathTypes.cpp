#include "engine/lang/Registry.h"
#include "framework/services/ServicesTypeLists.h"
#include "framework/services/paths/BaseAbsolutePath.h"
#include "framework/services/paths/BasePath.h"
#include "framework/services/paths/BaseRelativePath.h"
#include "framework/services/paths/EnginePath.h"
#include "framework/services/paths/IPathManipulation.h"
#include "framework/services/paths/RelativePath.h"
#include "framework/services/paths/ResourcesPath.h"
#include "framework/services/paths/SystemPath.h"

namespace Kestrune {

void RegisterPathTypes(Engine::Registry& registry) {
    registry.Class<BasePath>();
    registry.GenericDefinition("Kestrune.IPathManipulation`1", Engine::TypeKind::Interface);
    registry.Interface<IPathManipulation<SystemPath>>("Kestrune.IPathManipulation`1[Kestrune.SystemPath]")
        .GenericOf<SystemPath>("Kestrune.IPathManipulation`1");
    registry.Interface<IPathManipulation<RelativePath>>("Kestrune.IPathManipulation`1[Kestrune.RelativePath]")
        .GenericOf<RelativePath>("Kestrune.IPathManipulation`1");
    registry.Interface<IPathManipulation<EnginePath>>("Kestrune.IPathManipulation`1[Kestrune.EnginePath]")
        .GenericOf<EnginePath>("Kestrune.IPathManipulation`1");
    registry.GenericDefinition("Kestrune.BaseAbsolutePath`1", Engine::TypeKind::Class, {"Kestrune.BasePath", true});
    registry.Class<BaseAbsolutePath<SystemPath>>("Kestrune.BaseAbsolutePath`1[Kestrune.SystemPath]")
        .GenericOf<SystemPath>("Kestrune.BaseAbsolutePath`1");
    registry.Class<BaseRelativePath<>>("Kestrune.BaseRelativePath").Abstract();
    registry.GenericDefinition("Kestrune.BaseRelativePath`1", Engine::TypeKind::Class, {"Kestrune.BaseRelativePath", true});
    registry.Class<BaseRelativePath<RelativePath>>("Kestrune.BaseRelativePath`1[Kestrune.RelativePath]")
        .GenericOf<RelativePath>("Kestrune.BaseRelativePath`1");
    registry.Class<BaseRelativePath<EnginePath>>("Kestrune.BaseRelativePath`1[Kestrune.EnginePath]")
        .GenericOf<EnginePath>("Kestrune.BaseRelativePath`1");
    registry.Class<SystemPath>();
    registry.Class<RelativePath>();
    registry.Class<EnginePath>();
    registry.Class<ResourcesPath>();
}

} // namespace Kestrune
