/*
 * Finds the flavour's experiment manager through this manager's initialiser, cast anew on each
 * call, so no reference is kept here that could go stale.
 */
#include "services/experiments/GameExperimentManager.h"

#include "services/experiments/BaseTemplateExperimentManager.h"
#include "template/idle/BaseTemplateInitialiser.h"

namespace Template {

Engine::Ref<BaseTemplateExperimentManager> GameExperimentManager::ExperimentManager() const {
    const Engine::Ref<BaseTemplateInitialiser> initialiser = Initialiser().As<BaseTemplateInitialiser>();
    return initialiser ? initialiser->BaseExperimentManager() : Engine::Ref<BaseTemplateExperimentManager>();
}

} // namespace Template
