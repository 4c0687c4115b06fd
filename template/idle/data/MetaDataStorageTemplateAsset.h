#pragma once

#include <string>
#include <vector>

#include "engine/lang/Reflected.h"
#include "framework/services/datastorage/MetaDataStorageAsset.h"

namespace Template {

/// The asset of the template's meta data (player segments and their tiers).
class MetaDataStorageTemplateAsset : public Kestrune::MetaDataStorageAsset {
    ENGINE_REFLECTED(MetaDataStorageTemplateAsset, Kestrune::MetaDataStorageAsset)

public:
    /// MetaDataStorageNodeTemplate.
    const Engine::Type& BaseNodeType() const override;
    /// "DataStorage", "MetaDataStorageTemplate".
    std::vector<std::string> NamePrefixList() const override;
};

} // namespace Template
