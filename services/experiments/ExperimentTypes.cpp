/*
 * Tells the engine's type registry about the experiment managers and the two Defaults classes.
 * RegisterExperimentTypes names the classes, while the Reflect bodies describe what they expose: a
 * log category for ExperimentManager and the tuning defaults for the two flavours. The variables
 * that the managers build from those defaults at run time are not listed as fields here.
 */
#include "engine/lang/Registry.h"
#include "framework/core/logging/DebugLogging.h"
#include "services/ServicesTypeLists.h"
#include "services/experiments/BaseTemplateExperimentManager.h"
#include "services/experiments/ExperimentManager.h"
#include "services/experiments/GameExperimentManager.h"
#include "services/experiments/IdleTemplateExperimentManager.h"
#include "services/experiments/StandaloneExperimentManager.h"
#include "services/experiments/TemplateExperimentManager.h"

namespace Kestrune::Experiments {

// Passes the address of the static LogCategory string, so the reflected category refers to the
// same object that OnRemoteConfigsUpdatedEvent logs with.
void ExperimentManager::Reflect(Engine::TypeBuilder<ExperimentManager>& builder) {
    DebugLogging::ReflectCategory(builder, "LogCategory", &ExperimentManager::LogCategory);
}

} // namespace Kestrune::Experiments

namespace Template {

void IdleTemplateExperimentManager::Defaults::Reflect(Engine::TypeBuilder<Defaults>& builder) {
    builder.Field("unlocksBlockTime", &Defaults::unlocksBlockTime);
}

// Lists the 24 fields of Defaults in their order of declaration. The name is a separate string
// that the compiler does not compare with the member, so renaming a field means changing both.
// These are member names, not the short variable names such as "rew_perc_low" that CreateVariables
// uses.
void TemplateExperimentManager::Defaults::Reflect(Engine::TypeBuilder<Defaults>& builder) {
    builder.Field("rewardScorePercentageLow", &Defaults::rewardScorePercentageLow);
    builder.Field("rewardScorePercentageHigh", &Defaults::rewardScorePercentageHigh);
    builder.Field("rewardScoreMinimum", &Defaults::rewardScoreMinimum);
    builder.Field("initialAdvertAfterGameCount", &Defaults::initialAdvertAfterGameCount);
    builder.Field("advertAfterGameCount", &Defaults::advertAfterGameCount);
    builder.Field("initialRewardAfterGameCount", &Defaults::initialRewardAfterGameCount);
    builder.Field("rewardAfterGameCount", &Defaults::rewardAfterGameCount);
    builder.Field("continueCountdownDuration", &Defaults::continueCountdownDuration);
    builder.Field("continueRejectDelay", &Defaults::continueRejectDelay);
    builder.Field("appReviewMinimumGamePlays", &Defaults::appReviewMinimumGamePlays);
    builder.Field("appReviewMinimumHighScore", &Defaults::appReviewMinimumHighScore);
    builder.Field("appReviewMinimumLevel", &Defaults::appReviewMinimumLevel);
    builder.Field("notificationMinimumGamePlays", &Defaults::notificationMinimumGamePlays);
    builder.Field("notificationMinimumHighScore", &Defaults::notificationMinimumHighScore);
    builder.Field("notificationMinimumLevel", &Defaults::notificationMinimumLevel);
    builder.Field("gameMultiplier1", &Defaults::gameMultiplier1);
    builder.Field("gameMultiplier2", &Defaults::gameMultiplier2);
    builder.Field("gameMultiplier3", &Defaults::gameMultiplier3);
    builder.Field("gameLimit1", &Defaults::gameLimit1);
    builder.Field("gameLimit2", &Defaults::gameLimit2);
    builder.Field("gameLimit3", &Defaults::gameLimit3);
    builder.Field("initialExtraLifeAtGameCount", &Defaults::initialExtraLifeAtGameCount);
    builder.Field("extraLifeAtGameCount", &Defaults::extraLifeAtGameCount);
    builder.Field("continueLayout", &Defaults::continueLayout);
}

void RegisterExperimentTypes(Engine::Registry& registry) {
    // Marked abstract because the class leaves operations such as ExperimentSet and
    // SetExperimentVariant pure virtual, so no instance of it can be made.
    registry.Class<Kestrune::Experiments::ExperimentManager>().Abstract();
    registry.Class<BaseTemplateExperimentManager>().Abstract();
    // Defaults is nested in its manager but is a reflected type in its own right, so it needs its
    // own registration here, as does the one of TemplateExperimentManager.
    registry.Class<IdleTemplateExperimentManager::Defaults>();
    registry.Class<IdleTemplateExperimentManager>();
    registry.Class<TemplateExperimentManager::Defaults>();
    registry.Class<TemplateExperimentManager>();
    registry.Class<StandaloneExperimentManager>();
    registry.Class<GameExperimentManager>();
}

} // namespace Template
