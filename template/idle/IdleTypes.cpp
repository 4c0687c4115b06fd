#include "engine/lang/Registry.h"
#include "template/TemplateTypeLists.h"
#include "template/idle/BaseTemplateGameManager.h"
#include "template/idle/BasicTemplateGameManager.h"
#include "template/idle/BasicTemplateGameManagerPanels.h"
#include "template/idle/BaseTemplateInitialiser.h"
#include "template/idle/GameSettingsConfiguration.h"
#include "template/idle/IdleTemplateInitialiser.h"
#include "template/idle/LogoSplash.h"
#include "template/idle/RestartInitialiser.h"
#include "template/idle/StandaloneTemplateGameManager.h"
#include "template/idle/StandaloneTemplateInitialiser.h"
#include "template/idle/TemplatePiggyBankManager.h"
#include "template/idle/TemplateSaveGameManager.h"
#include "template/idle/UiDataStorageNodeSelectorIdleExperiment.h"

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
    builder.Field("legacyMode", &Experiment::legacyMode);
    builder.Field("repaired", &Experiment::repaired);
    builder.Field("hash", &Experiment::hash);
    builder.Field("metaDataStorage", &Experiment::metaDataStorage);
}

void IdleTemplateInitialiser::Reflect(Engine::TypeBuilder<IdleTemplateInitialiser>& builder) {
    builder.Field("embeddedData", &IdleTemplateInitialiser::embeddedData);
}

void IdleTemplateInitialiserData::Reflect(Engine::TypeBuilder<IdleTemplateInitialiserData>& builder) {
    builder.Field("operationMode", &IdleTemplateInitialiserData::operationMode);
    builder.Field("defaultMetaData", &IdleTemplateInitialiserData::defaultMetaData);
    builder.Field("forceExperimentOnNewPlayers", &IdleTemplateInitialiserData::forceExperimentOnNewPlayers);
    builder.Field("modeToForce", &IdleTemplateInitialiserData::modeToForce);
    builder.Field("individualPercentage", &IdleTemplateInitialiserData::individualPercentage);
    builder.Field("experimentList", &IdleTemplateInitialiserData::experimentList);
    builder.Field("useDebugExperiment", &IdleTemplateInitialiserData::useDebugExperiment);
    builder.Field("debugExperimentMode", &IdleTemplateInitialiserData::debugExperimentMode);
}

void LogoSplash::Translation::Reflect(Engine::TypeBuilder<Translation>& builder) {
    builder.Field("language", &Translation::language);
    builder.Field("text", &Translation::text);
}

void LogoSplash::Reflect(Engine::TypeBuilder<LogoSplash>& builder) {
    builder.Field("loadingText", &LogoSplash::loadingText);
    builder.Field("loadingTextLocalisation", &LogoSplash::loadingTextLocalisation);
    builder.Field("versionText", &LogoSplash::versionText);
    builder.Field("bootError", &LogoSplash::bootError);
    builder.Field("bootErrorText", &LogoSplash::bootErrorText);
    builder.Field("bootErrorLocalisation", &LogoSplash::bootErrorLocalisation);
    builder.Field("bootErrorButton", &LogoSplash::bootErrorButton);
    builder.Field("bootErrorButtonText", &LogoSplash::bootErrorButtonText);
    builder.Field("bootErrorButtonLocalisation", &LogoSplash::bootErrorButtonLocalisation);
}

void PlatformSplashSelector::PlatformSplashObjectLink::Reflect(Engine::TypeBuilder<PlatformSplashObjectLink>& builder) {
    builder.Field("runtimePlatform", &PlatformSplashObjectLink::runtimePlatform);
    builder.Field("splashObject", &PlatformSplashObjectLink::splashObject);
}

void PlatformSplashSelector::Reflect(Engine::TypeBuilder<PlatformSplashSelector>& builder) {
    builder.Field("platformSplashObjectLinks", &PlatformSplashSelector::platformSplashObjectLinks);
    builder.Field("defaultSplashObject", &PlatformSplashSelector::defaultSplashObject);
}

void BasicTemplateGameManager::Reflect(Engine::TypeBuilder<BasicTemplateGameManager>& builder) {
    builder.Field("showDebugAdverts", &BasicTemplateGameManager::showDebugAdverts);
}

void RegisterIdleTypes(Engine::Registry& registry) {
    registry.Class<TemplateSaveGameManager>();
    registry.Class<GameSettingsConfiguration>();
    registry.Class<BaseTemplateGameManager>().Abstract();
    registry.Class<BasicTemplateGameManager>().Abstract();
    registry.Class<BaseTemplateInitialiser>();
    registry.Enum<IdleTemplateInitialiser::ExperimentMode>(ENGINE_ENUM_NAMES(FloatersWithPopup, SlidersWithPopup, NewPrestige));
    registry.Class<IdleTemplateInitialiser::Experiment>();
    registry.Class<IdleTemplateInitialiser>();
    registry.Enum<IdleTemplateInitialiserData::OperationMode>(ENGINE_ENUM_NAMES(AndroidOnly, IosOnly, Both));
    registry.Class<IdleTemplateInitialiserData>();
    registry.Class<LogoSplash::Translation>();
    registry.Class<LogoSplash>();
    registry.Class<RestartInitialiser>();
    registry.Class<TemplatePiggyBankManager>();
    // Game managers.
    registry.Class<GameNotificationsManager>();
    registry.Enum<BasicTemplateGameManager::GdprMode>(
        ENGINE_ENUM_NAMES(None, Welcome, Confirm, Settings, Information, Access, BasicWelcome, BasicConfirm, CcpaSettings, Tracking));
    registry.Class<StandaloneTemplateGameManager>().Abstract();

    // The experiment selector.
    registry.Class<UiDataStorageNodeSelectorIdleExperiment>();
    // Restart and standalone initialisers.
    registry.Class<StandaloneTemplateInitialiser>();

    // Busy and overlay panels.
    registry.Class<BasicTemplateGameManager::BusyPanel>();
    registry.Class<BasicTemplateGameManager::OverlayPanel>();
    // The platform splash selector.
    registry.Class<PlatformSplashSelector::PlatformSplashObjectLink>();
    registry.Class<PlatformSplashSelector>();
}

} // namespace Template
