#pragma once
// The UI data storage of the level-based flavour's UI configuration: a UI data storage whose asset is
// a UiConfigurationDataStorageAsset.

#include "engine/lang/Reflected.h"
#include "ui/data/UiDataStorage.h"

namespace Template {

/// A UI data storage of the UI configuration (see the top of this header).
class UiConfigurationDataStorage : public Kestrune::Ui::UiDataStorage {
    ENGINE_COMPONENT(UiConfigurationDataStorage, Kestrune::Ui::UiDataStorage)

public:
    /// UiConfigurationDataStorageAsset.
    const Engine::Type& AssetType() const override;
};

} // namespace Template
