#pragma once
// The level-based flavour's game manager. So far only its continue layouts, which an experiment
// variable selects; the game states, continue offer and advert pacing come with the level-based flavour.

#include "engine/lang/Reflected.h"
#include "template/idle/BaseTemplateGameManager.h"

namespace Template {

/// The level-based flavour's game manager (abstract: a game derives its own).
class TemplateGameManager : public BaseTemplateGameManager {
    ENGINE_COMPONENT(TemplateGameManager, BaseTemplateGameManager)

public:
    /// The layouts of the continue offer.
    enum class ContinueLayout { Layout01 = 0, Layout02 = 1 };
    /// Why a game stopped.
    enum class StopGameReason { Failed = 0, LevelComplete = 1 };

protected:
    TemplateGameManager() = default;
};

} // namespace Template
