#pragma once
// One read-only record of a data storage asset. A node is a data object of its own, held by its
// asset's file ({"class": ..., "fields": ...} inside the asset's entries) and grouped in the asset
// under the short name of its registered class. Each kind of storage (localisation tables, meta
// data, UI panel data, ...) derives its node base from this class.

#include <string>
#include <vector>

#include "engine/object/Ref.h"
#include "framework/core/enginewrapper/EngineDataObject.h"
#include "framework/services/datastorage/DataStorageNodeAttributes.h"

namespace Kestrune {

class DataStorageAsset;

/// One record of a data storage asset (see the top of this header).
class DataStorageNode : public EngineWrapper::EngineDataObject {
    ENGINE_REFLECTED(DataStorageNode, EngineWrapper::EngineDataObject)

public:
    // The spreadsheet importer's attributes, spelt as nested classes of the node (they are declared
    // apart so the attribute header needs nothing of the node).
    using SourceAttribute = DataStorageNodeAttributes::SourceAttribute;
    using SheetAttribute = DataStorageNodeAttributes::SheetAttribute;
    using ApplicationSheetAttribute = DataStorageNodeAttributes::ApplicationSheetAttribute;
    using SheetConditionAttribute = DataStorageNodeAttributes::SheetConditionAttribute;
    using SheetGroupAttribute = DataStorageNodeAttributes::SheetGroupAttribute;
    using ColumnAttribute = DataStorageNodeAttributes::ColumnAttribute;
    using ColumnRangeAttribute = DataStorageNodeAttributes::ColumnRangeAttribute;
    using ColumnNameAttribute = DataStorageNodeAttributes::ColumnNameAttribute;
    using ColumnValueAttribute = DataStorageNodeAttributes::ColumnValueAttribute;
    using SelectColumnAttribute = DataStorageNodeAttributes::SelectColumnAttribute;
    using QueryAttribute = DataStorageNodeAttributes::QueryAttribute;
    using SubstituteAttribute = DataStorageNodeAttributes::SubstituteAttribute;
    using PrefixAttribute = DataStorageNodeAttributes::PrefixAttribute;
    using EmptyDefaultAttribute = DataStorageNodeAttributes::EmptyDefaultAttribute;
    using OptionalColumnAttribute = DataStorageNodeAttributes::OptionalColumnAttribute;
    using PreserveCaseAttribute = DataStorageNodeAttributes::PreserveCaseAttribute;
    using SingleElementAttribute = DataStorageNodeAttributes::SingleElementAttribute;

    /// The asset that owns the node; the asset sets it on every node it loads.
    Engine::Ref<DataStorageAsset> asset;

    /// Whether authoring tools should tidy the display name; false here.
    virtual bool NicifyDisplayName() const;
    /// The node's name in authoring tools, given its place in a list of nodes.
    virtual std::string GetDisplayName(int index, const std::vector<Engine::Ref<DataStorageNode>>& nodeList) const = 0;
    /// The node's identifier: the short class name for the framework's storage kinds.
    virtual std::string StorageIdentifier() const = 0;
    /// Called by authoring tools after one of the node's values was edited: tells the owning asset.
    virtual void OnValidate();

private:
    static void Reflect(Engine::TypeBuilder<DataStorageNode>& builder);
};

} // namespace Kestrune
