#pragma once
// The game scene's initialiser: the idle flavour's initialiser with the airport's economy manager as
// its game manager. Everything else is the template's start-up.

#include "engine/lang/Reflected.h"
#include "engine/object/Ref.h"
#include "template/idle/IdleTemplateInitialiser.h"

namespace Game {

/// The game scene's initialiser (see the top of this header).
class GameIdleTemplateInitialiser : public Template::IdleTemplateInitialiser {
    ENGINE_COMPONENT(GameIdleTemplateInitialiser, Template::IdleTemplateInitialiser)

public:
    /// The modes an experiment entry may name. The template reads the same enumeration, so the
    /// game's modes and the ones the start-up parses cannot drift apart.
    using ExperimentMode = Template::IdleTemplateInitialiser::ExperimentMode;

protected:
    /// The airport's IdleGameManager, acquired last (it acquires the opportunity manager after it).
    Engine::Ref<Template::BaseTemplateGameManager> AcquireGameManager() override;
};

} // namespace Game
