#pragma once
// The game manager of the template's live flavour: the idle economy manager derives from it. It
// loads its panels with the scene's assets, runs the start-up wait after they have loaded, keeps the
// player's privacy choices and gates the adverts.
//
// Start-up (WaitForInitialise, started by OnAssetLoadingComplete once the advert service was asked
// to activate). "Now" is the real time since application start, not affected by the time scale.
//   1. abortTime = now + MaximumAdvertWaitTime.
//   2. Without an available advert service: straight to step 7 (SetupScene one frame after the start).
//   3. While the service is neither activated nor failed and now < abortTime: one frame at a time
//      (tested first in the same frame).
//   4. Consent: where it applies, OnAdvertIdentifierReady becomes an identifier-ready action; with
//      consent completed the stored choices are passed on, otherwise the welcome consent panel is
//      opened. Where it does not apply, OnReady is registered and the choices are passed on.
//   5. While the consent panel loads or shows: one frame at a time, without limit.
//   6. While advert requests are pending and now < abortTime: one frame at a time.
//   7. One frame, then until CanStartGame.
//   8. gameStartTime = now; SetupScene(scene).
//   9. Until GetIsGameReady; then the notification step, OnLoadComplete and the splash removed.
// An exception of steps 7 to 9 goes to the initialiser's InitialisationException and on; the
// splash stays. Shutdown stops the routine and removes every registration this manager made with
// the advert manager, which outlives restarts; the queued activation completion is guarded, since
// the advert manager offers no way to take it back.
//
// Consent panel. LoadGdpr is the one way the consent panel opens: it loads "uiscene_gdpr" as a
// GdprPanel (BasicTemplateGameManagerGdprPanel.h); one panel at a time, so a second load while one
// loads or shows does nothing but run its completion. CloseGdpr (the panel's own close, or a test)
// closes it, also one still loading. A panel that never answers holds the start-up until it is
// closed, and a shutdown during that wait leaves nothing registered.
//
// Panels loaded with the scene's assets: the busy panel "uiscene_busy" and the overlay panel
// "uiscene_overlay" with the changelog "metadata_changelog" under it (BasicTemplateGameManagerPanels.h);
// other panel scenes go through the seam LoadScenePanel.
//
// Adverts. Interstitials and banners are always blocked; a rewarded placement runs its completion on
// the next frame without an advert while rewarded videos are bypassed. The display path (busy and
// mute tokens, analytics, completion) is what a rewarded placement does otherwise.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/lang/Delegate.h"
#include "engine/lang/Event.h"
#include "engine/lang/Reflected.h"
#include "engine/math/Colour.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Routine.h"
#include "engine/runtime/RoutineHandle.h"
#include "services/adverts/AdvertEnums.h"
#include "services/analytics/AnalyticsEventData.h"
#include "template/idle/AdvertServedTypes.h"
#include "framework/core/versioning/VersionNumber.h"
#include "template/idle/BaseTemplateGameManager.h"
#include "ui/data/UiManager.h"

namespace Engine {
class SceneObject;
} // namespace Engine

namespace Kestrune {
class DataStorageNode;
class DebugManager;
namespace AssetManagement {
class AssetManager;
} // namespace AssetManagement
namespace SceneManagement {
class IScene;
} // namespace SceneManagement
} // namespace Kestrune

namespace Template {

class TemplateUiManager;

/// The live flavour's game manager (abstract; see the top of this header).
class BasicTemplateGameManager : public BaseTemplateGameManager {
    ENGINE_COMPONENT(BasicTemplateGameManager, BaseTemplateGameManager)
    static void Reflect(Engine::TypeBuilder<BasicTemplateGameManager>& builder);

public:
    using AdType = Kestrune::Utilities::Adverts::AdType;
    using ScenePtr = std::shared_ptr<Kestrune::SceneManagement::IScene>;
    using HandlePtr = std::shared_ptr<Kestrune::AssetManagement::IAssetManagerHandle>;

    /// Modes of the consent panel.
    enum class GdprMode { None = 0, Welcome = 1, Confirm = 2, Settings = 3, Information = 4, Access = 5, BasicWelcome = 6,
                          BasicConfirm = 7, CcpaSettings = 8, Tracking = 9 };
    /// The mode a consent panel opens with.
    struct GdprPanelData {
        GdprMode Mode = GdprMode::None;
    };

