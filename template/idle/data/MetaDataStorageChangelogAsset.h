/*
 * Declares the link between the changelog's storage and its entries: the storage names this class
 * as its asset type, and this class names the node type in turn.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/lang/Reflected.h"
#include "framework/services/datastorage/MetaDataStorageAsset.h"

namespace Template {

/// The asset of the changelog.
class MetaDataStorageChangelogAsset : public Kestrune::MetaDataStorageAsset {
    ENGINE_REFLECTED(MetaDataStorageChangelogAsset, Kestrune::MetaDataStorageAsset)

public:
    /// MetaDataStorageNodeChangelog.
    const Engine::Type& BaseNodeType() const override;
    /// "DataStorage", "MetaDataStorageChangelog".
    std::vector<std::string> NamePrefixList() const override;
};

} // namespace Template
