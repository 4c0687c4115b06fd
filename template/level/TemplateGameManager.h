#pragma once
// The level-based flavour's game manager, for games made of separate plays: the game states and
// their counters, score and stored high score, the pause counters, session timing, automatic start
// and restart, the advert placements and their pacing, the continue and bonus offers, the flavour's
// panels and its own consent choices. Abstract: a game derives its own and fills the hooks.
//
// Flow: Reset (menu shown) --HandleStartGame--> Started --StopGame--> Stopped (continue offer)
// --ProcessStopGame--> Reset. A state change is refused while a pause is held; every step checks
// that before it changes anything, so a refused step leaves the manager as it was.
//
// Pauses. Each pause-taker (the application pause, a full-screen advert, leaving the main menu for a
// submenu) holds its own flag and the counter it took, so a release without a take does nothing;
// PauseGame(false) never drives a counter below zero.
//
// Adverts. Only the first result of a displayed advert counts (watched, cancelled or error); a
// display the advert manager refuses ends as an error, so the pause and mute taken for it are
// released and the failure action runs. The end of a game (HandleStopGame) runs once per stop,
// however many of the continue offer's roads reach it.
//
// Callbacks and routines of this manager never let an exception out: it is logged and the flags
// of the step are cleared.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/lang/Delegate.h"
#include "engine/lang/Event.h"
#include "engine/lang/Reflected.h"
#include "engine/lang/Value.h"
#include "engine/math/Vector2.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Routine.h"
#include "engine/runtime/RoutineHandle.h"
#include "services/adverts/AdvertEnums.h"
#include "template/idle/AdvertServedTypes.h"
#include "template/idle/BaseTemplateGameManager.h"
#include "template/idle/ui/TemplateUiManager.h"
#include "template/level/TemplateStoreManager.h"

namespace Kestrune {
class DebugManager;
class KeyboardManager;
class ScreenCaptureManager;
namespace AssetManagement {
class IAssetManagerHandle;
}
namespace SceneManagement {
class IScene;
}
} // namespace Kestrune

namespace Template {

class TemplateExperimentManager;
class TemplateInitialiser;
class UiConfigurationDataStorageAsset;

/// The level-based flavour's game manager (abstract; see the top of this header).
class TemplateGameManager : public BaseTemplateGameManager {
    ENGINE_COMPONENT(TemplateGameManager, BaseTemplateGameManager)

public:
    using AdType = Kestrune::Utilities::Adverts::AdType;
    using BannerPosition = Kestrune::Utilities::Adverts::BannerPosition;
    using ScenePtr = std::shared_ptr<Kestrune::SceneManagement::IScene>;
    using HandlePtr = std::shared_ptr<Kestrune::AssetManagement::IAssetManagerHandle>;
    using EventDictionary = std::map<std::string, Engine::Value>;

    enum class State { Reset = 0, Started = 1, Stopped = 2 };
    enum class StartGameReason { NewGame = 0, Continuation = 1, Skip = 2, LevelComplete = 3 };
    enum class StopGameReason { Failed = 0, LevelComplete = 1 };
    enum class MenuState { FirstLaunch = 0, Launch = 1, NewRecord = 2, NoRecord = 3, LevelComplete = 4, None = 5 };
    enum class DebugVideoMode { Inactive = 0, Active = 1, Failed = 2 };
    enum class BannerState { Launch = 0, Menu = 1, Game = 2, Continue = 3 };
    /// The layouts of the continue offer.
    enum class ContinueLayout { Layout01 = 0, Layout02 = 1 };
    /// The continue offer's buttons (flags).
    enum class ContinueButton { Skip = 1, Continue = 2, Share = 4, ContinueTop = 16 };
    enum class SkipType { Default = 0 };
    /// What the main menu's settings sub-menu offers (flags).
    enum class SettingsAvailability { Sound = 1, Haptic = 2, Name = 4, Music = 16, Gdpr = 32 };
    /// A product's look in the store.
    enum class StoreProductState { Unpurchased = 0, Highlighted = 1, Purchased = 2, Selected = 3 };
    /// The consent panel's modes, as the live flavour numbers them.
    enum class GdprMode { None = 0, Welcome = 1, Confirm = 2, Settings = 3, Information = 4, Access = 5, BasicWelcome = 6,
                          BasicConfirm = 7, CcpaSettings = 8, Tracking = 9 };

