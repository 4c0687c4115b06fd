/*
 * Takes the game from loaded assets to a playable scene, holding the start until adverts, consent
 * and the game's own checks are through. Asset loading ends by starting the advert manager and one
 * routine, which waits frame by frame, sets up the scene, schedules reminders and finally removes
 * the splash. Managers are reached through the initialiser and may be absent, so callers test each
 * reference. Advert subscriptions are tracked by flags beside the manager they were made on, and
 * shutdown undoes them before the panels are released. Consent answers live in the save game and
 * are flushed whenever one is set.
 */
#include "template/idle/BasicTemplateGameManager.h"

#include <exception>
#include <utility>

#include "engine/audio/AudioListener.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "engine/log/Logger.h"
#include "engine/runtime/Time.h"
#include "framework/core/async/DefaultAsynchronousOperation.h"
#include "framework/core/async/IError.h"
#include "ui/data/UiManager.h"
#include "framework/core/versioning/VersionNumber.h"
#include "framework/services/application/ApplicationHelper.h"
#include "framework/services/assetmanagement/AssetManager.h"
#include "framework/services/datastorage/DataStorageNode.h"
#include "framework/services/initialisation/SceneInitialiser.h"
#include "services/adverts/TemplateAdvertManager.h"
#include "services/analytics/TemplateAnalyticsManager.h"
#include "template/idle/BaseTemplateInitialiser.h"
#include "template/idle/BasicTemplateGameManagerPanels.h"
#include "template/idle/ui/TemplateUiManager.h"

