/*
 * Builds the level-based flavour's variables and answers questions about single experiments from
 * them. CreateVariables lets the base class go first, then walks the initialiser's experiment list
 * to fill experimentMap, and last creates the tuning variables from the configured or built-in
 * defaults. ExperimentDisabled and ExperimentPercentage only read that map, so before
 * CreateVariables has run they answer false and 0.
 */
#include "services/experiments/TemplateExperimentManager.h"

#include <optional>
#include <set>

#include "engine/lang/Exception.h"
#include "services/configuration/TemplateExperimentDefaults.h"

namespace Template {

Engine::Ref<Template::TemplateInitialiser> TemplateExperimentManager::Initialiser() const {
    return BaseTemplateExperimentManager::Initialiser().As<Template::TemplateInitialiser>();
}

bool TemplateExperimentManager::ExperimentDisabled(const std::shared_ptr<InitialiserExperiment>& experiment) const {
    // The map compares pointers, so only the very object from the initialiser's list is found. A
    // null pointer is not found either, because CreateVariables skips null entries.
    const auto found = experimentMap.find(experiment);
    return found != experimentMap.end() && found->second.Disabled->Value();
}

std::int32_t TemplateExperimentManager::ExperimentPercentage(const std::shared_ptr<InitialiserExperiment>& experiment) const {
    const auto found = experimentMap.find(experiment);
    return found != experimentMap.end() ? found->second.Percentage->Value() : 0;
}

void TemplateExperimentManager::CreateVariables(const TemplateExperimentDefaults& defaults) {
    BaseTemplateExperimentManager::CreateVariables(defaults);
    const Engine::Ref<Template::TemplateInitialiser> initialiser = Initialiser();
    if (!initialiser)
        throw Engine::InvalidOperationException("TemplateExperimentManager needs a TemplateInitialiser for its experiment list");
    // Drops the entries of an earlier run, so that experiments no longer in the list do not
    // linger. The map also stays empty when the initialiser has no embeddedData, though the tuning
    // variables are still created.
    experimentMap.clear();
    if (const Engine::Ref<TemplateInitialiserData> data = initialiser->embeddedData) {
        std::set<std::int64_t> modesDone;
        for (const std::shared_ptr<InitialiserExperiment>& experiment : data->experimentList) {
            if (!experiment) continue;
            const std::optional<std::int64_t> mode = experiment->Mode();
            // Entries without a mode are skipped, and so are later entries of a mode already seen:
            // insert reports false for a repeat. With modes 3, 3, 5 two pairs of variables are
            // made, and the second entry reads as 0 percent.
            if (!mode || !modesDone.insert(*mode).second) continue;
            // With customPercentages off, the entries share one figure: an individualPercentage of
            // 10 gives 10 for each mode handled, whatever customPercentage says.
            const std::int32_t percentage = data->customPercentages ? experiment->customPercentage : data->individualPercentage;
            Experiment variables;
            // For a hash "ab12" the two names are "noex_ab12" and "ab12"; the prefix keeps them
            // apart.
            variables.Disabled = CreateBooleanVariable("noex_" + experiment->Hash(), false);
            variables.Percentage = CreateIntegerVariable(experiment->Hash(), percentage);
            experimentMap[experiment] = variables;
        }
    }
    static const Defaults kNewDefaults;
    // The choice is made for the whole set, not field by field: once templateDefaults is present,
    // its values are used even where they equal zero.
    const Defaults& d = defaults.templateDefaults ? *defaults.templateDefaults : kNewDefaults;
    rewardScorePercentageLow = CreateIntegerVariable("rew_perc_low", d.rewardScorePercentageLow);
    rewardScorePercentageHigh = CreateIntegerVariable("rew_perc_hi", d.rewardScorePercentageHigh);
    rewardScoreMinimum = CreateIntegerVariable("rew_scor_min", d.rewardScoreMinimum);
    initialAdvertAfterGameCount = CreateIntegerVariable("i_ad_gme_cnt", d.initialAdvertAfterGameCount);
    advertAfterGameCount = CreateIntegerVariable("ad_gme_cnt", d.advertAfterGameCount);
    initialRewardAfterGameCount = CreateIntegerVariable("i_rw_gme_cnt", d.initialRewardAfterGameCount);
    rewardAfterGameCount = CreateIntegerVariable("rw_gme_cnt", d.rewardAfterGameCount);
    continueCountdownDuration = CreateDoubleVariable("cont_dur", d.continueCountdownDuration);
    continueRejectDelay = CreateDoubleVariable("cont_rej_del", d.continueRejectDelay);
    appReviewMinimumGamePlays = CreateIntegerVariable("rev_min_plys", d.appReviewMinimumGamePlays);
    appReviewMinimumHighScore = CreateIntegerVariable("rev_min_hisc", d.appReviewMinimumHighScore);
    appReviewMinimumLevel = CreateIntegerVariable("rev_min_lvl", d.appReviewMinimumLevel);
    notificationsMinimumGamePlays = CreateIntegerVariable("not_min_plys", d.notificationMinimumGamePlays);
    notificationsMinimumHighScore = CreateIntegerVariable("not_min_scre", d.notificationMinimumHighScore);
    notificationsMinimumLevel = CreateIntegerVariable("not_min_lvl", d.notificationMinimumLevel);
    gameMultiplier1 = CreateDoubleVariable("game_mult_1", d.gameMultiplier1);
    gameMultiplier2 = CreateDoubleVariable("game_mult_2", d.gameMultiplier2);
    gameMultiplier3 = CreateDoubleVariable("game_mult_3", d.gameMultiplier3);
    gameLimit1 = CreateIntegerVariable("game_limit_1", d.gameLimit1);
    gameLimit2 = CreateIntegerVariable("game_limit_2", d.gameLimit2);
    gameLimit3 = CreateIntegerVariable("game_limit_3", d.gameLimit3);
    initialExtraLifeAtGameCount = CreateIntegerVariable("i_xtrlfe_cnt", d.initialExtraLifeAtGameCount);
    extraLifeAtGameCount = CreateIntegerVariable("xtrlfe_cnt", d.extraLifeAtGameCount);
    continueLayout = CreateEnumerationVariable("cont_layout", d.continueLayout);
}

} // namespace Template
