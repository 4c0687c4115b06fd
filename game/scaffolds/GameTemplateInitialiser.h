#pragma once
// The initialiser of the level-based flavour, which this game does not run; it adds nothing.

#include "engine/lang/Reflected.h"
#include "template/level/TemplateInitialiser.h"

namespace Game {

/// The level-based flavour's initialiser of the game (see the top of this header).
class GameTemplateInitialiser : public Template::TemplateInitialiser {
    ENGINE_COMPONENT(GameTemplateInitialiser, Template::TemplateInitialiser)

public:
    /// The flavour's experiment modes: the game defines none.
    enum class ExperimentMode {};
};

} // namespace Game
