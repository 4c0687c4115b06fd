#include "engine/lang/Registry.h"
#include "template/TemplateTypeLists.h"
#include "template/idle/BaseTemplateGameManager.h"
#include "template/idle/BaseTemplateInitialiser.h"
#include "template/idle/GameSettingsConfiguration.h"
#include "template/idle/IdleTemplateInitialiser.h"
#include "template/idle/TemplateSaveGameManager.h"

namespace Template {

void GameSettingsConfiguration::Reflect(Engine::TypeBuilder<GameSettingsConfiguration>& builder) {
    builder.Field("neverDisplayLogo", &GameSettingsConfiguration::neverDisplayLogo);
    builder.Field("firstSessionOnlyLogo", &GameSettingsConfiguration::firstSessionOnlyLogo);
    builder.Field("disableLogoAfterPlay", &GameSettingsConfiguration::disableLogoAfterPlay);
    builder.Field("disableScoreDisplay", &GameSettingsConfiguration::disableScoreDisplay);
    builder.Field("autoStartGame", &GameSettingsConfiguration::autoStartGame);
    builder.Field("autoRestartGame", &GameSettingsConfiguration::autoRestartGame);
    builder.Field("allowBonus", &GameSettingsConfiguration::allowBonus);
    builder.Field("disableReview", &GameSettingsConfiguration::disableReview);
    builder.Field("showSettings", &GameSettingsConfiguration::showSettings);
    builder.Field("enableSound", &GameSettingsConfiguration::enableSound);
    builder.Field("enableMusic", &GameSettingsConfiguration::enableMusic);
    builder.Field("showPlayerName", &GameSettingsConfiguration::showPlayerName);
}

void IdleTemplateInitialiser::Experiment::Reflect(Engine::TypeBuilder<Experiment>& builder) {
    builder.Field("modeString", &Experiment::modeString);
    builder.Field("hash", &Experiment::hash);
}

void IdleTemplateInitialiser::Reflect(Engine::TypeBuilder<IdleTemplateInitialiser>& builder) {
    builder.Field("embeddedData", &IdleTemplateInitialiser::embeddedData);
}

void IdleTemplateInitialiserData::Reflect(Engine::TypeBuilder<IdleTemplateInitialiserData>& builder) {
    builder.Field("individualPercentage", &IdleTemplateInitialiserData::individualPercentage);
    builder.Field("experimentList", &IdleTemplateInitialiserData::experimentList);
}

void RegisterIdleTypes(Engine::Registry& registry) {
    registry.Class<TemplateSaveGameManager>();
    registry.Class<GameSettingsConfiguration>();
    registry.Class<BaseTemplateGameManager>().Abstract();
    registry.Class<BaseTemplateInitialiser>();
    registry.Class<IdleTemplateInitialiser::Experiment>();
    registry.Class<IdleTemplateInitialiser>();
    registry.Class<IdleTemplateInitialiserData>();
}

} // namespace Template
