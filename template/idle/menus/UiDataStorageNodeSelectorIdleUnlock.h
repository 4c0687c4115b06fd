#pragma once

#include <cstdint>

#include "engine/lang/Reflected.h"
#include "ui/data/UiDataStorageNodeSelectorEnumeration.h"

namespace Template {

/// The states of UiDataStorageNodeSelectorIdleUnlock. Declared outside the class, which derives from a selector over it;
/// registered as the class's nested State.
enum class UiDataStorageNodeSelectorIdleUnlockState : std::int32_t { Locked = 0, Purchase = 1, Unlocked = 2 };

/// A menu button's purchase state.
class UiDataStorageNodeSelectorIdleUnlock : public Kestrune::Ui::UiDataStorageNodeSelectorEnumeration<UiDataStorageNodeSelectorIdleUnlockState> {
    ENGINE_REFLECTED(UiDataStorageNodeSelectorIdleUnlock, Kestrune::Ui::UiDataStorageNodeSelector)
    static void Reflect(Engine::TypeBuilder<UiDataStorageNodeSelectorIdleUnlock>& builder) { ReflectEnumeration(builder); }

public:
    using State = UiDataStorageNodeSelectorIdleUnlockState;
};

} // namespace Template
