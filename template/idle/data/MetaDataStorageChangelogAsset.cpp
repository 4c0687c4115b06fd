/*
 * Describes the changelog asset to its base class: which node type its entries build on, and which
 * name prefixes belong to it.
 */
#include "template/idle/data/MetaDataStorageChangelogAsset.h"

#include "template/idle/data/MetaDataStorageNodeChangelog.h"

namespace Template {

const Engine::Type& MetaDataStorageChangelogAsset::BaseNodeType() const { return Engine::TypeOf<MetaDataStorageNodeChangelog>(); }

std::vector<std::string> MetaDataStorageChangelogAsset::NamePrefixList() const { return {"DataStorage", "MetaDataStorageChangelog"}; }

} // namespace Template