    static constexpr float AdvertRequestInterval = 10.0f;
    static constexpr float DebugAdvertBlockTime = 25.0f;
    static constexpr float DebugBannerBlockTime = 15.0f;
    static constexpr float DebugAdvertOfflineInterval = 30.0f;
    static constexpr float DebugAdvertOfflineTime = 5.0f;
    static inline const std::string ReminderNotificationChannel = "reminder";
    static inline const std::string ScheduledReminderNotificationsKey = "BasicTemplateGameManager_ScheduledReminderNotifications";
    static inline const std::string HasSeenInterstitialKey = "BasicTemplateGameManager_HasSeendInterstitial";
    static inline const std::string GdprAnalyticsKey = "_GDPRAnalytics";
    static inline const std::string GdprAgeKey = "_GDPRAge";
    static inline const std::string GdprAdsKey = "_GDPRAds";
    static inline const std::string GdprConfirmedKey = "_GDPR";
    static inline const std::string CcpaDoNotSellKey = "_CCPADoNotSell";
    static inline const std::string ChangelogVersionNumberKey = "BasicTemplateGameManager_ChangelogVersionNumber";
    static inline const std::string BusySceneName = "uiscene_busy";
    static inline const std::string OverlaySceneName = "uiscene_overlay";
    static inline const std::string ChangelogAssetName = "metadata_changelog";
    static inline const std::string GdprSceneName = "uiscene_gdpr";

    /// Adverts are simulated instead of asked of the advert service.
    bool showDebugAdverts = false;

    // ---- Virtual operations, in slot order ----

    /// The owner prefix of the consent keys.
    virtual std::string GameManagerKey() const = 0;
    /// The longest wait for the advert service at start-up, in seconds.
    virtual float MaximumAdvertWaitTime() const { return 5.0f; }
    /// "rvs_bypassed" is true or the segment matches "byp_rvs_seg".
    virtual bool BypassRewardedVideos() const;
    virtual bool CanStartGame() const { return true; }
    virtual bool ShowReminderNotifications() const { return false; }
    virtual bool SoundEnabled() const = 0;
    virtual void SetSoundEnabled(bool enabled) = 0;
    /// The flavour's data nodes of a kind; none here. GetMetaDataStorage<T> is the typed form.
    virtual std::optional<std::vector<Engine::Ref<Kestrune::DataStorageNode>>> GetMetaDataStorage(const Engine::Type& nodeType);
    /// Subscribed to the advert service's visibility event; empty here.
    virtual void OnAdvertVisible(bool visible);
    /// Runs SetupNotifications; subclasses call this first and then build their game.
    virtual void SetupScene(const ScenePtr& scene);
    /// Registers the reminder channel when ShowReminderNotifications.
    virtual void SetupNotifications();
    /// Called at the end of start-up; empty here.
    virtual void OnLoadComplete();
    /// Turns the advert service's availability reports into this manager's events.
    virtual void OnAdvertManagerAdvertAvailable(AdType adType, bool available);
    virtual bool GetIsGameReady() { return true; }
    virtual bool CanShowInterstitial(AdvertServedReason reason);
    virtual bool CanShowVideoReward(const std::string& placement);
    virtual bool CanShowAdvert(AdType adType);
    virtual bool IsAdvertCapped(AdType adType, const std::string& placement, Engine::Action<> onUncapped);
    /// The per-frame step: the advert request timer, simulated availability, the banner flag.
    virtual void AdvertFrameStep(float frameTime);
    virtual bool BlockGdprBanner() const { return false; }
    virtual bool AllowRequestAdvert(AdType adType);
    virtual bool InterstitialApplicable();
    virtual bool ShowVideoReward(AdvertServedReason reason, Engine::Action<> onComplete, Engine::Action<> onCancelled,
                                 Engine::Action<std::string> onFailed, const std::string& placement);
    virtual bool GdprBasicWelcome() const { return true; }

    // ---- Overrides of the base ----

