#pragma once
// The manager of the UI's short sounds: a button kind maps to an authored clip, and each play takes
// a free two-dimensional audio source on the manager's own object.

#include <cstdint>

#include "engine/lang/Reflected.h"
#include "framework/core/managers/Manager.h"

namespace Kestrune::Ui {

/// The UI's sound manager (see the top of this header).
class UiSoundManager : public Kestrune::Manager {
    ENGINE_COMPONENT(UiSoundManager, Kestrune::Manager)

public:
    /// The kinds of button sound; button nodes and sound triggers default to Click.
    enum class ButtonSound : std::int32_t { None = 0, Click = 1, Tap = 2, Open = 3, Close = 4 };
};

} // namespace Kestrune::Ui