    static inline const std::string HighScoreKey = "GameManager_HighScore";
    static inline const std::string LevelKey = "GameManager_Level";
    static inline const std::string NumberOfPlaysKey = "GameManager_NumberOfPlays";
    static inline const std::string TotalInterstitialWatchedKey = "GameManager_TotalInterstitialWatched";
    static inline const std::string TotalRewardedWatchedKey = "GameManager_TotalRewardedWatched";
    static inline const std::string GdprAnalyticsKey = "GameManager_GDPRAnalytics";
    static inline const std::string GdprAgeKey = "GameManager_GDPRAge";
    static inline const std::string GdprAdsKey = "GameManager_GDPRAds";
    static inline const std::string GdprCompletedKey = "GameManager_GDPR";
    static inline const std::string SoundEnabledKey = "GameManager_SoundEnabled";
    static inline const std::string MusicEnabledKey = "GameManager_MusicEnabled";
    static inline const std::string VolumeKey = "GameManager_Volume";
    static inline const std::string HapticEnabledKey = "GameManager_HapticEnabled";
    static inline const std::string PlayerNameKey = "GameManager_PlayerName";
    static inline const std::string DebugMarketingKey = "GameManager_DebugMarketing";
    static inline const std::string ReviewLastSeenDayKey = "GameManager_ReviewLastSeenDay";
    static inline const std::string MainMenuSceneName = "uiscene_main_menu";
    static inline const std::string InGameMenuSceneName = "uiscene_ingame_menu";
    static inline const std::string ContinueSceneName = "uiscene_continue";
    static inline const std::string BusySceneName = "uiscene_busy";
    static inline const std::string BonusSceneName = "uiscene_bonus";
    static inline const std::string GdprSceneName = "uiscene_gdpr";
    static inline const std::string GdprBannerSceneName = "uiscene_gdpr_banner";
    static inline const std::string StoreSceneName = "uiscene_store";
    static inline const std::string UiConfigurationPath = "configuration/archetype_ui_configuration";
    static constexpr float SleepThreshold = 60.0f;
    static constexpr float MaximumAdvertWaitTime = 5.0f;

    // ---- Panel data and panels (TemplateGameManagerPanels.h) ----

    struct MainMenuPanelData : TemplateUiManager::IPanelData {
        explicit MainMenuPanelData(MenuState state) : State(state) {}
        MenuState State;
    };
    struct InGamePanelData : TemplateUiManager::IPanelData {
        explicit InGamePanelData(MenuState state) : State(state) {}
        MenuState State;
    };
    struct ContinuePanelData : TemplateUiManager::IPanelData {
        MenuState State = MenuState::None;
        ContinueButton ButtonsState = ContinueButton::Continue;
        Engine::Action<> Continue;
        Engine::Action<SkipType> Skip;
        Engine::Action<> Bypass;
        std::optional<std::string> BypassText;
    };
    struct GdprPanelData : TemplateUiManager::IPanelData {
        explicit GdprPanelData(GdprMode mode) : Mode(mode) {}
        GdprMode Mode;
    };
    struct GdprBannerPanelData : TemplateUiManager::IPanelData {};
    struct StorePanelData : TemplateUiManager::IPanelData {
        StorePanelData(TemplateStoreManager::ProductClass initialProductClass, TemplateStoreManager::ProductMapType productMap)
            : InitialProductClass(initialProductClass), ProductMap(std::move(productMap)) {}
        TemplateStoreManager::ProductClass InitialProductClass;
        TemplateStoreManager::ProductMapType ProductMap;
    };

