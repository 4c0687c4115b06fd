#pragma once
// The game's own experiment defaults inside the runtime configuration; this game has none.

#include "engine/lang/Reflected.h"

namespace Template {

/// The game's experiment defaults (no fields in this game).
class GameExperimentDefaults : public Engine::Reflected {
    ENGINE_REFLECTED(GameExperimentDefaults, Engine::Reflected)
};

} // namespace Template
