#pragma once

#include <cstdint>

#include "engine/lang/Reflected.h"
#include "ui/data/UiDataStorageNodeSelectorBitmaskEnumeration.h"

namespace Template {

/// The states of UiDataStorageNodeSelectorIdleLevel. Declared outside the class, which derives from a selector over it;
/// registered as the class's nested State.
enum class UiDataStorageNodeSelectorIdleLevelState : std::int32_t { Level = 1, Value = 2, Unlock = 4 };

/// What a menu button's level row shows: a set of flags.
class UiDataStorageNodeSelectorIdleLevel : public Kestrune::Ui::UiDataStorageNodeSelectorBitmaskEnumeration<UiDataStorageNodeSelectorIdleLevelState> {
    ENGINE_REFLECTED(UiDataStorageNodeSelectorIdleLevel, Kestrune::Ui::UiDataStorageNodeSelector)
    static void Reflect(Engine::TypeBuilder<UiDataStorageNodeSelectorIdleLevel>& builder) { ReflectBitmask(builder); }

public:
    using State = UiDataStorageNodeSelectorIdleLevelState;
};

} // namespace Template
