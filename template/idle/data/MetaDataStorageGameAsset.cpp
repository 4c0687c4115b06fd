/*
 * Describes the game's asset to its base class: the node type it builds on and its name prefixes.
 */
#include "template/idle/data/MetaDataStorageGameAsset.h"

#include "template/idle/data/MetaDataStorageNodeGame.h"

namespace Template {

const Engine::Type& MetaDataStorageGameAsset::BaseNodeType() const { return Engine::TypeOf<MetaDataStorageNodeGame>(); }

std::vector<std::string> MetaDataStorageGameAsset::NamePrefixList() const { return {"DataStorage", "MetaDataStorageNodeGame"}; }

} // namespace Template
