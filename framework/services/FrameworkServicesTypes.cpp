#include "framework/services/FrameworkServicesTypes.h"

#include "engine/lang/Registry.h"
#include "framework/core/logging/DebugLogging.h"
#include "framework/services/locale/Locale.h"
#include "framework/services/paths/BaseAbsolutePath.h"
#include "framework/services/paths/BasePath.h"
#include "framework/services/paths/BaseRelativePath.h"
#include "framework/services/paths/EnginePath.h"
#include "framework/services/paths/IPathManipulation.h"
#include "framework/services/paths/RelativePath.h"
#include "framework/services/paths/ResourcesPath.h"
#include "framework/services/paths/SystemPath.h"

namespace Kestrune {

void RegisterFrameworkServicesTypes(Engine::Registry& registry) {
    (void)registry;

    // Typed paths.
    registry.Class<BasePath>("Kestrune.BasePath");
    registry.GenericDefinition("Kestrune.IPathManipulation`1", Engine::TypeKind::Interface);
    registry.Interface<IPathManipulation<SystemPath>>("Kestrune.IPathManipulation`1[Kestrune.SystemPath]")
        .GenericOf<SystemPath>("Kestrune.IPathManipulation`1");
    registry.Interface<IPathManipulation<RelativePath>>("Kestrune.IPathManipulation`1[Kestrune.RelativePath]")
        .GenericOf<RelativePath>("Kestrune.IPathManipulation`1");
    registry.Interface<IPathManipulation<EnginePath>>("Kestrune.IPathManipulation`1[Kestrune.EnginePath]")
        .GenericOf<EnginePath>("Kestrune.IPathManipulation`1");
    registry.GenericDefinition("Kestrune.BaseAbsolutePath`1", Engine::TypeKind::Class, {"Kestrune.BasePath", true});
    registry.Class<BaseAbsolutePath<SystemPath>>("Kestrune.BaseAbsolutePath`1[Kestrune.SystemPath]")
        .GenericOf<SystemPath>("Kestrune.BaseAbsolutePath`1")
        .Implements<IPathManipulation<SystemPath>>();
    registry.Class<BaseRelativePath<>>("Kestrune.BaseRelativePath").Abstract();
    registry.GenericDefinition("Kestrune.BaseRelativePath`1", Engine::TypeKind::Class, {"Kestrune.BaseRelativePath", true});
    registry.Class<BaseRelativePath<RelativePath>>("Kestrune.BaseRelativePath`1[Kestrune.RelativePath]")
        .GenericOf<RelativePath>("Kestrune.BaseRelativePath`1")
        .Implements<IPathManipulation<RelativePath>>();
    registry.Class<BaseRelativePath<EnginePath>>("Kestrune.BaseRelativePath`1[Kestrune.EnginePath]")
        .GenericOf<EnginePath>("Kestrune.BaseRelativePath`1")
        .Implements<IPathManipulation<EnginePath>>();
    registry.Class<SystemPath>("Kestrune.SystemPath");
    registry.Class<RelativePath>("Kestrune.RelativePath");
    registry.Class<EnginePath>("Kestrune.EnginePath");
    registry.Class<ResourcesPath>("Kestrune.ResourcesPath");

    // Locale and privacy regions.
    registry.Class<Locale>("Kestrune.Locale")
        .StaticField("LogCategory", &Locale::LogCategory)
        .ReadOnly()
        .With<DebugLogging::CategoryAttribute>();
}

} // namespace Kestrune