    /// The initialiser's TemplateUiManager.
    Engine::Ref<Kestrune::Ui::UiManager> UiManager() const override;
    /// Shows the busy panel, then restarts.
    void RestartTemplate() override;

    // ---- Accessors ----

    Engine::Ref<Template::TemplateUiManager> TemplateUiManager() const;
    Engine::Ref<Kestrune::AssetManagement::AssetManager> AssetManager() const;
    Engine::Ref<Kestrune::DebugManager> DebugManager() const;

    template <typename T>
    std::optional<std::vector<Engine::Ref<T>>> GetMetaDataStorage() {
        std::optional<std::vector<Engine::Ref<Kestrune::DataStorageNode>>> nodes = GetMetaDataStorage(Engine::TypeOf<T>());
        if (!nodes) return std::nullopt;
        std::vector<Engine::Ref<T>> typed;
        for (const Engine::Ref<Kestrune::DataStorageNode>& node : *nodes)
            if (T* found = dynamic_cast<T*>(node.TryGet())) typed.push_back(Engine::Ref<T>(found));
        return typed;
    }

    // ---- Start-up ----

    /// Real time since application start at the SetupScene call.
    float GameStartTime() const { return gameStartTime; }
    /// Whether the start-up routine is running.
    bool WaitingForInitialise() const { return waitForInitialiseRunning; }
    /// Whether the start-up routine reached its end (the first playable frame).
    bool LoadCompleted() const { return loadCompleted; }
    /// Records the running application version as the one whose changelog has been seen.
    void SkipChangelog();
    /// The reminders of the live flavour (nothing unless ShowReminderNotifications).
    void ScheduleReminderNotifications();
    /// The names of the panel scenes loaded with the scene's assets, in order.
    const std::vector<std::string>& LoadedScenePanels() const { return loadedScenePanels; }
    /// The open panel loaded through LoadScenePanel under that name; null when none loaded or it closed.
    std::shared_ptr<Kestrune::Ui::UiManager::Panel> ScenePanel(const std::string& sceneName) const;

    // ---- Consent ----

    std::string GameManagerGdprAnalyticsKey() const { return GameManagerKey() + GdprAnalyticsKey; }
    std::string GameManagerGdprAgeKey() const { return GameManagerKey() + GdprAgeKey; }
    std::string GameManagerGdprAdsKey() const { return GameManagerKey() + GdprAdsKey; }
    std::string GameManagerGdprCompletedKey() const { return GameManagerKey() + GdprConfirmedKey; }
    std::string GameManagerCcpaDoNotSellKey() const { return GameManagerKey() + CcpaDoNotSellKey; }
    bool AcceptedGdprAnalytics() const;
    void SetAcceptedGdprAnalytics(bool value);
    bool GdprAgeConfirmed() const;
    void SetGdprAgeConfirmed(bool value);
    bool AcceptedGdprAds() const;
    void SetAcceptedGdprAds(bool value);
    bool CompletedGdpr() const;
    void SetCompletedGdpr(bool value);
    bool CcpaDoNotSell() const;
    void SetCcpaDoNotSell(bool value);
    bool AcceptedAllGdpr() const { return AcceptedGdprAnalytics() && AcceptedGdprAds(); }
    /// Hands the choices to analytics and the advert service.
    void UpdateGdpr();
    void UpdateCcpa();
    /// LoadGdpr with the mode, or BasicWelcome while the age is not confirmed.
    void ShowGdpr(GdprMode mode, Engine::Action<> onComplete);
    bool ShowGdprSettings(Engine::Action<> onComplete);
    void ShowCcpa(Engine::Action<> onComplete);
    /// Opens the consent panel (see the top of this header); `completionAction` runs once its load has finished.
    virtual void LoadGdpr(GdprMode mode, Engine::Action<> completionAction);
    /// Closes the open consent panel (or the one loading); nothing when none is open.
    virtual void CloseGdpr();
    /// A consent panel is open.
    bool ShowingGdpr() const { return gdprPanel != nullptr; }
    /// The mode the consent panel was asked to open with, while it loads or shows; none otherwise.
    std::optional<GdprMode> GdprPanelMode() const { return gdprPanelMode; }
    /// The banner step: the completion at the end of the frame (the live flavour has no banner panel).
    void LoadGdprBanner(Engine::Action<> completionAction);
    bool GdprBannerDisabled() const { return gdprBannerDisabled; }
    /// Identifier-ready action: limited ad tracking withdraws the advert consent.
    void OnAdvertIdentifierReady();