    class MainMenuPanel;
    class InGamePanel;
    class ContinuePanel;
    class BusyPanel;
    class BonusPanel;
    class GdprPanel;
    class GdprBannerPanel;
    class StorePanel;

    // ---- Virtual operations, in slot order ----

    virtual bool GdprBasicWelcome() const { return true; }
    /// The stored flag, and only while the runtime configuration enables sound.
    virtual bool SoundEnabled() const;
    /// Unless muted, the listener volume becomes 1 (on) or 0 (off), not Volume.
    virtual void SetSoundEnabled(bool value);
    virtual bool MusicEnabled() const;
    /// Only kept: the game plays its music accordingly.
    virtual void SetMusicEnabled(bool value);
    /// The stored volume; a stored value that is not a number or lies outside 0..1 is logged and
    /// read as 1 or clamped.
    virtual float Volume() const;
    /// ArgumentOutOfRangeException for a value that is not a number or lies outside 0..1.
    virtual void SetVolume(float value);
    virtual bool Muted() const { return soundMuted; }
    /// Set and cleared around full-screen adverts.
    virtual void SetMuted(bool muted);
    virtual bool HapticEnabled() const;
    /// Sets the platform's haptics flag; a change is stored and confirmed by a selection vibration.
    virtual void SetHapticEnabled(bool value);
    virtual std::string DefaultPlayerName() const { return {}; }
    /// Characters kept of a player name; 0: no limit.
    virtual std::int32_t MaximumPlayerNameLength() const { return 0; }
    virtual std::string PlayerName() const;
    /// Cut to MaximumPlayerNameLength characters (never inside a character), stored and saved.
    virtual void SetPlayerName(const std::string& value);
    /// Continues allowed per game; 0: no limit.
    virtual std::int32_t MaximumContinueCount() const { return 1; }
    virtual void AddExtraLife() = 0;
    virtual void PauseActive(bool pause) { HandlePause(pause); }
    virtual void PauseInactive(bool pause) { HandlePause(pause); }
    /// The engine's time scale: 0 while paused, 1 otherwise.
    virtual void HandlePause(bool pause);
    virtual void OnAdvertLoaded(AdType type);
    virtual void OnInterstitialWatched(AdvertServedReason reason);
    virtual void OnInterstitialFailed(AdvertServedReason reason) { static_cast<void>(reason); }
    virtual void OnRewardedWatched();
    /// Reports an offer made by the game's own presentation.
    virtual void ShowBonusOffer(const std::string& placementTag);
    virtual bool CanShowInterstitialBlocker(AdvertServedReason reason, std::string& message) {
        static_cast<void>(reason);
        message.clear();
        return false;
    }
    /// The completion of the main menu loaded after a stop.
    virtual void OnRestartGameReady();
    virtual bool CanShowInterstitialForReason(AdvertServedReason reason) {
        static_cast<void>(reason);
        return true;
    }
    virtual bool IsInterstitialApplicable(AdvertServedReason reason);
    virtual bool InterstitialApplicable();
    virtual bool ContinueGameAllowed() const = 0;
    virtual ContinueButton ContinueButtonsState() const { return ContinueButton::Continue; }
    virtual void ContinueShare() {}
    virtual bool LeaderboardVisible() const { return false; }
    virtual void DisplayLeaderboard() {}
    virtual void LoadAssets(const HandlePtr& parentHandle) = 0;
    virtual void LoadAssetsAfterScene(const ScenePtr& scene, const HandlePtr& parentHandle) = 0;
    virtual void SetupScene(const ScenePtr& scene) = 0;
    virtual void StartGame(StartGameReason reason) = 0;
    /// The bookkeeping of a stop (see the top of this header); an override calls it.
    virtual void StopGame(StopGameReason reason, const std::string& reasonDescription);
    virtual void ResetGame(StopGameReason reason) = 0;
    /// Runs each time a main menu has loaded; empty here.
    virtual void OnMainMenuLoad() {}

