#pragma once
// The game's experiment manager: the game's side of the experiments. It holds no variable of its
// own; its Initialise is the custom-variables step the template's start-up hands to the flavour's
// experiment manager, and ExperimentManager answers that manager.

#include "engine/lang/Reflected.h"
#include "engine/object/Ref.h"
#include "framework/core/managers/Manager.h"

namespace Template {

class BaseTemplateExperimentManager;

/// The game's experiment manager (see the top of this header).
class GameExperimentManager : public Kestrune::Manager {
    ENGINE_COMPONENT(GameExperimentManager, Kestrune::Manager)

public:
    GameExperimentManager() = default;

    /// The initialiser's experiment manager (its flavour's); empty without a template initialiser.
    Engine::Ref<BaseTemplateExperimentManager> ExperimentManager() const;
    /// The game's custom-variables step: the game adds no variable.
    void Initialise() {}
};

} // namespace Template
