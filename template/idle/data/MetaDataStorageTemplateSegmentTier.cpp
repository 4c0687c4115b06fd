/*
 * Labels a tier entry with its region and tier and exposes both fields to reflection.
 */
#include "template/idle/data/MetaDataStorageTemplateSegmentTier.h"

#include "engine/lang/Registry.h"

namespace Template {

// Region "DE" with tier "A" gives "DE (A)"; the index and the node list are not used.
std::string MetaDataStorageTemplateSegmentTier::GetDisplayName(int, const std::vector<Engine::Ref<Kestrune::DataStorageNode>>&) const {
    return region + " (" + tier + ")";
}

void MetaDataStorageTemplateSegmentTier::Reflect(Engine::TypeBuilder<MetaDataStorageTemplateSegmentTier>& builder) {
    builder.Field("region", &MetaDataStorageTemplateSegmentTier::region);
    builder.Field("tier", &MetaDataStorageTemplateSegmentTier::tier);
}

} // namespace Template
