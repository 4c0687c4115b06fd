/*
 * Describes the template's asset to its base class: the node type shared by segments and tiers,
 * and the name prefixes.
 */
#include "template/idle/data/MetaDataStorageTemplateAsset.h"

#include "template/idle/data/MetaDataStorageNodeTemplate.h"

namespace Template {

const Engine::Type& MetaDataStorageTemplateAsset::BaseNodeType() const { return Engine::TypeOf<MetaDataStorageNodeTemplate>(); }

std::vector<std::string> MetaDataStorageTemplateAsset::NamePrefixList() const { return {"DataStorage", "MetaDataStorageTemplate"}; }

} // namespace Template