    /// The initialiser's template UI manager.
    Engine::Ref<Kestrune::Ui::UiManager> UiManager() const override;

    // ---- Accessors ----

    Engine::Ref<Template::TemplateInitialiser> LevelInitialiser() const;
    Engine::Ref<Template::TemplateExperimentManager> LevelExperimentManager() const;
    Engine::Ref<Template::TemplateUiManager> TemplateUiManager() const;
    Engine::Ref<Kestrune::DebugManager> DebugManager() const;
    Engine::Ref<Kestrune::KeyboardManager> KeyboardManager() const;
    Engine::Ref<Kestrune::ScreenCaptureManager> ScreenCaptureManager() const;
    /// The current experiment's mode; none for a control entry.
    std::optional<std::int64_t> ExperimentMode() const;
    /// Loaded on first read and kept; null when the resource is missing.
    Engine::Ref<Template::UiConfigurationDataStorageAsset> UiConfiguration() const;
    /// Real time since the application started.
    static float SecondsSinceStartup();

    // ---- Game state, score and counters ----

    State GameState() const { return gameState; }
    /// InvalidOperationException "Cannot change the game state while paused" while a pause is held.
    void SetGameState(State state);
    std::int32_t Score() const { return currentScore; }
    /// Stores the score; a first or higher score becomes the high score.
    void SetScore(std::int32_t value);
    std::int32_t HighScore() const;
    std::int32_t Level() const;
    void SetLevel(std::int32_t value);
    const std::optional<std::string>& LevelName() const { return levelName; }
    void SetLevelName(std::optional<std::string> value) { levelName = std::move(value); }
    std::int32_t PreviousScore() const { return previousScore; }
    std::int32_t PreviousHighScore() const { return previousHighScore; }
    std::int32_t GameCount() const { return gameCount; }
    std::int32_t GameCountSinceAdvert() const { return gameCountSinceAdvert; }
    std::int32_t ContinueCount() const { return continueCount; }
    std::int32_t TotalGamesPlayed() const;
    void SetTotalGamesPlayed(std::int32_t value);
    bool FirstPlay() const { return TotalGamesPlayed() == 0; }
    std::int32_t TotalInterstitialWatched() const;
    void SetTotalInterstitialWatched(std::int32_t value);
    std::int32_t TotalRewardedWatched() const;
    void SetTotalRewardedWatched(std::int32_t value);
    MenuState RecordState() const { return previousHighScore >= HighScore() ? MenuState::NoRecord : MenuState::NewRecord; }
    MenuState LaunchState() const { return HighScore() != 0 ? MenuState::Launch : MenuState::FirstLaunch; }
    float SessionLength() const { return SecondsSinceStartup() - sessionStartTime - sleepDuration; }
    float GameStartTime() const { return gameStartTime; }
    float InterstitialShownTime() const { return interstitialShownTime; }
    float RewardedShownTime() const { return rewardedShownTime; }
    float AdvertShownTime() const { return interstitialShownTime > rewardedShownTime ? interstitialShownTime : rewardedShownTime; }
    /// The store's selected product of class Environment when that class is selected singly; none otherwise.
    std::optional<std::string> SelectedEnvironmentId() const;
    /// The store's currency while it has products; -1 otherwise.
    std::int32_t Currency() const;
    Engine::Event<EventDictionary&>& GameCompleteAnalyticsEvent() { return gameCompleteAnalyticsEvent; }

    // ---- Settings, records and review request (TemplateGameManagerSettings.cpp) ----

