/*
 * Registers the loader's private asset reference as a stored field with the type registry.
 */
#include "ui/data/UiDataStorageLoader.h"

#include "engine/lang/Registry.h"
#include "ui/data/UiDataStorageAsset.h"

namespace Kestrune::Ui {

void UiDataStorageLoader::Reflect(Engine::TypeBuilder<UiDataStorageLoader>& builder) {
    builder.Field("asset", &UiDataStorageLoader::asset).Private().Stored();
}

} // namespace Kestrune::Ui