    // ---- Adverts ----

    bool IsAdvertBlocked(AdType adType);
    bool HasAdvert(AdType adType);
    void RequestAdverts();
    void RequestAdvert(AdType adType);
    /// One delayed request at a time; others are dropped while one is pending.
    void RequestAdvert(AdType adType, float delay);
    bool DisplayAdvert(AdType adType, AdvertServedReason reason, Engine::Action<> completeAction, Engine::Action<> cancelledAction,
                       Engine::Action<std::string> failedAction, const std::string& placement);
    bool ShowInterstitial(AdvertServedReason reason, Engine::Action<> onComplete, Engine::Action<std::string> onFailed);
    void ResetAdvertShownTime();
    void RegisterVideoRewardButton(const std::string& placement);
    bool BannerVisible();
    void SetBannerVisible(bool visible);
    float BannerHeight() const;
    float AdvertShownTime() const { return advertShownTime; }
    void SetAdvertShownTime(float value) { advertShownTime = value; }
    bool HasSeenInterstitial() const;
    void SetHasSeenInterstitial(bool value);
    /// The analytics manager's LogGameEvent.
    void LogAnalytics(const std::string& eventName, Kestrune::Analytics::EventDataPointer eventData);
    /// Whether a delayed advert request is pending.
    bool AdvertRequestPending() const { return requestAdvertDelayedRoutine.has_value(); }

    Engine::Event<AdType, bool>& AdvertAvailabilityHasChanged() { return advertAvailabilityHasChanged; }
    Engine::Event<bool>& VideoRewardAvailabilityHasChanged() { return videoRewardAvailabilityHasChanged; }
    Engine::Event<bool>& BannerAvailabilityHasChanged() { return bannerAvailabilityHasChanged; }
    Engine::Event<bool>& BannerVisibilityHasChanged() { return bannerVisibilityHasChanged; }

    // ---- busy, mute, overlay and changelog (BasicTemplateGameManagerPanels.cpp) ----

    /// A busy token: the overlay stays up until the last one is disposed (also at its destruction).
    class BusyBlocker {
    public:
        explicit BusyBlocker(Engine::Ref<BasicTemplateGameManager> manager) : Manager(std::move(manager)) {}
        BusyBlocker(const BusyBlocker&) = delete;
        BusyBlocker& operator=(const BusyBlocker&) = delete;
        ~BusyBlocker();
        /// The manager's UnsetBusy(this); a second call only re-applies the hidden state.
        void Dispose();
        Engine::Ref<BasicTemplateGameManager> Manager;

    private:
        bool disposed = false;
    };
    /// A mute token: the sound stays off until the last one is disposed (also at its destruction).
    class SoundMute {
    public:
        explicit SoundMute(Engine::Ref<BasicTemplateGameManager> manager) : Manager(std::move(manager)) {}
        SoundMute(const SoundMute&) = delete;
        SoundMute& operator=(const SoundMute&) = delete;
        ~SoundMute();
        /// The manager's Unmute(this); a second call only re-applies the unmuted state.
        void Dispose();
        Engine::Ref<BasicTemplateGameManager> Manager;

    private:
        bool disposed = false;
    };
    class BusyPanel;
    class OverlayPanel;

    static inline const std::string ChangelogTitleKey = "loc_changelog_title";
    static inline const std::string ChangelogButtonKey = "loc_changelog_button";