namespace Template {

// The volume is read from the audio listener once, at construction; later changes to the listener
// do not reach soundVolume by themselves.
BasicTemplateGameManager::BasicTemplateGameManager() : soundVolume(Engine::AudioListener::volume()) {}

// ---- Accessors ----

Engine::Ref<Kestrune::Ui::UiManager> BasicTemplateGameManager::UiManager() const {
    // The template's UI manager is fetched once and handed out as its framework base type; an
    // empty reference stays empty rather than being converted.
    const Engine::Ref<Template::TemplateUiManager> ui = TemplateUiManager();
    return ui ? Engine::Ref<Kestrune::Ui::UiManager>(ui.TryGet()) : Engine::Ref<Kestrune::Ui::UiManager>();
}

Engine::Ref<TemplateUiManager> BasicTemplateGameManager::TemplateUiManager() const {
    const Engine::Ref<BaseTemplateInitialiser> initialiser = TemplateInitialiser();
    return initialiser ? initialiser->UiManager() : Engine::Ref<Template::TemplateUiManager>();
}

Engine::Ref<Kestrune::AssetManagement::AssetManager> BasicTemplateGameManager::AssetManager() const {
    // The cast gives null both when there is no initialiser and when it is not a SceneInitialiser,
    // so one test covers the two cases and the caller gets an empty reference.
    const auto* initialiser = dynamic_cast<const Kestrune::SceneInitialiser*>(Initialiser().TryGet());
    return initialiser ? initialiser->AssetManager() : Engine::Ref<Kestrune::AssetManagement::AssetManager>();
}

Engine::Ref<Kestrune::DebugManager> BasicTemplateGameManager::DebugManager() const {
    const auto* initialiser = dynamic_cast<const Kestrune::SceneInitialiser*>(Initialiser().TryGet());
    return initialiser ? initialiser->DebugManager() : Engine::Ref<Kestrune::DebugManager>();
}

// ---- Virtual operations ----

std::optional<std::vector<Engine::Ref<Kestrune::DataStorageNode>>> BasicTemplateGameManager::GetMetaDataStorage(const Engine::Type&) {
    // Returns nullopt, not an empty vector, so a caller can tell "no storage offered" from
    // "storage with no nodes".
    return std::nullopt;
}

void BasicTemplateGameManager::OnAdvertVisible(bool) {}

// An override that does not call this version must call SetupNotifications itself, or the reminder
// channel is not registered.
void BasicTemplateGameManager::SetupScene(const ScenePtr&) { SetupNotifications(); }

// Runs from SetupScene, which the start-up routine calls before it schedules reminders, so the
// channel they name has been registered by then.
void BasicTemplateGameManager::SetupNotifications() {
    if (!ShowReminderNotifications()) return;
    RegisterNotificationChannel(ReminderNotificationChannel, "reminder_name", "reminder_description", 0, false, false, false, false, 0);
}

void BasicTemplateGameManager::OnLoadComplete() {}

void BasicTemplateGameManager::RestartTemplate() {
    // Shown without a token: the restart replaces this manager.
    if (busyPanel) busyPanel->SetVisible(true);
    BaseTemplateGameManager::RestartTemplate();
}

// ---- Hooks ----

void BasicTemplateGameManager::OnInitialise() {
    BaseTemplateGameManager::OnInitialise();
    // Cleared here because OnShutdown sets it; while it is true, FrameStep and
    // OnAdvertManagerActivated do nothing.
    shutDown = false;
    if (showDebugAdverts) {
        // One reading is shared, so the four advert types start with exactly the same shown time.
        const float now = Now();
        debugAdvertShownTimeMap = std::map<AdType, float>{
            {AdType::Banner, now}, {AdType::Interstitial, now}, {AdType::OfferWall, now}, {AdType::VideoReward, now}};
        // The two sets are optional: emplace makes them present but empty, and without
        // showDebugAdverts this method leaves them untouched.
        debugAdvertReadySet.emplace();
        debugAdvertRequestedSet.emplace();
    }
    videoRewardButtonMap.clear();
    videoRewardAvailableSet.clear();
    videoRewardAvailabilityHasChanged.Add(
        Engine::Action<bool>::Bind<&BasicTemplateGameManager::OnVideoRewardAvailabilityChange>(this));
    if (const Engine::Ref<BaseTemplateInitialiser> initialiser = TemplateInitialiser(); initialiser && initialiser->FirstSession())
        SkipChangelog();
    if (const Engine::Ref<TemplateAdvertManager> adverts = AdvertManager()) {
        // The manager is remembered so that the later removal addresses the very object subscribed
        // to, even if AdvertManager() then returns something else or nothing.
        registeredAdvertManager = adverts;
        adverts->AdvertVisiblityHasChanged().Add(Engine::Action<bool>::Bind<&BasicTemplateGameManager::OnAdvertVisible>(this));
        visibilitySubscribed = true;
    }
}

void BasicTemplateGameManager::OnActivate(bool firstActivation) {
    BaseTemplateGameManager::OnActivate(firstActivation);
    // The flag keeps a repeated activation from subscribing twice, which would report each advert
    // twice. OnDeactivate clears it, so the next activation subscribes again.
    if (const Engine::Ref<TemplateAdvertManager> adverts = AdvertManager(); adverts && !availabilitySubscribed) {
        registeredAdvertManager = adverts;
        adverts->AdvertHasBecomeAvailable().Add(
            Engine::Action<AdType, bool>::Bind<&BasicTemplateGameManager::OnAdvertManagerAdvertAvailable>(this));
        availabilitySubscribed = true;
    }
}

void BasicTemplateGameManager::OnDeactivate() {
    if (availabilitySubscribed && registeredAdvertManager)
        registeredAdvertManager->AdvertHasBecomeAvailable().Remove(
            Engine::Action<AdType, bool>::Bind<&BasicTemplateGameManager::OnAdvertManagerAdvertAvailable>(this));
    availabilitySubscribed = false;
    // The exchange empties the member before the routine is stopped, so the handle cannot be used
    // for a second stop in OnShutdown.
    if (requestAdvertDelayedRoutine) StopRoutine(*std::exchange(requestAdvertDelayedRoutine, std::nullopt));
    BaseTemplateGameManager::OnDeactivate();
}

void BasicTemplateGameManager::OnShutdown() {
    // The routine would otherwise run on: shutting down only disables the component.
    if (waitForInitialiseRoutine) StopRoutine(*std::exchange(waitForInitialiseRoutine, std::nullopt));
    // Cleared together with the handle: OnAssetLoadingComplete reads this flag to decide whether a
    // handle is still worth keeping.
    waitForInitialiseRunning = false;
    if (requestAdvertDelayedRoutine) StopRoutine(*std::exchange(requestAdvertDelayedRoutine, std::nullopt));
    RemoveAdvertManagerRegistrations();
    videoRewardAvailabilityHasChanged.Remove(
        Engine::Action<bool>::Bind<&BasicTemplateGameManager::OnVideoRewardAvailabilityChange>(this));
    // Set before the panels go and the base shuts down, so an advert completion arriving from here
    // on finds the manager closed.
    shutDown = true;
    ReleasePanels();
    BaseTemplateGameManager::OnShutdown();
}

// Removes just the registrations whose flags are set, then clears the flags and the reference, so
// a second call does nothing. A new subscription to the advert manager needs its own flag and its
// own removal here.
void BasicTemplateGameManager::RemoveAdvertManagerRegistrations() {
    if (registeredAdvertManager) {
        TemplateAdvertManager& adverts = *registeredAdvertManager;
        if (visibilitySubscribed)
            adverts.AdvertVisiblityHasChanged().Remove(Engine::Action<bool>::Bind<&BasicTemplateGameManager::OnAdvertVisible>(this));
        if (availabilitySubscribed)
            adverts.AdvertHasBecomeAvailable().Remove(
                Engine::Action<AdType, bool>::Bind<&BasicTemplateGameManager::OnAdvertManagerAdvertAvailable>(this));
        if (identifierReadyRegistered)
            adverts.UnregisterIdentifierReadyAction(Engine::Action<>::Bind<&BasicTemplateGameManager::OnAdvertIdentifierReady>(this));
        if (onReadyRegistered) adverts.UnregisterIdentifierReadyAction(Engine::Action<>::Bind<&BasicTemplateGameManager::OnReady>(this));
    }
    visibilitySubscribed = availabilitySubscribed = identifierReadyRegistered = onReadyRegistered = false;
    registeredAdvertManager = nullptr;
}

void BasicTemplateGameManager::OnLoadSceneAssets(const HandlePtr& parentHandle) {
    BaseTemplateGameManager::OnLoadSceneAssets(parentHandle);
    LoadBusy(parentHandle);
    LoadOverlay(parentHandle);
}

void BasicTemplateGameManager::LoadScenePanel(const std::string& sceneName, const HandlePtr& parentHandle, Engine::Action<> loaded) {
    // The name is recorded before the outcome is known, so this list also holds panels that failed
    // to load or had no UI manager to load them.
    loadedScenePanels.push_back(sceneName);
    const Engine::Ref<Kestrune::Ui::UiManager> ui = UiManager();
    if (!ui) {
        // Without a UI manager the completion still runs, at once, so a caller that waits for it
        // is not left hanging.
        if (loaded) loaded();
        return;
    }
    using Panel = Kestrune::Ui::UiManager::Panel;
    using PanelOperation = Kestrune::DefaultAsynchronousOperation<std::shared_ptr<Panel>>;
    // The completion may arrive after this object has been destroyed; it therefore goes through a
    // reference and TryGet instead of using a bare this.
    const Engine::Ref<BasicTemplateGameManager> self(this);
    auto operation = std::make_shared<PanelOperation>(PanelOperation::CompletionAction([self, sceneName](std::shared_ptr<Panel> panel) {
        if (BasicTemplateGameManager* manager = self.TryGet()) manager->scenePanelMap[sceneName] = panel;
    }));
    // A panel that does not load leaves the start-up going: the load still finishes under the parent.
    operation->failedAction += Engine::Action<std::shared_ptr<Kestrune::IError>>([sceneName](std::shared_ptr<Kestrune::IError> error) {
        Engine::Debug::LogWarning("BasicTemplateGameManager: the panel " + sceneName + " did not load");
        if (error) error->Log();
    });
    ui->Load<Panel>(sceneName, operation, parentHandle, std::move(loaded), false, true);
}

std::shared_ptr<Kestrune::Ui::UiManager::Panel> BasicTemplateGameManager::ScenePanel(const std::string& sceneName) const {
    const auto found = scenePanelMap.find(sceneName);
    // The map does not keep panels alive. Null means either that the panel never loaded or that it
    // has since been released, so callers must test the result each time.
    return found == scenePanelMap.end() ? nullptr : found->second.lock();
}

void BasicTemplateGameManager::OnAssetLoadingComplete(const ScenePtr& scene) {
    BaseTemplateGameManager::OnAssetLoadingComplete(scene);
    // The advert manager is started before the routine, whose first wait is for that manager to
    // become activated or fail.
    InitialiseAdvertManager(Engine::Action<>::Bind<&BasicTemplateGameManager::OnAdvertManagerActivated>(this), nullptr);
    // Set before StartRoutine and tested after it: should the routine have ended or been shut down
    // in between, the flag is false and no stale handle is stored.
    waitForInitialiseRunning = true;
    const Engine::RoutineHandle handle = StartRoutine(WaitForInitialise(scene));
    if (waitForInitialiseRunning) waitForInitialiseRoutine = handle;
}

void BasicTemplateGameManager::OnAdvertManagerActivated() {
    // The advert manager keeps this completion across restarts and cannot take it back.
    if (shutDown || !Initialiser()) return;
    RequestAdverts();
}

void BasicTemplateGameManager::OnPause(bool paused) {
    BaseTemplateGameManager::OnPause(paused);
    // Acts on resume only, and only once the notification manager is initialised; a resume during
    // start-up is left to the start-up routine, which schedules the reminders itself.
    if (!paused && NotificationManagerInitialised()) ScheduleReminderNotifications();
}

void BasicTemplateGameManager::FrameStep() {
    BaseTemplateGameManager::FrameStep();
    if (!Initialiser() || shutDown) return;
    // Unscaled time keeps the advert timing independent of the game's time scale, so slowing or
    // freezing play does not hold it up.
    AdvertFrameStep(Engine::Time::unscaledDeltaTime());
}

// The one clock for abortTime, gameStartTime and the debug advert times. They are compared with or
// set from it, so an override must keep it in seconds and running forward.
float BasicTemplateGameManager::Now() const { return Engine::Time::realtimeSinceStartup(); }

// Never returns: it clears the routine's state, reports the exception to the initialiser and
// throws it again. This ends the start-up routine, so the code after its catch blocks does not run
// on with a half-finished step.
void BasicTemplateGameManager::StartupFailed(const std::exception_ptr& exception) {
    waitForInitialiseRunning = false;
    waitForInitialiseRoutine.reset();
    if (const Engine::Ref<Kestrune::Initialiser> initialiser = Initialiser()) initialiser->InitialisationException(exception);
    std::rethrow_exception(exception);
}

// ---- Start-up ----

Engine::Routine BasicTemplateGameManager::WaitForInitialise(ScenePtr scene) {
    // One deadline serves both advert waits. With Now() at 10 and a maximum of 8 it is 18; if the
    // consent panel closes at 20, the wait for pending requests is skipped entirely.
    abortTime = Now() + MaximumAdvertWaitTime();
    Engine::Ref<TemplateAdvertManager> adverts = AdvertManager();
    // Without an advert service neither wait nor the consent step runs; the frame below is the only one.
    if (adverts && adverts->Available()) {
        while (adverts && !adverts->Activated() && !adverts->Failed() && Now() < abortTime) co_yield nullptr;

        loadingGdpr = false;
        if (adverts && GdprApplicable()) {
            registeredAdvertManager = adverts;
            identifierReadyRegistered = true;
            adverts->RegisterIdentifierReadyAction(Engine::Action<>::Bind<&BasicTemplateGameManager::OnAdvertIdentifierReady>(this));
            if (CompletedGdpr()) {
                if (!AcceptedAllGdpr()) LoadGdprBanner(nullptr);
                UpdateGdpr();
            } else {
                // Must be set before ShowGdpr: a completion that runs inside the call would
                // otherwise be overwritten with true, and the unlimited wait below would not end.
                loadingGdpr = true;
                const Engine::Ref<BasicTemplateGameManager> self(this);
                ShowGdpr(GdprMode::BasicWelcome, Engine::Action<>([self] {
                             if (BasicTemplateGameManager* manager = self.TryGet()) manager->loadingGdpr = false;
                         }));
            }
        } else if (adverts) {
            registeredAdvertManager = adverts;
            onReadyRegistered = true;
            adverts->RegisterIdentifierReadyAction(Engine::Action<>::Bind<&BasicTemplateGameManager::OnReady>(this));
            UpdateGdpr();
        }

        // No limit: the player decides when the consent panel closes.
        while (loadingGdpr || ShowingGdpr()) co_yield nullptr;
        // The same deadline: time spent on the consent panel counts against it.
        while (adverts && adverts->RequestCount() >= 1 && Now() < abortTime) co_yield nullptr;
    }

    // Passed even when the advert waits are skipped, so CanStartGame is first asked at least one
    // frame after the routine began.
    co_yield nullptr;
    // Asks once per frame without a limit. The yield stands outside the try block, so the handler
    // covers the question alone.
    for (;;) {
        bool canStart = false;
        try {
            canStart = CanStartGame();
        } catch (...) {
            StartupFailed(std::current_exception());
        }
        if (canStart) break;
        co_yield nullptr;
    }

    // Taken after the advert and consent waits but before SetupScene, so time measured from it
    // includes the scene's set-up and excludes those waits.
    gameStartTime = Now();
    try {
        SetupScene(scene);
    } catch (...) {
        StartupFailed(std::current_exception());
    }

    for (;;) {
        bool ready = false;
        try {
            ready = GetIsGameReady();
        } catch (...) {
            StartupFailed(std::current_exception());
        }
        if (ready) break;
        co_yield nullptr;
    }

    try {
        InitialiseNotificationManager();
        ScheduleReminderNotifications();
    } catch (...) {
        StartupFailed(std::current_exception());
    }

    // The handle is dropped before OnLoadComplete, so a shutdown triggered from that hook does not
    // try to stop the routine it is running in. loadCompleted is already true when overrides of
    // the hook run.
    waitForInitialiseRunning = false;
    waitForInitialiseRoutine.reset();
    loadCompleted = true;
    OnLoadComplete();
    // The last step of a successful start. A failed start leaves the routine earlier, so the
    // splash stays up.
    if (const Engine::Ref<BaseTemplateInitialiser> initialiser = TemplateInitialiser()) initialiser->UnloadLogoSplash();
}

void BasicTemplateGameManager::OnReady() {
    const Engine::Ref<TemplateAdvertManager> adverts = registeredAdvertManager ? registeredAdvertManager : AdvertManager();
    // Leaves the registration in place while the identifier is not ready, so a later call can try
    // again. Once it is ready the action unregisters itself and clears its flag, which keeps
    // shutdown from removing it a second time.
    if (!adverts || !adverts->IdentifierReady()) return;
    adverts->UnregisterIdentifierReadyAction(Engine::Action<>::Bind<&BasicTemplateGameManager::OnReady>(this));
    onReadyRegistered = false;
    if (!adverts->IdentifierSupported() || !adverts->TrackingEnabled()) LoadGdprBanner(nullptr);
}

// Records the running version under the changelog key. OnInitialise calls it on a first session
// only, so after an update the stored version differs from the running one.
void BasicTemplateGameManager::SkipChangelog() {
    if (const Engine::Ref<Kestrune::SaveGameManager> save = SaveGameManager())
        save->SetVersionNumber(ChangelogVersionNumberKey, Kestrune::VersionNumber(Kestrune::ApplicationHelper::BundleVersion()));
}

void BasicTemplateGameManager::ScheduleReminderNotifications() {
    if (!ShowReminderNotifications()) return;
    const auto schedule = [this](bool reschedule, std::int32_t id, std::int32_t hours, const std::string& suffix) {
        // Pads to two digits to build the text keys: 24 hours gives "reminder_24h_title" and a
        // delay of 86400 seconds, while 6 would give "06".
        const std::string hh = (hours < 10 ? "0" : "") + std::to_string(hours);
        ScheduleNotification(reschedule, ReminderNotificationChannel, id, hours * 3600.0, "reminder_" + hh + "h_title" + suffix,
                             "reminder_" + hh + "h_body" + suffix, "reminder_small", "reminder_large");
    };
    const Engine::Ref<Kestrune::SaveGameManager> save = SaveGameManager();
    const Engine::Ref<GameNotificationsManager> package = NotificationsPackage();
    // These three are scheduled once per save game. The key is written only after they have been
    // scheduled, so with local notifications disabled nothing is recorded and the next resume
    // tries again.
    if (package && package->LocalNotificationsEnabled() && save && !save->GetBoolean(ScheduledReminderNotificationsKey, false)) {
        schedule(true, 0, 24, "");
        schedule(true, 1, 48, "");
        schedule(true, 2, 72, "");
        save->SetBoolean(ScheduledReminderNotificationsKey, true);
    }
    // Advances a linear congruential generator and takes its upper bits, which vary better than
    // the low ones. With 32-bit state, 12345 becomes 3554416254; shifted right by 16 that is
    // 54236, and modulo 5 gives 1, so the texts end in "_01".
    reminderDraw = reminderDraw * 1103515245u + 12345u;
    const std::uint32_t r = (reminderDraw >> 16) % 5u;
    // Outside the once-only block, so each call passes it on again, with one of five texts, "_00"
    // to "_04".
    schedule(false, 3, 96, "_0" + std::to_string(r));
}

// ---- Consent ----

bool BasicTemplateGameManager::AcceptedGdprAnalytics() const {
    const Engine::Ref<Kestrune::SaveGameManager> save = SaveGameManager();
    // An unanswered question takes GdprBasicWelcome() as its answer; the age and advert answers
    // use the same default, whereas CompletedGdpr and CcpaDoNotSell default to false.
    return save ? save->GetBoolean(GameManagerGdprAnalyticsKey(), GdprBasicWelcome()) : GdprBasicWelcome();
}

bool BasicTemplateGameManager::GdprAgeConfirmed() const {
    const Engine::Ref<Kestrune::SaveGameManager> save = SaveGameManager();
    return save ? save->GetBoolean(GameManagerGdprAgeKey(), GdprBasicWelcome()) : GdprBasicWelcome();
}

bool BasicTemplateGameManager::AcceptedGdprAds() const {
    const std::int32_t fallback = GdprBasicWelcome() ? 1 : 0;
    const Engine::Ref<Kestrune::SaveGameManager> save = SaveGameManager();
    // This answer is stored as an integer, unlike the others. Any non-zero value reads as
    // accepted, and the setter writes 0 or 1.
    return (save ? save->GetInt(GameManagerGdprAdsKey(), fallback) : fallback) != 0;
}

bool BasicTemplateGameManager::CompletedGdpr() const {
    const Engine::Ref<Kestrune::SaveGameManager> save = SaveGameManager();
    return save && save->GetBoolean(GameManagerGdprCompletedKey(), false);
}

bool BasicTemplateGameManager::CcpaDoNotSell() const {
    const Engine::Ref<Kestrune::SaveGameManager> save = SaveGameManager();
    return save && save->GetBoolean(GameManagerCcpaDoNotSellKey(), false);
}

// Generates the boolean setters. Each writes its key and saves at once, so the choice does not
// wait for a later save; without a save game manager the value is dropped silently.
#define CONSENT_BOOLEAN_SETTER(Name, Key)                                                \
    void BasicTemplateGameManager::Set##Name(bool value) {                               \
        if (const Engine::Ref<Kestrune::SaveGameManager> save = SaveGameManager()) {     \
            save->SetBoolean(Key(), value);                                              \
            save->Save();                                                                \
        }                                                                                \
    }
