/*
 * Builds the idle flavour's experiment variables and answers whether an experiment has been
 * withdrawn. CreateVariables fills experimentDisabledMap from the initialiser's list, and
 * ExperimentDisabled later looks entries up there by pointer, so a caller must pass the list's own
 * object and not an equal copy.
 */
#include "services/experiments/IdleTemplateExperimentManager.h"

#include <cstdint>
#include <set>

#include "engine/lang/Exception.h"
#include "services/configuration/TemplateExperimentDefaults.h"

namespace Template {

Engine::Ref<IdleTemplateInitialiser> IdleTemplateExperimentManager::Initialiser() const {
    return BaseTemplateExperimentManager::Initialiser().As<IdleTemplateInitialiser>();
}

bool IdleTemplateExperimentManager::ExperimentDisabled(const std::shared_ptr<Experiment>& experiment) const {
    const auto found = experimentDisabledMap.find(experiment);
    return found != experimentDisabledMap.end() && found->second->Value();
}

void IdleTemplateExperimentManager::CreateVariables(const TemplateExperimentDefaults& defaults) {
    BaseTemplateExperimentManager::CreateVariables(defaults);
    const Engine::Ref<IdleTemplateInitialiser> initialiser = Initialiser();
    if (!initialiser)
        throw Engine::InvalidOperationException("IdleTemplateExperimentManager needs an IdleTemplateInitialiser for its experiment list");
    experimentDisabledMap.clear();
    if (const Engine::Ref<IdleTemplateInitialiserData> data = initialiser->embeddedData) {
        std::set<std::int64_t> modesDone;
        for (const std::shared_ptr<Experiment>& experiment : data->experimentList) {
            if (!experiment) continue;
            const std::optional<std::int64_t> mode = experiment->Mode();
            // The first entry of a mode gets the variable. With modes 1, 1, 2 the first and third
            // entries enter the map, and ExperimentDisabled answers false for the second.
            if (!mode || !modesDone.insert(*mode).second) continue;
            experimentDisabledMap[experiment] = CreateBooleanVariable("noex_" + experiment->Hash(), false);
        }
    }
    static const Defaults kNewDefaults;
    // Without idle defaults in the configuration, the static instance supplies the class's own
    // value, 60.
    const Defaults& idleDefaults = defaults.idleTemplateDefaults ? *defaults.idleTemplateDefaults : kNewDefaults;
    unlocksBlockTime = CreateDoubleVariable("unlks_blktme", idleDefaults.unlocksBlockTime);
}

} // namespace Template
