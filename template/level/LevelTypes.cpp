/*
 * Describes the level template's types to the engine. The Reflect bodies list the fields of the
 * start-up object, its data and its experiments, and RegisterLevelTypes registers the enumerations
 * and classes of the game manager, the initialiser, the store and the menus. Enumeration names are
 * spelled out by hand here, so a change to an enumeration has to be repeated in this list.
 */
#include "engine/lang/Registry.h"
#include "template/TemplateTypeLists.h"
#include "template/level/TemplateGameManager.h"
#include "template/level/TemplateGameManagerPanels.h"
#include "template/level/TemplateGameManagerStore.h"
#include "template/level/TemplateInitialiser.h"
#include "template/level/TemplateStoreManager.h"

namespace Template {

// Describes one experiment. Experiment is nested in TemplateInitialiser but has its own field list
// and its own registration below.
void TemplateInitialiser::Experiment::Reflect(Engine::TypeBuilder<Experiment>& builder) {
    builder.Field("modeString", &Experiment::modeString);
    builder.Field("hash", &Experiment::hash);
    builder.Field("operationMode", &Experiment::operationMode);
    builder.Field("customPercentage", &Experiment::customPercentage);
    builder.Field("deprecated", &Experiment::deprecated);
    builder.Field("metaDataStorage", &Experiment::metaDataStorage);
}

// The initialiser itself exposes a single field; the experiment settings are fields of
// TemplateInitialiserData.
void TemplateInitialiser::Reflect(Engine::TypeBuilder<TemplateInitialiser>& builder) {
    builder.Field("embeddedData", &TemplateInitialiser::embeddedData);
}

// Each string repeats the member's name, so renaming a member means changing both halves of its
// line.
void TemplateInitialiserData::Reflect(Engine::TypeBuilder<TemplateInitialiserData>& builder) {
    builder.Field("operationMode", &TemplateInitialiserData::operationMode);
    builder.Field("defaultMetaData", &TemplateInitialiserData::defaultMetaData);
    builder.Field("forceExperimentOnNewPlayers", &TemplateInitialiserData::forceExperimentOnNewPlayers);
    builder.Field("experimentList", &TemplateInitialiserData::experimentList);
    builder.Field("customPercentages", &TemplateInitialiserData::customPercentages);
    builder.Field("individualPercentage", &TemplateInitialiserData::individualPercentage);
    builder.Field("useDebugExperiment", &TemplateInitialiserData::useDebugExperiment);
}

// Manager is a local shorthand for TemplateGameManager, whose nested enumerations and panels make
// up much of the list.
void RegisterLevelTypes(Engine::Registry& registry) {
    using Manager = TemplateGameManager;
    registry.Enum<Manager::ContinueLayout>(ENGINE_ENUM_NAMES(Layout01, Layout02));
    // StateName in TemplateGameManager.cpp keeps its own copy of these three names and indexes it
    // by the enumeration's value, so a new state has to be added there as well.
    registry.Enum<Manager::State>(ENGINE_ENUM_NAMES(Reset, Started, Stopped));
    // The reason matters to the game manager's flow: Continuation resumes a round without counting
    // a new game, while the others go through the full start.
    registry.Enum<Manager::StartGameReason>(ENGINE_ENUM_NAMES(NewGame, Continuation, Skip, LevelComplete));
    registry.Enum<Manager::StopGameReason>(ENGINE_ENUM_NAMES(Failed, LevelComplete));
    registry.Enum<Manager::MenuState>(ENGINE_ENUM_NAMES(FirstLaunch, Launch, NewRecord, NoRecord, LevelComplete, None));
    // The game manager moves from Active to Failed when a round is lost while recording, and back
    // to Inactive when the recording aid is continued or switched off.
    registry.Enum<Manager::DebugVideoMode>(ENGINE_ENUM_NAMES(Inactive, Active, Failed));
    registry.Enum<Manager::BannerState>(ENGINE_ENUM_NAMES(Launch, Menu, Game, Continue));
    // FlagsEnum marks the values as combinable, so one value can stand for several buttons at
    // once.
    registry.Enum<Manager::ContinueButton>(ENGINE_ENUM_NAMES(Skip, Continue, Share, ContinueTop)).FlagsEnum();
    registry.Enum<Manager::SkipType>(ENGINE_ENUM_NAMES(Default));
    // These are the consent panel's pages; the selector over the consent modes is registered
    // separately, in RegisterIdleUiTypes.
    registry.Enum<Manager::GdprMode>(ENGINE_ENUM_NAMES(None, Welcome, Confirm, Settings, Information, Access, BasicWelcome, BasicConfirm,
                                                       CcpaSettings, Tracking));
    // Abstract, because a concrete game supplies its own manager; the panels nested in it are
    // registered as ordinary classes.
    registry.Class<Manager>().Abstract();
    registry.Class<Manager::MainMenuPanel>();
    registry.Class<Manager::InGamePanel>();
    registry.Class<Manager::ContinuePanel>();
    registry.Class<Manager::BusyPanel>();
    registry.Class<Manager::BonusPanel>();
    registry.Class<Manager::GdprPanel>();
    registry.Class<Manager::GdprBannerPanel>();
    registry.Class<UiDataStorageNodeSelectorContinueLayout>();
    registry.Class<UiDataStorageNodeSelectorMenu>();
    registry.Class<UiDataStorageNodeSelectorContinueState>();
    registry.Class<UiDataPanelInGame>();
    registry.Class<UiDataPanelBonus>();
    registry.Class<UiDataPanelContinue>();
    registry.Class<UiDataPanelGdprBanner>();
    registry.Enum<TemplateInitialiser::OperationMode>(ENGINE_ENUM_NAMES(AndroidOnly, IosOnly, Both));
    registry.Class<TemplateInitialiser::Experiment>();
    registry.Class<TemplateInitialiser>();
    registry.Class<TemplateInitialiserData>();
    // The soft-currency store
    registry.Enum<TemplateStoreManager::ProductClass>(ENGINE_ENUM_NAMES(Basic, Premium, Special, Environment));
    registry.Enum<TemplateStoreManager::SelectMode>(ENGINE_ENUM_NAMES(None, Single, Multiple));
    registry.Enum<TemplateStoreManager::PageMode>(ENGINE_ENUM_NAMES(Nine, Four));
    // Abstract like the game manager, while its nested change notification is a concrete class.
    registry.Class<TemplateStoreManager>().Abstract();
    registry.Class<TemplateStoreManager::CurrencyChangeNotification>();
    registry.Class<NotificationStoreChange>();
    // The store panel
    registry.Enum<Manager::StoreProductState>(ENGINE_ENUM_NAMES(Unpurchased, Highlighted, Purchased, Selected));
    registry.Class<Manager::StorePanel>();
    registry.Class<UiDataStorageNodeSelectorStoreProductState>();
    registry.Class<UiDataPanelStore>();
    // The main menu
    registry.Enum<Manager::SettingsAvailability>(ENGINE_ENUM_NAMES(Sound, Haptic, Name, Music, Gdpr)).FlagsEnum();
    registry.Class<UiDataStorageNodeSelectorSettingsAvailability>();
    registry.Class<UiDataStorageNodeSelectorBannerSetting>();
    registry.Class<UiDataPanelMainMenu>();
    registry.Class<UiDataPanelStreak>();
    registry.Class<UiDataPanelTips>();
}

} // namespace Template
