/*
 * Acquires managers on both sides of the base initialisation. While
 * BaseTemplateInitialiser::OnInitialise runs, BaseExperimentManager() already returns the acquired
 * manager, but BaseGameManager() is still empty on a first run.
 */
#include "template/idle/StandaloneTemplateInitialiser.h"

#include "services/experiments/StandaloneExperimentManager.h"
#include "template/idle/StandaloneTemplateGameManager.h"

namespace Template {

Engine::Ref<BaseTemplateGameManager> StandaloneTemplateInitialiser::BaseGameManager() const { return gameManager_; }

Engine::Ref<BaseTemplateExperimentManager> StandaloneTemplateInitialiser::BaseExperimentManager() const { return experimentManager_; }

void StandaloneTemplateInitialiser::OnInitialise() {
    experimentManager_ = AcquireManager<Template::StandaloneExperimentManager>();
    BaseTemplateInitialiser::OnInitialise();
    gameManager_ = AcquireGameManager();
}

} // namespace Template
