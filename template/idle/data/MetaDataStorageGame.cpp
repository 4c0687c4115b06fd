/*
 * Links the game's storage to its asset class by answering with that class's type.
 */
#include "template/idle/data/MetaDataStorageGame.h"

#include "template/idle/data/MetaDataStorageGameAsset.h"

namespace Template {

const Engine::Type& MetaDataStorageGame::AssetType() const { return Engine::TypeOf<MetaDataStorageGameAsset>(); }

} // namespace Template
