/*
 * Ties meta data assets to MetaDataStorageNode as their base node type and supplies two name
 * prefixes, the general one first.
 */
#include "framework/services/datastorage/MetaDataStorageAsset.h"

#include "framework/services/datastorage/MetaDataStorageNode.h"

namespace Kestrune {

const Engine::Type& MetaDataStorageAsset::BaseNodeType() const { return Engine::TypeOf<MetaDataStorageNode>(); }

std::vector<std::string> MetaDataStorageAsset::NamePrefixList() const { return {"DataStorage", "MetaDataStorage"}; }

} // namespace Kestrune
