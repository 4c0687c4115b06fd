/*
 * Enters the data storage types into the engine's registry, so the reflection system knows them by
 * name. One function does all of it, working through the base node, asset and storage types, then
 * the spreadsheet importer's attributes, then the concrete application, configuration and meta
 * data families. Most entries take their name from the class itself; the importer's attributes are
 * given theirs as text. Base classes come before the classes derived from them, and an attribute
 * comes before the record whose fields carry it.
 */
#include "engine/lang/Registry.h"
#include "framework/services/ServicesTypeLists.h"
#include "framework/services/datastorage/ApplicationDataStorage.h"
#include "framework/services/datastorage/ApplicationDataStorageAsset.h"
#include "framework/services/datastorage/ApplicationDataStorageNode.h"
#include "framework/services/datastorage/BaseDataManager.h"
#include "framework/services/datastorage/ConfigurationDataStorage.h"
#include "framework/services/datastorage/ConfigurationDataStorageAsset.h"
#include "framework/services/datastorage/ConfigurationDataStorageNode.h"
#include "framework/services/datastorage/DataStorage.h"
#include "framework/services/datastorage/DataStorageAsset.h"
#include "framework/services/datastorage/DataStorageExportAsset.h"
#include "framework/services/datastorage/DataStorageNode.h"
#include "framework/services/datastorage/DataStorageNodeAttributes.h"
#include "framework/services/datastorage/DataStorageNodeIdentifierAttribute.h"
#include "framework/services/datastorage/GoogleSheetsDataStorageAsset.h"
#include "framework/services/datastorage/GoogleSheetsUrlAttribute.h"
#include "framework/services/datastorage/MetaDataStorage.h"
#include "framework/services/datastorage/MetaDataStorageAsset.h"
#include "framework/services/datastorage/MetaDataStorageNode.h"

namespace Kestrune {

void RegisterDataStorageTypes(Engine::Registry& registry) {
    // The shared bases go first: the meta data node, asset and storage further down derive from
    // DataStorageNode, DataStorageAsset and DataStorage.
    registry.Class<DataStorageNode>();
    registry.Class<DataStorageNodeIdentifierAttribute>();
    // Entry is nested in DataStorageAsset, yet it needs an entry of its own; registering the outer
    // class is a separate call.
    registry.Class<DataStorageAsset::Entry>();
    registry.Class<DataStorageAsset>();
    registry.Class<DataStorage>();
    registry.Class<Json::DataStorageExportAsset>();

    // The spreadsheet importer's attributes live in a namespace of their own in C++ but are nested in
    // DataStorageNode by name.
    {
        using Engine::OwnName;
        namespace Import = DataStorageNodeAttributes;
        // The plus sign marks a type nested in the one before it, so this reads as SourceAttribute
        // inside DataStorageNode. These names are plain text that the compiler does not compare
        // with the class, so renaming a class here leaves its registered name as it was.
        registry.Class<Import::SourceAttribute>(OwnName("Kestrune.DataStorageNode+SourceAttribute"));
        registry.Class<Import::SheetAttribute>(OwnName("Kestrune.DataStorageNode+SheetAttribute"));
        registry.Class<Import::ApplicationSheetAttribute>(OwnName("Kestrune.DataStorageNode+ApplicationSheetAttribute"));
        registry.Class<Import::SheetConditionAttribute>(OwnName("Kestrune.DataStorageNode+SheetConditionAttribute"));
        registry.Class<Import::SheetGroupAttribute>(OwnName("Kestrune.DataStorageNode+SheetGroupAttribute"));
        registry.Class<Import::ColumnAttribute>(OwnName("Kestrune.DataStorageNode+ColumnAttribute"));
        registry.Class<Import::ColumnRangeAttribute>(OwnName("Kestrune.DataStorageNode+ColumnRangeAttribute"));
        registry.Class<Import::ColumnNameAttribute>(OwnName("Kestrune.DataStorageNode+ColumnNameAttribute"));
        registry.Class<Import::ColumnValueAttribute>(OwnName("Kestrune.DataStorageNode+ColumnValueAttribute"));
        registry.Class<Import::SelectColumnAttribute>(OwnName("Kestrune.DataStorageNode+SelectColumnAttribute"));
        registry.Class<Import::QueryAttribute>(OwnName("Kestrune.DataStorageNode+QueryAttribute"));
        // Two plus signs, because the enum sits inside SubstituteAttribute, which itself counts as
        // nested in DataStorageNode. The enumerator names are listed by hand, so a new ReplaceType
        // value has to be added to this list as well.
        registry.Enum<Import::SubstituteAttribute::ReplaceType>(OwnName("Kestrune.DataStorageNode+SubstituteAttribute+ReplaceType"),
                                                                ENGINE_ENUM_NAMES(ApplicationIdentifier));
        registry.Class<Import::SubstituteAttribute>(OwnName("Kestrune.DataStorageNode+SubstituteAttribute"));
        registry.Class<Import::PrefixAttribute>(OwnName("Kestrune.DataStorageNode+PrefixAttribute"));
        registry.Class<Import::EmptyDefaultAttribute>(OwnName("Kestrune.DataStorageNode+EmptyDefaultAttribute"));
        registry.Class<Import::OptionalColumnAttribute>(OwnName("Kestrune.DataStorageNode+OptionalColumnAttribute"));
        registry.Class<Import::PreserveCaseAttribute>(OwnName("Kestrune.DataStorageNode+PreserveCaseAttribute"));
        registry.Class<Import::SingleElementAttribute>(OwnName("Kestrune.DataStorageNode+SingleElementAttribute"));
    }

    // Each family is a node, an asset and a storage. In the meta data family they are linked by
    // type: the storage's AssetType gives the asset class, and the asset's BaseNodeType gives the
    // node class.
    registry.Class<ApplicationDataStorageNode>();
    registry.Class<ApplicationDataStorageAsset>();
    registry.Class<ApplicationDataStorage>();
    registry.Class<ConfigurationDataStorageNode>();
    registry.Class<ConfigurationDataStorageAsset>();
    registry.Class<ConfigurationDataStorage>();
    registry.Class<MetaDataStorageNode>();
    registry.Class<MetaDataStorageAsset>();
    registry.Class<MetaDataStorage>();
    // GoogleSheetsDataStorageAsset attaches this attribute to two of its fields when it describes
    // itself, hence its place just before it.
    registry.Class<GoogleSheetsUrlAttribute>();
    registry.Class<GoogleSheetsDataStorageAsset>();
    registry.Class<BaseDataManager>();
}

} // namespace Kestrune
