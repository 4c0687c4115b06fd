#include "framework/services/FrameworkServicesTypes.h"

#include "engine/lang/Registry.h"
#include "framework/core/logging/DebugLogging.h"
#include "framework/services/application/ApplicationConfiguration.h"
#include "framework/services/application/ApplicationHelper.h"
#include "framework/services/application/ApplicationInfo.h"
#include "framework/services/datastorage/DataStorage.h"
#include "framework/services/datastorage/DataStorageAsset.h"
#include "framework/services/datastorage/DataStorageExportAsset.h"
#include "framework/services/datastorage/DataStorageNode.h"
#include "framework/services/datastorage/DataStorageNodeIdentifierAttribute.h"
#include "framework/services/device/DeviceHelper.h"
#include "framework/services/device/DeviceSettings.h"
#include "framework/services/device/ScreenSizeHelper.h"
#include "framework/services/locale/Locale.h"
#include "framework/services/localisation/ILocalisationConverter.h"
#include "framework/services/localisation/LocalisationDataStorage.h"
#include "framework/services/localisation/LocalisationDataStorageAsset.h"
#include "framework/services/localisation/LocalisationDataStorageBaseNode.h"
#include "framework/services/localisation/LocalisationDataStorageLanguage.h"
#include "framework/services/localisation/LocalisationDataStorageNode.h"
#include "framework/services/localisation/LocalisationHelper.h"
#include "framework/services/localisation/LocalisationString.h"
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

    // Application and device information.
    {
        using Helper::ApplicationConfiguration;
        registry.Enum<ApplicationConfiguration::Platform>("Kestrune.Helper.ApplicationConfiguration+Platform",
                                                          {{"Android", ApplicationConfiguration::Platform::Android},
                                                           {"iOS", ApplicationConfiguration::Platform::iOS},
                                                           {"OSX", ApplicationConfiguration::Platform::OSX},
                                                           {"Windows", ApplicationConfiguration::Platform::Windows},
                                                           {"Amazon", ApplicationConfiguration::Platform::Amazon}});
        {
            auto b = registry.Class<ApplicationConfiguration>("Kestrune.Helper.ApplicationConfiguration");
            b.Field("CurrentPlatform", &ApplicationConfiguration::CurrentPlatform);
            b.Field("CurrentPlatformIndex", &ApplicationConfiguration::CurrentPlatformIndex);
            b.Field("CurrentPlatformName", &ApplicationConfiguration::CurrentPlatformName);
            b.Field("branch", &ApplicationConfiguration::branch);
            b.Field("commitHash", &ApplicationConfiguration::commitHash);
        }
        // Registered so that unloading unused assets sees the kept configuration as used.
        registry.Class<ApplicationHelper>("Kestrune.ApplicationHelper")
            .StaticField("cachedConfiguration", &ApplicationHelper::cachedConfiguration)
            .Private();
        registry.Class<ApplicationInfo>("Kestrune.ApplicationInfo")
            .StaticField("LogCategory", &ApplicationInfo::LogCategory)
            .ReadOnly()
            .With<DebugLogging::CategoryAttribute>();
        registry.Class<Helper::DeviceHelper>("Kestrune.Helper.DeviceHelper");
        registry.Enum<Helper::ScreenSizeHelper::AspectRatio>(
            "Kestrune.Helper.ScreenSizeHelper+AspectRatio",
            {{"Unlisted", Helper::ScreenSizeHelper::AspectRatio::Unlisted},
             {"FourByThree", Helper::ScreenSizeHelper::AspectRatio::FourByThree},
             {"SixteenByNine", Helper::ScreenSizeHelper::AspectRatio::SixteenByNine},
             {"SixteenByTen", Helper::ScreenSizeHelper::AspectRatio::SixteenByTen}});
        registry.Class<Helper::ScreenSizeHelper>("Kestrune.Helper.ScreenSizeHelper");
        registry.Enum<DeviceSettings::Category>(
            "Kestrune.DeviceSettings+Category",
            {{"Application", DeviceSettings::Category::Application},
             {"Advertising", DeviceSettings::Category::Advertising}});
        registry.Class<DeviceSettings>("Kestrune.DeviceSettings")
            .StaticField("LogCategory", &DeviceSettings::LogCategory)
            .ReadOnly()
            .With<DebugLogging::CategoryAttribute>();
    }

    // Locale and privacy regions.
    registry.Class<Locale>("Kestrune.Locale")
        .StaticField("LogCategory", &Locale::LogCategory)
        .ReadOnly()
        .With<DebugLogging::CategoryAttribute>();

    // Data storage assets and nodes.
    registry.Class<DataStorageNode>("Kestrune.DataStorageNode");
    registry.Class<DataStorageNodeIdentifierAttribute>("Kestrune.DataStorageNodeIdentifierAttribute");
    registry.Class<DataStorageAsset::Entry>("Kestrune.DataStorageAsset+Entry");
    registry.Class<DataStorageAsset>("Kestrune.DataStorageAsset");
    registry.Class<DataStorage>("Kestrune.DataStorage");
    registry.Class<Json::DataStorageExportAsset>("Kestrune.Json.DataStorageExportAsset");

    // Localisation tables and localised strings.
    registry.Interface<ILocalisationConverter>("Kestrune.ILocalisationConverter");
    registry.Class<LocalisationHelper>("Kestrune.LocalisationHelper");
    registry.Class<LocalisationString>("Kestrune.LocalisationString");
    registry.Class<LocalisationDataStorageBaseNode>("Kestrune.LocalisationDataStorageBaseNode");
    registry.Class<LocalisationDataStorageLanguage>("Kestrune.LocalisationDataStorageLanguage");
    registry.Class<LocalisationDataStorageNode::Localisation>("Kestrune.LocalisationDataStorageNode+Localisation");
    registry.Class<LocalisationDataStorageNode>("Kestrune.LocalisationDataStorageNode");
    registry.Class<LocalisationDataStorageAsset>("Kestrune.LocalisationDataStorageAsset");
    registry.Class<LocalisationDataStorage>("Kestrune.LocalisationDataStorage");
}

} // namespace Kestrune
