/*
 * Gives the idle economy's asset its base node class and its name prefixes, the general one before
 * the specific one.
 */
#include "template/idle/economy/MetaDataStorageIdleAsset.h"

#include "template/idle/economy/MetaDataStorageNodeIdle.h"

namespace Template {

const Engine::Type& MetaDataStorageIdleAsset::BaseNodeType() const { return Engine::TypeOf<MetaDataStorageNodeIdle>(); }

std::vector<std::string> MetaDataStorageIdleAsset::NamePrefixList() const { return {"DataStorage", "MetaDataStorageIdle"}; }

} // namespace Template