    /// Gives the stored sound, music and haptic settings to their setters, which applies them to the
    /// listener volume and the haptics flag without vibrating.
    void ApplyStoredSettings();
    bool DebugMarketingMode() const;
    void SetDebugMarketingMode(bool value);
    std::int32_t ReviewLastSeenDay() const;
    void SetReviewLastSeenDay(std::int32_t day);
    /// Whole days from 1970-01-01 00:00 to the local date and time now.
    std::int32_t RequestDay() const;
    bool ReviewSeenToday() const { return ReviewLastSeenDay() == RequestDay(); }
    bool ReviewDisabled() const;
    std::int32_t AppReviewMinimumGamePlays() const;
    std::int32_t AppReviewMinimumHighScore() const;
    std::int32_t AppReviewMinimumLevel() const;
    /// After a game ends, with the menu state it loads: a qualifying result marks the review request.
    void EvaluateDisplayRequest(MenuState menuState);
    /// At a game start: a marked request is recorded for today and cleared. True when it was recorded.
    bool DisplayRequest();
    /// iOS: the application identifier + ".score"; Android: the configured leaderboard; else empty.
    std::string ScoreLeaderboardId() const;
    std::int32_t StreakDays() const { return 0; }
    double GameExperimentMultiplier1() const;
    double GameExperimentMultiplier2() const;
    double GameExperimentMultiplier3() const;
    std::int32_t GameExperimentLimit1() const;
    std::int32_t GameExperimentLimit2() const;
    std::int32_t GameExperimentLimit3() const;
    /// The initialiser's store manager; none before the managers are acquired or without a store.
    Engine::Ref<Template::TemplateStoreManager> StoreManager() const;

    // ---- Flow ----

    void HandleStartGame(StartGameReason reason);
    void HandleStopGame(StopGameReason reason, const std::string& reasonDescription, bool fromContinue);
    void HasCompletedLevel() { NextTurn(nullptr); }
    void NextTurn(Engine::Action<> onComplete);
    void LifeLost(Engine::Action<> onComplete) { ShowCustomInterstitial(AdvertServedReason::LifeLost, std::move(onComplete)); }
    void RecoverLife(Engine::Action<> onComplete) { ShowCustomInterstitial(AdvertServedReason::RecoverLife, std::move(onComplete)); }

    // ---- Pauses ----

    /// Takes (true) or releases (false) one pause of the counter of the current state (never below 0).
    void PauseGame(bool pause);
    bool PausedActive() const { return activePauseCount > 0; }
    bool PausedInactive() const { return inactivePauseCount > 0; }
    std::int32_t ActivePauseCount() const { return activePauseCount; }
    std::int32_t InactivePauseCount() const { return inactivePauseCount; }

    // ---- Automatic start and restart ----

    bool CanAutoStartGame() const;
    void AutoStartGame();
    bool CanAutoRestartGame() const;
    void AutoRestartGame(float delay);
    void HandleInstantAutoRestartGame();
    bool WaitingForAutoStart() const { return waitingForAutoStart; }
    bool WaitingForAutoRestart() const { return waitingForAutoRestart; }
    bool AutoStarting() const { return autoStarting; }

    // ---- Recording aid ----

    DebugVideoMode DebugVideoModeValue() const { return debugVideoMode; }
    void SetEnableDebugVideoMode(bool enable);
    void SetContinueDebugVideoMode(bool value);

    // ---- Start-up and panels (TemplateGameManagerPanels.cpp) ----

    /// Loads the main menu in the launch state, then `completionAction`.
    void Startup(Engine::Action<> completionAction);
    void LoadMainMenu(MenuState state, bool submenu, Engine::Action<> completionAction);
    /// The open main menu's state after closing it (a submenu close also takes a pause); none when no menu was open.
    std::optional<MenuState> CloseMainMenu(bool submenu);
    void LoadInGameMenu(MenuState state, bool submenu, Engine::Action<> completionAction);
    void LoadContinue(MenuState state, ContinueButton buttonsState, Engine::Action<> completionAction, Engine::Action<> continueAction,
                      Engine::Action<SkipType> skipAction, Engine::Action<> bypassAction, std::optional<std::string> bypassText);
    void CloseContinue();
    void HideContinue(bool hide);
    bool Busy() const;
    void SetBusy(bool busy);
    bool IsTouchOverUi(const Engine::Vector2& position) const;
    bool IsTouchOverMainMenu(const Engine::Vector2& position) const;
    bool IsTouchOverContinue(const Engine::Vector2& position) const;
    bool IsTouchOverBonus(const Engine::Vector2& position) const;
    const std::shared_ptr<MainMenuPanel>& OpenMainMenu() const { return mainMenuPanel; }
    const std::shared_ptr<InGamePanel>& OpenInGameMenu() const { return inGamePanel; }
    const std::shared_ptr<ContinuePanel>& OpenContinue() const { return continuePanel; }
    const std::shared_ptr<BusyPanel>& LoadedBusyPanel() const { return busyPanel; }
    const std::shared_ptr<BonusPanel>& LoadedBonusPanel() const { return bonusPanel; }

