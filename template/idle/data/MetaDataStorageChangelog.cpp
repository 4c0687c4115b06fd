/*
 * Links the changelog storage to its asset class by answering with that class's type.
 */
#include "template/idle/data/MetaDataStorageChangelog.h"

#include "template/idle/data/MetaDataStorageChangelogAsset.h"

namespace Template {

const Engine::Type& MetaDataStorageChangelog::AssetType() const { return Engine::TypeOf<MetaDataStorageChangelogAsset>(); }

} // namespace Template
