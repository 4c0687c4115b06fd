#pragma once
// The manager of the UI's sounds, acquired by the template's start-up in its fixed place. The UI data
// model replaces this class with the manager that plays the panels' sounds.

#include "engine/lang/Reflected.h"
#include "framework/core/managers/Manager.h"

namespace Template {

/// The UI's sound manager (see the top of this header).
class UiSoundManager : public Kestrune::Manager {
    ENGINE_COMPONENT(UiSoundManager, Kestrune::Manager)
};

} // namespace Template
