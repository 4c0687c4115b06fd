#pragma once

#include <cstdint>

#include "engine/lang/Reflected.h"
#include "ui/data/UiDataStorageNodeSelectorBitmaskEnumeration.h"

namespace Kestrune::Ui {

/// The navigation bar's buttons (flags). Declared outside the selector, which derives from a
/// selector over them; registered as the class's nested ButtonId.
enum class UiDataStorageNodeSelectorNavigationBarBitmaskButtonId : std::int32_t {
    None = 0,
    Leaderboards = 4,
    Like = 8,
    Upload = 16,
    Rate = 32,
    StoreBasic = 64,
    StorePremium = 128,
    StoreEnvironment = 256,
    Reward = 512,
    Settings = 1024,
    StoreCombined = 2048,
    StoreSpecial = 4096,
    All = 8191
};

/// Which navigation buttons a bar shows.
class UiDataStorageNodeSelectorNavigationBarBitmask
    : public UiDataStorageNodeSelectorBitmaskEnumeration<UiDataStorageNodeSelectorNavigationBarBitmaskButtonId> {
    ENGINE_REFLECTED(UiDataStorageNodeSelectorNavigationBarBitmask, UiDataStorageNodeSelector)
    static void Reflect(Engine::TypeBuilder<UiDataStorageNodeSelectorNavigationBarBitmask>& builder) { ReflectBitmask(builder); }

public:
    using ButtonId = UiDataStorageNodeSelectorNavigationBarBitmaskButtonId;
};

} // namespace Kestrune::Ui
