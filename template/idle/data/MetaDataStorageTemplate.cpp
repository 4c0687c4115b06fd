/*
 * Links the template's storage to its asset class by answering with that class's type.
 */
#include "template/idle/data/MetaDataStorageTemplate.h"

#include "template/idle/data/MetaDataStorageTemplateAsset.h"

namespace Template {

const Engine::Type& MetaDataStorageTemplate::AssetType() const { return Engine::TypeOf<MetaDataStorageTemplateAsset>(); }

} // namespace Template
