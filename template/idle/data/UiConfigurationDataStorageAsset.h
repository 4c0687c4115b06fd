#pragma once
// The asset of the UI configuration storage: a UI data storage asset with no members of its own.

#include "engine/lang/Reflected.h"
#include "ui/data/UiDataStorageAsset.h"

namespace Template {

/// The UI configuration's data asset.
class UiConfigurationDataStorageAsset : public Kestrune::Ui::UiDataStorageAsset {
    ENGINE_REFLECTED(UiConfigurationDataStorageAsset, Kestrune::Ui::UiDataStorageAsset)
};

} // namespace Template
