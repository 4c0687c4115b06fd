#pragma once

#include <string>
#include <vector>

#include "engine/lang/Reflected.h"
#include "template/idle/data/MetaDataStorageNodeTemplate.h"

namespace Template {

/// The tier of the players of one country.
class MetaDataStorageTemplateSegmentTier : public MetaDataStorageNodeTemplate {
    ENGINE_REFLECTED(MetaDataStorageTemplateSegmentTier, MetaDataStorageNodeTemplate)
    static void Reflect(Engine::TypeBuilder<MetaDataStorageTemplateSegmentTier>& builder);

public:
    /// region + " (" + tier + ")".
    std::string GetDisplayName(int index, const std::vector<Engine::Ref<Kestrune::DataStorageNode>>& nodeList) const override;

    /// An upper-case country code.
    std::string region;
    /// The tier of that country's players.
    std::string tier;
};

} // namespace Template