CONSENT_BOOLEAN_SETTER(AcceptedGdprAnalytics, GameManagerGdprAnalyticsKey)
CONSENT_BOOLEAN_SETTER(GdprAgeConfirmed, GameManagerGdprAgeKey)
CONSENT_BOOLEAN_SETTER(CompletedGdpr, GameManagerGdprCompletedKey)
CONSENT_BOOLEAN_SETTER(CcpaDoNotSell, GameManagerCcpaDoNotSellKey)
#undef CONSENT_BOOLEAN_SETTER

void BasicTemplateGameManager::SetAcceptedGdprAds(bool value) {
    if (const Engine::Ref<Kestrune::SaveGameManager> save = SaveGameManager()) {
        save->SetInt(GameManagerGdprAdsKey(), value ? 1 : 0);
        save->Save();
    }
}

void BasicTemplateGameManager::ShowGdpr(GdprMode mode, Engine::Action<> onComplete) {
    // Until the age is confirmed the requested mode is ignored: asking for Settings opens
    // BasicWelcome instead.
    LoadGdpr(GdprAgeConfirmed() ? mode : GdprMode::BasicWelcome, std::move(onComplete));
}

bool BasicTemplateGameManager::ShowGdprSettings(Engine::Action<> onComplete) {
    const bool applicable = GdprApplicable();
    if (applicable) ShowGdpr(GdprMode::Settings, std::move(onComplete));
    else if (CcpaApplicable()) LoadGdpr(GdprMode::CcpaSettings, std::move(onComplete));
    // The result reports only whether GdprApplicable() held, so it is also false when the
    // CcpaSettings panel was opened.
    return applicable;
}