    // ---- Store (TemplateGameManagerStore.cpp) ----

    /// Opens the store on the class's page in place of the main menu; `completionAction` once loaded,
    /// `closedAction` once the store panel closes.
    void LoadStore(TemplateStoreManager::ProductClass productClass, Engine::Action<> completionAction = {}, Engine::Action<> closedAction = {});
    /// Closes the open store and brings the main menu back.
    void CloseStore();
    const std::shared_ptr<StorePanel>& OpenStore() const { return storePanel; }
    /// The load-actions routine reached SetupScene.
    bool SceneSetUp() const { return sceneSetUp; }
    /// Identifier-ready action: advertising identifiers without tracking withdraw the advert consent.
    void OnAdvertIdentifierReady();

    // ---- Continue offer (TemplateGameManagerContinue.cpp) ----

    bool ContinueGameAvailable();
    bool ContinueGameConditionsMet() const;
    bool ContinueGameRegularInterval() const;
    bool ContinueGameScoreValid() const;
    /// InvalidOperationException "There was no reason for the continue" when neither condition holds.
    void StoreContinueReason();
    void HandleContinueGameAdvert(const std::string& reasonDescription, StartGameReason startGameReason, AdvertServedReason adReason);
    void HandleContinueGameSkip(const std::string& reasonDescription);
    ContinueLayout ContinueUiLayout() const;
    float ContinueCountdownDuration() const;
    float ContinueRejectDelay() const;

    // ---- Adverts (TemplateGameManagerAdverts.cpp) ----

    bool CanShowAdvert(AdType type);
    bool CanShowAdvertType(AdType type) const;
    bool CanRequestAdvert(AdType type) const;
    void RequestAdvert(AdType type);
    void RequestAdverts(bool requestBanner);
    AdvertUnavailableReason GetAdvertUnavailableReason(AdType type, const std::string& placementTag = {}) const;
    void ShowAdvert(AdType type, AdvertServedReason reason, Engine::Action<> onFinished, Engine::Action<> onCancelled, Engine::Action<> onFailed);
    void ShowRewardedAdvert(AdvertServedReason reason, Engine::Action<> onFinished, Engine::Action<> onCancelledOrFailed, bool refill);
    void ShowInterstitialAdvert(AdvertServedReason reason, Engine::Action<> onFinished);
    void ShowCustomInterstitial(AdvertServedReason reason, Engine::Action<> onComplete);
    bool ExtraLifeAvailable();
    void ShowExtraLifeAdvert();
    bool RecoverLifeAvailable();
    bool LaunchBannerVisible() const { return false; }
    bool MenuBannerVisible() const { return false; }
    bool GameBannerVisible() const { return false; }
    bool ContinueBannerVisible() const { return false; }
    BannerPosition LaunchBannerPosition() const { return BannerPosition::Bottom; }
    BannerPosition MenuBannerPosition() const { return BannerPosition::Bottom; }
    BannerPosition GameBannerPosition() const { return BannerPosition::Bottom; }
    BannerPosition ContinueBannerPosition() const { return BannerPosition::Bottom; }
    void SetBannerPosition(BannerState state);
    void HideBannerAdvert(bool hide);
    void InitialiseAdverts();
    void InitialiseInvites() {}
    Engine::Event<AdType, bool>& OnAdvertAvailable() { return onAdvertAvailable; }
    Engine::Event<bool>& OnVideoRewardAvailable() { return onVideoRewardAvailable; }
    Engine::Event<bool>& OnBannerAvailable() { return onBannerAvailable; }

