/*
 * Runs a level game through its rounds, from Reset to Started to Stopped and back, with adverts,
 * analytics, saved counters and the menu in between. HandleStartGame counts and logs a start, and
 * ProcessStartGame changes the state and calls StartGame. StopGame either offers a continue or
 * goes to HandleStopGame, whose interstitial leads to ProcessStopGame and the reset. State changes
 * throw while a pause is held. Automatic starts and restarts wait in routines and join the same
 * path through HandleAutoStart; OnShutdown stops whatever is still waiting.
 */
#include "template/level/TemplateGameManager.h"

#include <exception>
#include <limits>
#include <utility>

#include "engine/lang/Exception.h"
#include "engine/lang/TypeOf.h"
#include "engine/log/Logger.h"
#include "engine/runtime/Time.h"
#include "engine/object/SceneObject.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneObjectTemplate.h"
#include "framework/core/savegame/SaveGameManager.h"
#include "framework/services/initialisation/SceneInitialiser.h"
#include "services/adverts/TemplateAdvertManager.h"
#include "services/analytics/TemplateAnalyticsManager.h"
#include "services/configuration/RuntimeConfiguration.h"
#include "services/experiments/TemplateExperimentManager.h"
#include "template/idle/GameSettingsConfiguration.h"
#include "template/idle/data/UiConfigurationDataStorage.h"
#include "template/idle/data/UiConfigurationDataStorageAsset.h"
#include "template/level/TemplateGameManagerPanels.h"
#include "template/level/TemplateInitialiser.h"