    /// Shows the busy overlay (solid when asked, with the message when given) until the token goes.
    std::shared_ptr<BusyBlocker> SetBusy(bool solid, const std::string& message = {});
    void UnsetBusy(const BusyBlocker* token);
    bool Busy() const { return !busyBlockerSet.empty(); }
    /// The listener's volume is 0 until the token goes.
    std::shared_ptr<SoundMute> MuteSound();
    void Unmute(const SoundMute* token);
    bool SoundMuted() const { return !soundMuteSet.empty(); }
    float SoundVolume() const { return soundVolume; }
    /// Kept, and applied at once unless muted.
    void SetSoundVolume(float volume);
    /// A message without completion; nothing without the overlay panel.
    void ShowMessage(const std::string& title, const std::string& body, const std::string& button);
    void DebugShowTestMessage(bool);
    void DebugHideTestMessage(bool);
    void DebugShowChangelog(bool);
    void SetBannerBackgroundVisible(bool visible);
    void SetBannerBackgroundColour(const Engine::Colour& colour);
    void ResetBannerBackgroundColour();
    /// The version whose changelog was seen last (version 0 when none or unreadable).
    Kestrune::VersionNumber ChangelogVersionNumber() const;
    void SetChangelogVersionNumber(const Kestrune::VersionNumber& version);
    /// Shows the entries after the stored version up to the running one; the version is stored
    /// when the player closes the message (at once when there is nothing to show). Without the
    /// overlay panel nothing is shown, nothing stored and `onComplete` runs at once.
    void ShowChangelog(Engine::Action<> onComplete);
    bool ChangelogAvailable() const;
    /// The panels once loaded; null before that (or when a load failed).
    std::shared_ptr<BusyPanel> LoadedBusyPanel() const { return busyPanel; }
    std::shared_ptr<OverlayPanel> LoadedOverlayPanel() const { return overlayPanel; }
    // ---- consent panel ----

    class GdprPanel;
    /// The open consent panel; null while none is open (also while one still loads).
    std::shared_ptr<GdprPanel> OpenGdprPanel() const { return gdprPanel; }
    /// The address the data requests go to: the runtime configuration's supportEmail.
    std::string PrivacyContactAddress() const;
    // ---- end of consent panel ----

protected:
    BasicTemplateGameManager();

    void OnInitialise() override;
    void OnActivate(bool firstActivation) override;
    void OnDeactivate() override;
    void OnShutdown() override;
    /// LoadBusy, then LoadOverlay; subclasses add their loads after this.
    void OnLoadSceneAssets(const HandlePtr& parentHandle) override;
    /// Activates the advert service and starts WaitForInitialise.
    void OnAssetLoadingComplete(const ScenePtr& scene) override;
    void OnPause(bool paused) override;
    /// The engine's per-frame call: AdvertFrameStep with the unscaled frame time.
    void FrameStep() override;

    void LoadBusy(const HandlePtr& parentHandle);
    void LoadOverlay(const HandlePtr& parentHandle);
    /// Loads a panel scene through the UI manager's Load under the parent handle (not persisted,
    /// enabled); `loaded` is its finalise action, run once the load has finished, also after a failure.
    /// The panel is kept by name (ScenePanel); the panel classes come with the template panels.
    virtual void LoadScenePanel(const std::string& sceneName, const HandlePtr& parentHandle, Engine::Action<> loaded);
    /// Takes what is held while an advert is on screen: a busy token (overlay up) and a mute token
    /// (sound off), released by resetting the result.
    virtual std::shared_ptr<void> TakeAdvertDisplayTokens(bool busy, bool mute);
    /// The real time since application start, in seconds (unscaled).
    virtual float Now() const;
    /// Whether the simulated-advert keys are pressed this frame (A: force availability; Escape: cancel).
    virtual bool DebugOverrideKeyPressed() const;
    virtual bool DebugCancelKeyHeld() const;

    Engine::Routine WaitForInitialise(ScenePtr scene);

private:
    void OnAdvertManagerActivated();
    void OnReady();
    void OnVideoRewardAvailabilityChange(bool available);
    void RemoveAdvertManagerRegistrations();
    Engine::Routine RequestAdvertDelayed(AdType adType, float delay);
    Engine::Routine DebugAdvertRoutine(AdType adType, std::string placement, Engine::Action<bool> finished);
    Engine::Routine NextFrameAction(Engine::Action<> action);
    Engine::Routine EndOfFrameAction(Engine::Action<> action);
    /// Hands a start-up failure to the initialiser and throws it on.
    [[noreturn]] void StartupFailed(const std::exception_ptr& exception);

