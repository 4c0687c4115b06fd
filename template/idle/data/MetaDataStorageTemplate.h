#pragma once

#include "engine/lang/Reflected.h"
#include "framework/services/datastorage/MetaDataStorage.h"

namespace Template {

/// The template's meta data (player segments and their tiers): a meta data sheet over a MetaDataStorageTemplateAsset.
class MetaDataStorageTemplate : public Kestrune::MetaDataStorage {
    ENGINE_COMPONENT(MetaDataStorageTemplate, Kestrune::MetaDataStorage)

public:
    /// MetaDataStorageTemplateAsset.
    const Engine::Type& AssetType() const override;
};

} // namespace Template
