#pragma once

#include <cstdint>

#include "engine/lang/Reflected.h"
#include "ui/data/UiDataStorageNodeSelectorEnumeration.h"

namespace Kestrune::Ui {

/// The toggle selector's states. Declared outside the class, which derives from a selector over
/// it; registered as the class's nested State.
enum class UiDataStorageNodeSelectorToggleState : std::int32_t { On = 0, Off = 1 };

/// A selector with the two states "On" and "Off".
class UiDataStorageNodeSelectorToggle : public UiDataStorageNodeSelectorEnumeration<UiDataStorageNodeSelectorToggleState> {
    ENGINE_REFLECTED(UiDataStorageNodeSelectorToggle, UiDataStorageNodeSelector)
    static void Reflect(Engine::TypeBuilder<UiDataStorageNodeSelectorToggle>& builder) { ReflectEnumeration(builder); }

public:
    using State = UiDataStorageNodeSelectorToggleState;

    /// Whether the state is On.
    bool CurrentBooleanState() const { return CurrentState() == State::On; }
    /// On for true, else Off; raises stateSetAction every time.
    void SetCurrentBooleanState(bool value) { SetCurrentState(value ? State::On : State::Off); }
};

} // namespace Kestrune::Ui