    // ---- Bonus offer ----

    bool AllowBonus() const;
    /// InvalidOperationException "'Allow Bonus' must be set in the runtime configuration" when bonuses are not allowed.
    void ShowBonus(Engine::Action<> onSuccess, Engine::Action<> onFailure, const std::string& bonusDescription);
    void BeginUnlockBonusProcess(Engine::Action<> onSuccess, Engine::Action<> onFail);
    bool HasBonusUnlockContent();

    // ---- Consent (TemplateGameManagerConsent.cpp) ----

    bool AcceptedGdprAnalytics() const;
    void SetAcceptedGdprAnalytics(bool value);
    bool GdprAgeConfirmed() const;
    void SetGdprAgeConfirmed(bool value);
    bool AcceptedGdprAds() const;
    void SetAcceptedGdprAds(bool value);
    bool CompletedGdpr() const;
    void SetCompletedGdpr(bool value);
    bool AcceptedAllGdpr() const { return AcceptedGdprAnalytics() && AcceptedGdprAds(); }
    GdprMode GdprWelcomeMode() const { return GdprBasicWelcome() ? GdprMode::BasicWelcome : GdprMode::Welcome; }
    void ShowGdpr(GdprMode mode, Engine::Action<> onComplete);
    void ShowGdprSettings(Engine::Action<> onComplete);
    void LoadGdpr(GdprMode mode, Engine::Action<> completionAction);
    void CloseGdpr();
    bool ShowingGdpr() const { return gdprPanel != nullptr || gdprPanelLoading; }
    void UpdateGdpr();
    /// Where the consent panel's data requests go (the runtime configuration's support address).
    std::string PrivacyContactAddress() const;
    void LoadGdprBanner(Engine::Action<> completionAction);
    void CloseGdprBanner();
    const std::shared_ptr<GdprPanel>& OpenGdprPanel() const { return gdprPanel; }
    const std::shared_ptr<GdprBannerPanel>& OpenGdprBanner() const { return gdprBannerPanel; }

protected:
    TemplateGameManager() = default;

    void OnInitialise() override;
    void OnActivate(bool firstActivation) override;
    void OnDeactivate() override;
    void OnShutdown() override;
    void OnLoadSceneAssets(const HandlePtr& parentHandle) override;
    void OnAssetSceneLoaded(const ScenePtr& scene, const HandlePtr& parentHandle) override;
    void OnAssetLoadingComplete(const ScenePtr& scene) override;
    void OnPause(bool paused) override;

private:
    /// One pause-taker's hold: which counter it took, none while it holds nothing.
    using PauseHold = std::optional<bool>;

    void TakePause(PauseHold& hold, bool pause);
    void ChangePauseCounter(bool active, bool pause);
    void ThrowWhenPaused() const;
    void ProcessStartGame(StartGameReason reason);
    void ProcessStopGame(StopGameReason reason, const std::string& reasonDescription);
    void HandleAutoStart();
    void OfferContinue(const std::string& reasonDescription);
    void OnSessionEnded();
    void OnAdvertManagerAvailability(AdType type, bool available);
    void OnVideoAdvertEnd();
    /// Runs an action from a callback or routine; an exception is logged, not thrown on.
    static void Guarded(const Engine::Action<>& action);
    /// The level-based manager behind a panel's manager, or none.
    static Engine::Ref<TemplateGameManager> AsLevelManager(const Engine::Ref<BaseTemplateGameManager>& manager);
    Engine::Routine AutoStartRoutine();
    Engine::Routine AutoRestartRoutine(float restartTime);
    Engine::Routine LoadActionsRoutine(ScenePtr scene);
    void LoadBusy(const HandlePtr& parentHandle);
    void LoadBonus(const HandlePtr& parentHandle);
    void ReleasePanels();