void BasicTemplateGameManager::ShowCcpa(Engine::Action<> onComplete) { LoadGdpr(GdprMode::CcpaSettings, std::move(onComplete)); }

void BasicTemplateGameManager::LoadGdprBanner(Engine::Action<> completionAction) {
    // The live flavour has no banner panel: without a completion there is nothing to wait for.
    if (!completionAction) return;
    StartRoutine(EndOfFrameAction(std::move(completionAction)));
}

// Can only withdraw advert consent, never grant it: with tracking enabled or the identifier
// unsupported, the stored answer stays as it is. The action does not unregister itself;
// RemoveAdvertManagerRegistrations does that.
void BasicTemplateGameManager::OnAdvertIdentifierReady() {
    const Engine::Ref<TemplateAdvertManager> adverts = AdvertManager();
    if (adverts && adverts->IdentifierSupported() && !adverts->TrackingEnabled()) SetAcceptedGdprAds(false);
}

Engine::Routine BasicTemplateGameManager::NextFrameAction(Engine::Action<> action) {
    co_yield nullptr;
    if (action) action();
}

Engine::Routine BasicTemplateGameManager::EndOfFrameAction(Engine::Action<> action) {
    // The action runs at the end of the current frame, not inside the caller, so code that passes
    // a completion must not expect it to have run on return.
    co_yield Engine::WaitForEndOfFrame();
    if (action) action();
}

} // namespace Template