    float gameStartTime = 0.0f;
    float advertRequestTimer = 0.0f;
    std::optional<std::map<AdType, float>> debugAdvertShownTimeMap;
    std::optional<std::set<AdType>> debugAdvertReadySet;
    std::optional<std::set<AdType>> debugAdvertRequestedSet;
    float debugAdvertOverrideTimer = 0.0f;
    float debugBannerRequestTime = 0.0f;
    std::optional<Engine::RoutineHandle> debugAdvertRoutine;
    /// The simulated advert ended within its start (cancelled at once).
    bool debugAdvertRoutineEnded = false;
    std::map<std::string, double> videoRewardButtonMap;
    std::set<std::string> videoRewardAvailableSet;
    Engine::Event<AdType, bool> advertAvailabilityHasChanged;
    Engine::Event<bool> videoRewardAvailabilityHasChanged;
    Engine::Event<bool> bannerAvailabilityHasChanged;
    Engine::Event<bool> bannerVisibilityHasChanged;
    float advertShownTime = 0.0f;
    bool bannerHidden = false;
    bool previousBannerVisible = false;
    std::optional<Engine::RoutineHandle> requestAdvertDelayedRoutine;
    std::optional<GdprMode> gdprPanelMode;
    bool gdprBannerDisabled = false;

    // Start-up routine state.
    std::optional<Engine::RoutineHandle> waitForInitialiseRoutine;
    bool waitForInitialiseRunning = false;
    bool loadCompleted = false;
    float abortTime = 0.0f;
    bool loadingGdpr = false;
    /// Set by OnShutdown: the queued activation completion does nothing after it.
    bool shutDown = false;
    /// The advert manager the registrations below were made with.
    Engine::Ref<TemplateAdvertManager> registeredAdvertManager;
    bool identifierReadyRegistered = false;
    bool onReadyRegistered = false;
    bool visibilitySubscribed = false;
    bool availabilitySubscribed = false;
    std::vector<std::string> loadedScenePanels;
    std::map<std::string, std::weak_ptr<Kestrune::Ui::UiManager::Panel>> scenePanelMap;
    /// The draw of the 96-hour reminder's text (a small linear congruential generator).
    std::uint32_t reminderDraw = 20240101u;

    // ---- busy, mute, overlay and changelog (BasicTemplateGameManagerPanels.cpp) ----

    void OnBusyPanelLoaded(const std::shared_ptr<BusyPanel>& panel);
    void OnOverlayPanelLoaded(const std::shared_ptr<OverlayPanel>& panel);
    /// Hands the changelog to the overlay once both have arrived.
    void PassChangelog();
    /// Drops the panels and the changelog object; the tokens stay with their holders.
    void ReleasePanels();
    void ApplyVolume();

    std::shared_ptr<BusyPanel> busyPanel;
    std::set<const BusyBlocker*> busyBlockerSet;
    std::set<const SoundMute*> soundMuteSet;
    float soundVolume = 1.0f;
    std::shared_ptr<OverlayPanel> overlayPanel;
    /// Whether a solid token was taken since the overlay showed, and the last message given (so a
    /// panel that arrives after them shows them).
    bool busySolid = false;
    std::string busyMessage;
    Engine::Ref<Engine::SceneObject> changelogObject;
    // ---- consent panel ----
    void OnGdprPanelLoaded(const std::shared_ptr<GdprPanel>& panel, GdprMode mode);
    /// The panel's shutdown: forgets it when it is the open one.
    void ForgetGdprPanel(const GdprPanel* panel);
    /// The panel's close from the next frame on (see BasicTemplateGameManagerGdprPanel.h).
    void StartGdprClose(const std::shared_ptr<GdprPanel>& panel, Engine::Action<> closeAction);
    Engine::Routine GdprCloseRoutine(std::weak_ptr<GdprPanel> panel, Engine::Action<> closeAction);
    Engine::Routine GdprPanelFailedRoutine(std::shared_ptr<GdprPanel> panel);
    std::shared_ptr<GdprPanel> gdprPanel;
    bool gdprPanelLoading = false;
    /// CloseGdpr came while the panel still loaded: it closes on arrival.
    bool gdprCloseRequested = false;
    // ---- end of consent panel ----
};

} // namespace Template