    State gameState = State::Reset;
    std::int32_t gameCount = 0;
    std::int32_t gameCountSinceAdvert = 0;
    float gameStartTime = 0.0f;
    float interstitialShownTime = 0.0f;
    float rewardedShownTime = 0.0f;
    float startGameTime = 0.0f;
    float gameDuration = 0.0f;
    float enterMenuTime = 0.0f;
    float sessionStartTime = 0.0f;
    float sleepDuration = 0.0f;
    float pausedTime = 0.0f;
    std::int32_t activePauseCount = 0;
    std::int32_t inactivePauseCount = 0;
    PauseHold applicationPause;
    PauseHold advertPause;
    PauseHold submenuPause;
    bool autoStarting = false;
    bool levelCompleted = false;
    bool restartGameReady = false;
    bool waitingForAutoStart = false;
    bool instantAutoRestart = false;
    bool waitingForAutoRestart = false;
    std::int32_t currentScore = 0;
    std::int32_t previousScore = 0;
    std::int32_t previousHighScore = 0;
    std::optional<std::string> levelName;
    std::int32_t continueCount = 0;
    /// Why the current continue offer was made (the analytics manager's ContinueReason).
    std::int32_t continueReason = 0;
    /// The end of the current game has run (HandleStopGame once per stop).
    bool stopHandled = false;
    DebugVideoMode debugVideoMode = DebugVideoMode::Inactive;
    bool seenExtraLifeAdvert = false;
    bool soundMuted = false;
    /// A qualifying result is waiting for the next game start to record the review request.
    bool shouldDisplayReview = false;
    BannerPosition currentBannerPosition = BannerPosition::Bottom;
    Engine::Event<EventDictionary&> gameCompleteAnalyticsEvent;
    Engine::Event<AdType, bool> onAdvertAvailable;
    Engine::Event<bool> onVideoRewardAvailable;
    Engine::Event<bool> onBannerAvailable;
    bool sessionSubscribed = false;
    bool availabilitySubscribed = false;
    bool identifierReadyRegistered = false;
    bool sceneSetUp = false;
    std::optional<Engine::RoutineHandle> autoStartRoutine;
    std::optional<Engine::RoutineHandle> autoRestartRoutine;
    std::optional<Engine::RoutineHandle> loadActionsRoutine;
    mutable Engine::Ref<Template::UiConfigurationDataStorageAsset> cachedUiConfiguration;

    std::shared_ptr<MainMenuPanel> mainMenuPanel;
    std::shared_ptr<InGamePanel> inGamePanel;
    std::shared_ptr<ContinuePanel> continuePanel;
    std::shared_ptr<BusyPanel> busyPanel;
    std::shared_ptr<BonusPanel> bonusPanel;
    std::shared_ptr<GdprPanel> gdprPanel;
    std::shared_ptr<GdprBannerPanel> gdprBannerPanel;
    std::shared_ptr<StorePanel> storePanel;
    bool gdprPanelLoading = false;
    /// The main menu's state that the consent panel closed, restored when it closes.
    std::optional<MenuState> gdprMenuState;

    friend class ContinuePanel;
};

constexpr TemplateGameManager::ContinueButton operator|(TemplateGameManager::ContinueButton a, TemplateGameManager::ContinueButton b) {
    return static_cast<TemplateGameManager::ContinueButton>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr TemplateGameManager::ContinueButton operator&(TemplateGameManager::ContinueButton a, TemplateGameManager::ContinueButton b) {
    return static_cast<TemplateGameManager::ContinueButton>(static_cast<int>(a) & static_cast<int>(b));
}
constexpr TemplateGameManager::ContinueButton operator~(TemplateGameManager::ContinueButton a) {
    return static_cast<TemplateGameManager::ContinueButton>(~static_cast<int>(a));
}
constexpr bool HasFlag(TemplateGameManager::ContinueButton value, TemplateGameManager::ContinueButton flag) {
    return (static_cast<int>(value) & static_cast<int>(flag)) != 0;
}

} // namespace Template
