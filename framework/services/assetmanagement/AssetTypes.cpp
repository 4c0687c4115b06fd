/*
 * Enters the asset-management types in the registry. Types registered without a name argument
 * leave the name to the registry; a name is written out where the C++ type does not lead to it or
 * where there is no single C++ type. In the written names "+" joins a nested type to its outer
 * type and "`1" says that a generic type has one type parameter.
 */
#include "engine/lang/Registry.h"
#include "framework/services/ServicesTypeLists.h"
#include "framework/services/assetmanagement/AssetBundleManager.h"
#include "framework/services/assetmanagement/AssetBundleMapping.h"
#include "framework/services/assetmanagement/AssetCache.h"
#include "framework/services/assetmanagement/AssetManager.h"
#include "framework/services/assetmanagement/AssetNameGathering.h"
#include "framework/services/assetmanagement/AssetNameHelper.h"
#include "framework/services/assetmanagement/IAssetCacheQuerying.h"

namespace Kestrune {

void AssetManagement::AssetManager::Reflect(Engine::TypeBuilder<AssetManager>& builder) {
    // The field is bound by address and marked read-only for users of the reflected type.
    builder.StaticField("LogCategory", &AssetManager::LogCategory).ReadOnly();
}

void RegisterAssetTypes(Engine::Registry& registry) {
    using namespace AssetManagement;
    using Engine::OwnName;
    using Downloader = AssetBundleManager::DefaultDownloader;
    // Value is a struct to the registry, while the mapping that contains it is a class.
    registry.Struct<AssetBundleMapping::Value>();
    registry.Class<AssetBundleMapping>();
    registry.Class<AssetBundleManager>();
    registry.Interface<AssetBundleManager::IDownloader>();
    registry.Class<Downloader>();
    registry.Class<Downloader::Entry>();
    registry.Class<Downloader::Entry::Error>();
    registry.Class<AssetBundleManager::Error>();
    registry.Interface<AssetBundleManager::ILoadEntry>();
    // A template is not a type until it has its argument, so the open definition is entered by
    // name alone.
    registry.GenericDefinition("Kestrune.AssetManagement.AssetBundleManager+LoadEntry`1");
    registry.Class<AssetBundleManager::LoadRequest>();
    registry.Class<AssetBundleManager::LoadRequest::Error>();

    registry.Class<AssetManager>();
    // Declared beside the asset manager in C++ (the core's loaders name it) but nested in it by name.
    registry.Interface<IAssetManagerHandle>(OwnName("Kestrune.AssetManagement.AssetManager+IHandle"));
    // This is a closed generic: its full name carries the argument in brackets, and GenericOf ties
    // it to the open definition's name and to the argument type. The two strings must agree on the
    // part before the bracket.
    registry.Class<ManagedObject<AssetManager>>("Kestrune.ManagedObject`1[Kestrune.AssetManagement.AssetManager]")
        .GenericOf<AssetManager>("Kestrune.ManagedObject`1");
    // The loader base is marked abstract, unlike the three loaders registered after it.
    registry.Class<AssetManager::AssetLoader>().Abstract();
    registry.Class<AssetManager::ResourceAssetLoader>();
    registry.Class<AssetManager::GroupAssetLoader>();
    registry.Class<AssetManager::BundleAssetLoader>();
    registry.GenericDefinition("Kestrune.AssetManagement.AssetManager+BundleAssetLoader+Operation`1");

    registry.Class<AssetNameGathering>();
    registry.Interface<IAssetCacheQuerying>();
    registry.Class<AssetCache>();
    // AssetNameHelper is static and not registered, so the names of its nested types are written out.
    registry.Enum<AssetNameHelper::CompareRule>(OwnName("Kestrune.AssetNameHelper+CompareRule"),
                                                ENGINE_ENUM_NAMES(AnyOrder, MustMatchOrder, MustMatchOrderFromStart,
                                                                  MustNotMatchOrderFromStart, EndsWith, MustNotEndWith));
}

} // namespace Kestrune
