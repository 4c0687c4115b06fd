#pragma once
// The initialiser of the template's standalone flavour (a minimal flavour this game does not use).
// OnInitialise acquires the standalone experiment manager first, then runs the template's
// OnInitialise, then acquires the game manager last through AcquireGameManager: the game's
// initialiser of this flavour acquires its own StandaloneTemplateGameManager subclass there, since
// the template does not know the game's classes.

#include "engine/lang/Reflected.h"
#include "engine/object/Ref.h"
#include "template/idle/BaseTemplateInitialiser.h"

namespace Template {

class StandaloneExperimentManager;
class StandaloneTemplateGameManager;

/// The standalone flavour's initialiser (see the top of this header).
class StandaloneTemplateInitialiser : public BaseTemplateInitialiser {
    ENGINE_COMPONENT(StandaloneTemplateInitialiser, BaseTemplateInitialiser)

public:
    /// The flavour's game manager; empty until OnInitialise and when no game manager is acquired.
    Engine::Ref<StandaloneTemplateGameManager> GameManager() const { return gameManager_; }
    Engine::Ref<Template::StandaloneExperimentManager> ExperimentManager() const { return experimentManager_; }
    Engine::Ref<BaseTemplateGameManager> BaseGameManager() const override;
    Engine::Ref<BaseTemplateExperimentManager> BaseExperimentManager() const override;

protected:
    /// The experiment manager, the template's managers, then the game manager.
    void OnInitialise() override;
    /// The game's standalone manager, acquired last; empty here.
    virtual Engine::Ref<StandaloneTemplateGameManager> AcquireGameManager() { return {}; }

private:
    Engine::Ref<StandaloneTemplateGameManager> gameManager_;
    Engine::Ref<Template::StandaloneExperimentManager> experimentManager_;
};

} // namespace Template