namespace Template {

namespace {

// Indexes by the enumeration's value, so the names must stay in the order Reset, Started, Stopped.
// The array is static, which keeps the returned reference valid after the call.
const std::string& StateName(TemplateGameManager::State state) {
    static const std::string names[] = {"Reset", "Started", "Stopped"};
    return names[static_cast<int>(state)];
}

} // namespace

// ---- Accessors ----

Engine::Ref<Kestrune::Ui::UiManager> TemplateGameManager::UiManager() const {
    const Engine::Ref<Template::TemplateUiManager> ui = TemplateUiManager();
    return ui ? Engine::Ref<Kestrune::Ui::UiManager>(ui.TryGet()) : Engine::Ref<Kestrune::Ui::UiManager>();
}

// Like the other accessors here, gives an empty reference when there is no initialiser, so callers
// have to test the result.
Engine::Ref<Template::TemplateUiManager> TemplateGameManager::TemplateUiManager() const {
    const Engine::Ref<BaseTemplateInitialiser> initialiser = TemplateInitialiser();
    return initialiser ? initialiser->UiManager() : Engine::Ref<Template::TemplateUiManager>();
}

Engine::Ref<Template::TemplateInitialiser> TemplateGameManager::LevelInitialiser() const {
    // dynamic_cast gives null both for a missing initialiser and for one of another type, so the
    // two cases end in the same empty reference.
    auto* initialiser = dynamic_cast<Template::TemplateInitialiser*>(Initialiser().TryGet());
    return initialiser ? Engine::Ref<Template::TemplateInitialiser>(initialiser) : Engine::Ref<Template::TemplateInitialiser>();
}

Engine::Ref<Template::TemplateExperimentManager> TemplateGameManager::LevelExperimentManager() const {
    const Engine::Ref<Template::TemplateInitialiser> initialiser = LevelInitialiser();
    return initialiser ? initialiser->ExperimentManager() : Engine::Ref<Template::TemplateExperimentManager>();
}

Engine::Ref<Kestrune::DebugManager> TemplateGameManager::DebugManager() const {
    // Casts to the general SceneInitialiser, so the debug manager is found even when the
    // initialiser is not the level template's own.
    const auto* initialiser = dynamic_cast<const Kestrune::SceneInitialiser*>(Initialiser().TryGet());
    return initialiser ? initialiser->DebugManager() : Engine::Ref<Kestrune::DebugManager>();
}

Engine::Ref<Kestrune::KeyboardManager> TemplateGameManager::KeyboardManager() const {
    const Engine::Ref<BaseTemplateInitialiser> initialiser = TemplateInitialiser();
    return initialiser ? initialiser->KeyboardManager() : Engine::Ref<Kestrune::KeyboardManager>();
}

Engine::Ref<Kestrune::ScreenCaptureManager> TemplateGameManager::ScreenCaptureManager() const {
    const Engine::Ref<BaseTemplateInitialiser> initialiser = TemplateInitialiser();
    return initialiser ? initialiser->ScreenCaptureManager() : Engine::Ref<Kestrune::ScreenCaptureManager>();
}

// Empty in three cases: no level initialiser, no current experiment, or an experiment that has no
// mode itself.
std::optional<std::int64_t> TemplateGameManager::ExperimentMode() const {
    const Engine::Ref<Template::TemplateInitialiser> initialiser = LevelInitialiser();
    if (!initialiser) return std::nullopt;
    const std::shared_ptr<Template::TemplateInitialiser::Experiment> experiment = initialiser->CurrentExperiment();
    return experiment ? experiment->Mode() : std::nullopt;
}

Engine::Ref<Template::UiConfigurationDataStorageAsset> TemplateGameManager::UiConfiguration() const {
    // Only a successful lookup is cached. After a failure the reference is still empty, so the
    // next call loads again.
    if (cachedUiConfiguration) return cachedUiConfiguration;
    // The loader object is only read for its storage's asset, which stays loaded as a resource.
    const Engine::Ref<Engine::SceneObjectTemplate> loader = Engine::Resources::Load<Engine::SceneObjectTemplate>(UiConfigurationPath);
    if (!loader) return {};
    const Engine::Ref<Engine::SceneObject> instance = Engine::Resources::Instantiate(loader);
    if (!instance) return {};
    if (const Engine::Ref<Template::UiConfigurationDataStorage> storage = instance->GetComponent<Template::UiConfigurationDataStorage>())
        cachedUiConfiguration = storage->UiAsset().As<Template::UiConfigurationDataStorageAsset>();
    // The instance served only to reach the asset, so it is removed before returning, whether or
    // not it carried the storage component.
    Engine::Object::DestroyImmediate(instance.TryGet());
    return cachedUiConfiguration;
}

// Start, menu, pause and restart times all come from this one clock, so they can be subtracted
// from each other.
float TemplateGameManager::SecondsSinceStartup() { return Engine::Time::realtimeSinceStartup(); }

Engine::Ref<TemplateGameManager> TemplateGameManager::AsLevelManager(const Engine::Ref<BaseTemplateGameManager>& manager) {
    auto* level = dynamic_cast<TemplateGameManager*>(manager.TryGet());
    return level ? Engine::Ref<TemplateGameManager>(level) : Engine::Ref<TemplateGameManager>();
}

// Runs a callback whose failure must not reach the caller: an exception is logged and dropped, and
// an empty action does nothing.
void TemplateGameManager::Guarded(const Engine::Action<>& action) {
    if (!action) return;
    try {
        action();
    } catch (...) {
        Engine::Debug::LogException(std::current_exception());
    }
}

// ---- Saved values ----

std::int32_t TemplateGameManager::HighScore() const {
    // Without a save manager the saved values read as 0, the same as for a key that was never
    // written.
    const Engine::Ref<Kestrune::SaveGameManager> save = SaveGameManager();
    return save ? save->GetInt(HighScoreKey, 0) : 0;
}

std::int32_t TemplateGameManager::Level() const {
    const Engine::Ref<Kestrune::SaveGameManager> save = SaveGameManager();
    return save ? save->GetInt(LevelKey, 0) : 0;
}

// Sets the value without saving, unlike the counters below; StopGame and OnPause call Save later.
void TemplateGameManager::SetLevel(std::int32_t value) {
    if (const Engine::Ref<Kestrune::SaveGameManager> save = SaveGameManager()) save->SetInt(LevelKey, value);
}

std::int32_t TemplateGameManager::TotalGamesPlayed() const {
    const Engine::Ref<Kestrune::SaveGameManager> save = SaveGameManager();
    return save ? save->GetInt(NumberOfPlaysKey, 0) : 0;
}

void TemplateGameManager::SetTotalGamesPlayed(std::int32_t value) {
    if (const Engine::Ref<Kestrune::SaveGameManager> save = SaveGameManager()) {
        save->SetInt(NumberOfPlaysKey, value);
        // Saved at once, so the count does not depend on a later save.
        save->Save();
    }
}

std::int32_t TemplateGameManager::TotalInterstitialWatched() const {
    const Engine::Ref<Kestrune::SaveGameManager> save = SaveGameManager();
    return save ? save->GetInt(TotalInterstitialWatchedKey, 0) : 0;
}

void TemplateGameManager::SetTotalInterstitialWatched(std::int32_t value) {
    if (const Engine::Ref<Kestrune::SaveGameManager> save = SaveGameManager()) {
        save->SetInt(TotalInterstitialWatchedKey, value);
        save->Save();
    }
}

std::int32_t TemplateGameManager::TotalRewardedWatched() const {
    const Engine::Ref<Kestrune::SaveGameManager> save = SaveGameManager();
    return save ? save->GetInt(TotalRewardedWatchedKey, 0) : 0;
}

void TemplateGameManager::SetTotalRewardedWatched(std::int32_t value) {
    if (const Engine::Ref<Kestrune::SaveGameManager> save = SaveGameManager()) {
        save->SetInt(TotalRewardedWatchedKey, value);
        save->Save();
    }
}

void TemplateGameManager::SetScore(std::int32_t value) {
    currentScore = value;
    const Engine::Ref<Kestrune::SaveGameManager> save = SaveGameManager();
    // The high score only rises: with 50 stored, a score of 40 leaves it and 60 replaces it. The
    // HasKey test makes the first score create the entry even when it is 0.
    if (save && (!save->HasKey(HighScoreKey) || save->GetInt(HighScoreKey, 0) < value)) save->SetInt(HighScoreKey, value);
}

// ---- State ----

void TemplateGameManager::ThrowWhenPaused() const {
    // A hold on either counter blocks the change, whichever state it was taken in.
    if (activePauseCount > 0 || inactivePauseCount > 0) throw Engine::InvalidOperationException("Cannot change the game state while paused");
}

void TemplateGameManager::SetGameState(State state) {
    ThrowWhenPaused();
    gameState = state;
}

void TemplateGameManager::HandleStartGame(StartGameReason reason) {
    // Refused before anything is counted or logged.
    ThrowWhenPaused();
    const Engine::Ref<TemplateAnalyticsManager> analytics = AnalyticsManager();
    if (reason == StartGameReason::Continuation) {
        // The reason is cast from one enumeration to another by value, so the two must keep
        // matching numbers.
        if (analytics)
            analytics->LogContinue(TemplateAnalyticsManager::ContinueState::Claimed,
                                   static_cast<TemplateAnalyticsManager::ContinueReason>(continueReason));
        ProcessStartGame(reason);
        return;
    }
    const float now = SecondsSinceStartup();
    // The first game of a session sets both reference times. OnSessionEnded puts gameCount back to
    // 0, so the next session sets them afresh.
    if (gameCount++ == 0) gameStartTime = interstitialShownTime = now;
    ++gameCountSinceAdvert;
    if (analytics) {
        analytics->LogProgressionStartGame(Level());
        analytics->LogStartMinigame(now - enterMenuTime, SelectedEnvironmentId().value_or(std::string()));
    }
    // Read before play begins, because SetScore raises the stored high score during the round and
    // the old record would be lost.
    previousHighScore = HighScore();
    DisplayRequest();
    ProcessStartGame(reason);
    OnInterstitialFailed(AdvertServedReason::StartGame);
}

void TemplateGameManager::ProcessStartGame(StartGameReason reason) {
    ThrowWhenPaused();
    RequestAdverts(GameBannerVisible());
    if (!GameBannerVisible()) HideBannerAdvert(true);
    SetBannerPosition(BannerState::Game);
    // Set again on a continuation, so StopGame adds up separate stretches: 30 seconds, a continue
    // and 12 more give a gameDuration of 42, without the time spent on the offer.
    startGameTime = SecondsSinceStartup();
    SetGameState(State::Started);
    stopHandled = false;
    // The flags are cleared only after StartGame, which can still read them. The catch clears them
    // too before passing the exception on, so a failed start does not leave them set.
    try {
        StartGame(reason);
    } catch (...) {
        autoStarting = levelCompleted = restartGameReady = false;
        throw;
    }
    autoStarting = levelCompleted = restartGameReady = false;
}

void TemplateGameManager::StopGame(StopGameReason reason, const std::string& reasonDescription) {
    // A round can be stopped once: after the first call the state is no longer Started, and a
    // second call throws.
    if (gameState != State::Started) throw Engine::InvalidOperationException("Game cannot be stopped in the: " + StateName(gameState) + ": state");
    ThrowWhenPaused();
    gameDuration += SecondsSinceStartup() - startGameTime;
    if (const Engine::Ref<Kestrune::SaveGameManager> save = SaveGameManager()) save->Save();
    SetGameState(State::Stopped);
    // Kept beyond the end of the round: ProcessStopGame uses it to choose the menu, and
    // HandleAutoStart to choose the start reason.
    levelCompleted = reason == StopGameReason::LevelComplete;
    stopHandled = false;
    // A completed level goes straight to the end; a failed one does so only when no continue is
    // available.
    if (reason == StopGameReason::LevelComplete || !ContinueGameAvailable()) HandleStopGame(reason, reasonDescription, false);
    else OfferContinue(reasonDescription);
}

void TemplateGameManager::HandleStopGame(StopGameReason reason, const std::string& reasonDescription, bool fromContinue) {
    static_cast<void>(fromContinue);
    // The continue offer reaches the end of the game by several roads (declined, advert cancelled or
    // failed, countdown); the first one ends it.
    if (stopHandled || gameState != State::Stopped) return;
    ThrowWhenPaused();
    // Set before the advert is requested, so another road that ends while it is showing stops at
    // the test above. A throw from the pause check leaves it unset, and the stop can be tried
    // again.
    stopHandled = true;
    // The reason and its description are captured by value, because the action may run after this
    // call has returned.
    ShowCustomInterstitial(AdvertServedReason::StopGame,
                           Engine::Action<>([this, reason, reasonDescription] { ProcessStopGame(reason, reasonDescription); }));
}

// Logging comes first, since the score, duration and level name it reports are cleared straight
// afterwards.
void TemplateGameManager::ProcessStopGame(StopGameReason reason, const std::string& reasonDescription) {
    if (!MenuBannerVisible()) HideBannerAdvert(true);
    SetBannerPosition(BannerState::Menu);
    RequestAdverts(MenuBannerVisible());
    if (const Engine::Ref<TemplateAnalyticsManager> analytics = AnalyticsManager()) {
        analytics->LogProgressionStopGame(reason == StopGameReason::LevelComplete, Level(), currentScore, levelName.value_or(std::string()));
        EventDictionary data;
        gameCompleteAnalyticsEvent.Raise(data);
        analytics->LogMinigameCompleted(currentScore, Level(), gameDuration, SelectedEnvironmentId().value_or(std::string()), Currency(), reason,
                                        reasonDescription, data);
    } else {
        // The event is raised on this path as well, so its listeners do not depend on analytics
        // being present.
        EventDictionary data;
        gameCompleteAnalyticsEvent.Raise(data);
    }
    levelName.reset();
    gameDuration = 0.0f;
    // Has to come before SetScore(0), which overwrites currentScore. The zero cannot lower the
    // stored high score.
    previousScore = currentScore;
    SetScore(0);
    continueCount = 0;
    SetGameState(State::Reset);
    seenExtraLifeAdvert = false;
    // A round lost while recording leaves the menu unloaded; SetContinueDebugVideoMode loads it
    // later.
    if (reason == StopGameReason::Failed && debugVideoMode == DebugVideoMode::Active) {
        debugVideoMode = DebugVideoMode::Failed;
    } else {
        const MenuState state = levelCompleted ? MenuState::LevelComplete : RecordState();
        // The callback sets restartGameReady, which both kinds of automatic restart wait for.
        LoadMainMenu(state, false, Engine::Action<>::Bind<&TemplateGameManager::OnRestartGameReady>(this));
        EvaluateDisplayRequest(state);
    }
    ResetGame(reason);
    SetTotalGamesPlayed(TotalGamesPlayed() + 1);
}

// Counts as a game for the session and advert counters, but changes no state and leaves the saved
// total alone.
void TemplateGameManager::NextTurn(Engine::Action<> onComplete) {
    ++gameCount;
    ++gameCountSinceAdvert;
    RequestAdvert(AdType::VideoReward);
    RequestAdvert(AdType::Interstitial);
    ShowCustomInterstitial(AdvertServedReason::NextTurn, std::move(onComplete));
}

// ---- Pauses ----

void TemplateGameManager::ChangePauseCounter(bool active, bool pause) {
    // Pauses nest, with one counter for running games and one for the rest. Only the steps from 0
    // to 1 and from 1 to 0 have an effect: after two takes and one release the counter is 1 and
    // the pause holds.
    std::int32_t& counter = active ? activePauseCount : inactivePauseCount;
    if (pause) {
        if (counter++ == 0) {
            if (active) PauseActive(true);
            else PauseInactive(true);
        }
        return;
    }
    // A release without a take would leave the counter below zero, and then a pause would no longer stop time.
    if (counter == 0) return;
    if (--counter == 0) {
        if (active) PauseActive(false);
        else PauseInactive(false);
    }
}

void TemplateGameManager::PauseGame(bool pause) { ChangePauseCounter(gameState == State::Started, pause); }

// The hold remembers which counter was used, so the release goes to the same one. A second take on
// the same hold, or a release without a take, does nothing.
void TemplateGameManager::TakePause(PauseHold& hold, bool pause) {
    if (pause) {
        if (hold) return;
        hold = gameState == State::Started;
        ChangePauseCounter(*hold, true);
    } else {
        if (!hold) return;
        // Emptied before the counter changes, so a nested release through the same hold finds
        // nothing to give back.
        const bool active = *std::exchange(hold, std::nullopt);
        ChangePauseCounter(active, false);
    }
}

// A release sets the scale to exactly 1, not to whatever it was before the pause.
void TemplateGameManager::HandlePause(bool pause) { Engine::Time::SetTimeScale(pause ? 0.0f : 1.0f); }

// ---- Automatic start and restart ----

bool TemplateGameManager::CanAutoStartGame() const {
    const Engine::Ref<Template::RuntimeConfiguration> configuration = RuntimeConfiguration();
    const bool autoStart = configuration && configuration->gameSettings && configuration->gameSettings->autoStartGame;
    return autoStart && !waitingForAutoStart && gameState == State::Reset;
}

// Calling in the wrong state or twice is an error and throws, but a configuration with automatic
// start switched off just returns.
void TemplateGameManager::AutoStartGame() {
    if (gameState != State::Reset)
        throw Engine::InvalidOperationException("AutoStartGame cannot be called while the game is in state: " + StateName(gameState));
    if (waitingForAutoStart) throw Engine::InvalidOperationException("Already waiting for auto-start");
    const Engine::Ref<Template::RuntimeConfiguration> configuration = RuntimeConfiguration();
    if (!configuration || !configuration->gameSettings || !configuration->gameSettings->autoStartGame) return;
    waitingForAutoStart = true;
    const Engine::RoutineHandle handle = StartRoutine(AutoStartRoutine());
    // The routine may already have finished inside StartRoutine, clearing the flag; its handle is
    // then not kept.
    if (waitingForAutoStart) autoStartRoutine = handle;
}

Engine::Routine TemplateGameManager::AutoStartRoutine() {
    while (PausedInactive()) co_yield nullptr;
    // Cleared before the start, so the wait is over by the time game code runs.
    waitingForAutoStart = false;
    autoStartRoutine.reset();
    HandleAutoStart();
}

void TemplateGameManager::HandleAutoStart() {
    if (autoStarting) return;
    autoStarting = true;
    try {
        // Checked before the menu is closed, so a paused game keeps its menu when the start is
        // refused.
        ThrowWhenPaused();
        CloseMainMenu(false);
        HandleStartGame(levelCompleted ? StartGameReason::LevelComplete : StartGameReason::NewGame);
    } catch (...) {
        // Reached from routines and callbacks: the failure is logged and the flag cleared, so a later start can run.
        autoStarting = false;
        Engine::Debug::LogException(std::current_exception());
    }
    autoStarting = false;
}

bool TemplateGameManager::CanAutoRestartGame() const {
    const Engine::Ref<Template::RuntimeConfiguration> configuration = RuntimeConfiguration();
    const bool autoRestart = configuration && configuration->gameSettings && configuration->gameSettings->autoRestartGame;
    // A completed level is enough by itself, even when the configuration does not ask for
    // restarts.
    return (autoRestart || levelCompleted) && !waitingForAutoRestart;
}

void TemplateGameManager::AutoRestartGame(float delay) {
    if (waitingForAutoRestart) throw Engine::InvalidOperationException("Already waiting for auto-restart");
    // Zero and negative delays count as instant; denorm_min is the smallest positive float, so 0.5
    // takes the routine below.
    instantAutoRestart = delay <= std::numeric_limits<float>::denorm_min();
    if (instantAutoRestart) {
        waitingForAutoRestart = true;
        // Starts now if the menu has already reported ready; otherwise OnRestartGameReady does it
        // when the report comes.
        if (restartGameReady) HandleInstantAutoRestartGame();
        return;
    }
    const Engine::Ref<Template::RuntimeConfiguration> configuration = RuntimeConfiguration();
    const bool autoRestart = configuration && configuration->gameSettings && configuration->gameSettings->autoRestartGame;
    // Nothing is scheduled then, so nothing may be left waiting.
    if (!autoRestart && !levelCompleted) return;
    waitingForAutoRestart = true;
    // The deadline is fixed here, not when the menu becomes ready. With a delay of 2 seconds, a
    // menu ready after 1 still waits for the second, and one ready after 5 restarts without
    // further delay unless paused.
    const Engine::RoutineHandle handle = StartRoutine(AutoRestartRoutine(SecondsSinceStartup() + delay));
    if (waitingForAutoRestart) autoRestartRoutine = handle;
}

Engine::Routine TemplateGameManager::AutoRestartRoutine(float restartTime) {
    while (!restartGameReady) co_yield nullptr;
    while (SecondsSinceStartup() < restartTime || PausedInactive()) co_yield nullptr;
    waitingForAutoRestart = false;
    autoRestartRoutine.reset();
    HandleAutoStart();
}

void TemplateGameManager::OnRestartGameReady() {
    restartGameReady = true;
    if (instantAutoRestart) HandleInstantAutoRestartGame();
}

void TemplateGameManager::HandleInstantAutoRestartGame() {
    // Both flags go before the start, so a later ready report does not start the game a second
    // time.
    instantAutoRestart = false;
    waitingForAutoRestart = false;
    HandleAutoStart();
}

// ---- Recording aid ----

void TemplateGameManager::SetEnableDebugVideoMode(bool enable) {
    if (!enable) {
        // Loads the menu that a failed recording left out; in the other modes this call does
        // nothing.
        SetContinueDebugVideoMode(true);
        debugVideoMode = DebugVideoMode::Inactive;
    } else if (debugVideoMode == DebugVideoMode::Inactive) {
        debugVideoMode = DebugVideoMode::Active;
    }
}

void TemplateGameManager::SetContinueDebugVideoMode(bool) {
    // Acts only after a failed recording, and leaves that mode before loading the menu, so
    // repeating the call has no effect.
    if (debugVideoMode != DebugVideoMode::Failed) return;
    debugVideoMode = DebugVideoMode::Inactive;
    LoadMainMenu(RecordState(), false, nullptr);
}

// ---- Lifecycle ----

void TemplateGameManager::OnInitialise() {
    BaseTemplateGameManager::OnInitialise();
    ApplyStoredSettings();
}

void TemplateGameManager::OnActivate(bool firstActivation) {
    BaseTemplateGameManager::OnActivate(firstActivation);
    if (firstActivation) InitialiseAdverts();
    // The flag prevents a second subscription on reactivation. If the manager is missing now, the
    // flag stays false and the next activation tries again.
    if (const Engine::Ref<TemplateAnalyticsManager> analytics = AnalyticsManager(); analytics && !sessionSubscribed) {
        analytics->sessionEndedEvent().Add(Engine::Action<>::Bind<&TemplateGameManager::OnSessionEnded>(this));
        sessionSubscribed = true;
    }
    if (const Engine::Ref<TemplateAdvertManager> adverts = AdvertManager(); adverts && !availabilitySubscribed) {
        adverts->AdvertHasBecomeAvailable().Add(Engine::Action<AdType, bool>::Bind<&TemplateGameManager::OnAdvertManagerAvailability>(this));
        availabilitySubscribed = true;
    }
}

void TemplateGameManager::OnDeactivate() {
    if (const Engine::Ref<TemplateAnalyticsManager> analytics = AnalyticsManager(); analytics && sessionSubscribed)
        analytics->sessionEndedEvent().Remove(Engine::Action<>::Bind<&TemplateGameManager::OnSessionEnded>(this));
    // Cleared even when the manager has gone, so the next activation subscribes afresh.
    sessionSubscribed = false;
    if (const Engine::Ref<TemplateAdvertManager> adverts = AdvertManager(); adverts && availabilitySubscribed)
        adverts->AdvertHasBecomeAvailable().Remove(Engine::Action<AdType, bool>::Bind<&TemplateGameManager::OnAdvertManagerAvailability>(this));
    availabilitySubscribed = false;
    BaseTemplateGameManager::OnDeactivate();
}

void TemplateGameManager::OnShutdown() {
    // Each handle is emptied as its routine is stopped, so none is left pointing at a stopped
    // routine.
    for (std::optional<Engine::RoutineHandle>* routine : {&autoStartRoutine, &autoRestartRoutine, &loadActionsRoutine})
        if (*routine) StopRoutine(*std::exchange(*routine, std::nullopt));
    // The stopped routines can no longer clear these themselves; left set, they would make a later
    // automatic start or restart throw or return early.
    waitingForAutoStart = waitingForAutoRestart = instantAutoRestart = autoStarting = false;
    if (const Engine::Ref<TemplateAdvertManager> adverts = AdvertManager(); adverts && identifierReadyRegistered)
        adverts->UnregisterIdentifierReadyAction(Engine::Action<>::Bind<&TemplateGameManager::OnAdvertIdentifierReady>(this));
    identifierReadyRegistered = false;
    ReleasePanels();
    BaseTemplateGameManager::OnShutdown();
}

void TemplateGameManager::OnSessionEnded() {
    gameCount = 0;
    gameCountSinceAdvert = 0;
}

void TemplateGameManager::OnPause(bool paused) {
    BaseTemplateGameManager::OnPause(paused);
    const float now = SecondsSinceStartup();
    if (paused) {
        // Menu time is logged only in Reset; in the other states the entry carries no time.
        if (const Engine::Ref<TemplateAnalyticsManager> analytics = AnalyticsManager())
            analytics->LogPaused(gameState == State::Reset ? std::optional<float>(now - enterMenuTime) : std::nullopt);
        if (const Engine::Ref<Kestrune::SaveGameManager> save = SaveGameManager()) save->Save();
        TakePause(applicationPause, true);
        pausedTime = now;
    } else {
        // Restarting the menu clock on return keeps the time away from being counted as time in
        // the menu.
        enterMenuTime = now;
        // Reads the hold, so it must come before the release below empties it. Once over the
        // threshold, the whole absence is added, not just the excess.
        if (applicationPause && now - pausedTime > SleepThreshold) sleepDuration += now - pausedTime;
        TakePause(applicationPause, false);
    }
}

} // namespace Template
