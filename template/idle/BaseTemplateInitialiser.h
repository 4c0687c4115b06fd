#pragma once
// The template's scene initialiser: the hub through which template, service and game code find the
// template's managers, its configuration and the facts about the player (first session, first launch
// time, player id, segment, local day). Its start routine, frame by frame:
//   1. loads the runtime configuration (and with it the deep-link scheme), then Configure();
//   2. instantiates the logo splash the configuration names;
//   3. first session: "BaseTemplateInitialiser_Launched" is absent from the preference store; it is
//      then stored (integer 1), and on a first session the application version under
//      "BaseTemplateInitialiser_FirstSessionVersion" (both directly in the store, outside the save);
//   4. first start routine of the process only: the formatting culture is taken from the locale
//      (for display texts; the process's locale is never changed), the analytics SDK is initialised
//      with event submission off and, on a first session, the routine waits for the SDK's remote
//      configuration, checking in each frame from the current one, for at most 4 seconds of
//      unscaled time;
//   5. in the same frame the framework's start: OnInitialise acquires the managers in the fixed order
//      below, every manager is activated, then OnActivate shows the version text on the splash.
// A restart (the scene "Restart", then the first scene again) runs 1 to 3 and 5 only.
//
// OnInitialise: the scene initialiser's managers, TemplateSaveGameManager, FirstLaunchTime fixed,
// deep links, then CacheManager, TemplateDataManager, TemplateUiManager, TemplateAnalyticsManager,
// GameExperimentManager, SocialManager, ScreenCaptureManager, KeyboardManager, UiRenderTextureManager,
// TemplateAdvertManager, UiSoundManager; the install referrer; the experiment variables; the data
// manager handed to the UI manager; TemplatePiggyBankManager when the template data holds a piggy bank.
//
// Per process, not per initialiser: the install referrer is started once; the platform's deep-link
// event reaches the current initialiser only (each unsubscribes at its shutdown); the address the
// application was started with is registered by the first initialiser only, so after a restart
// listeners replay only the links that arrived since. Deep links are outside input: bounded, parsed
// without throwing, checked against the scheme; each listener is called on its own, and one that
// throws neither stops the others nor reaches the sender.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/lang/Delegate.h"
#include "engine/lang/Reflected.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Routine.h"
#include "framework/services/datastorage/MetaDataStorage.h"
#include "framework/services/initialisation/SceneInitialiser.h"
#include "template/idle/DeepLinkUri.h"

namespace Kestrune {
class CacheManager;
class CultureInfo;
class KeyboardManager;
class ScreenCaptureManager;
} // namespace Kestrune

namespace Kestrune::Ui {
class UiRenderTextureManager;
class UiSoundManager;
} // namespace Kestrune::Ui

namespace Template {

class BaseTemplateExperimentManager;
class BaseTemplateGameManager;
class GameExperimentManager;
class LogoSplash;
class RuntimeConfiguration;
class SocialManager;
class TemplateAdvertManager;
class TemplateAnalyticsManager;
class TemplateDataManager;
class TemplatePiggyBankManager;
class TemplateSaveGameManager;
class TemplateUiManager;

/// The template's scene initialiser (see the top of this header).
class BaseTemplateInitialiser : public Kestrune::SceneInitialiser {
    ENGINE_COMPONENT(BaseTemplateInitialiser, Kestrune::SceneInitialiser)
    static void Reflect(Engine::TypeBuilder<BaseTemplateInitialiser>& builder);

public:
    using DeepLinkAction = Engine::Action<const DeepLinkUri&, bool>;

    static inline const std::string LaunchedKey = "BaseTemplateInitialiser_Launched";
    static inline const std::string FirstSessionVersionKey = "BaseTemplateInitialiser_FirstSessionVersion";
    static inline const std::string FirstLaunchTimeKey = "BaseTemplateInitialiser_FirstLaunchTime";
    static inline const std::string PlayerIdKey = "BaseTemplateInitialiser_PlayerID";
    static inline const std::string DebugOffsetDaysKey = "BaseTemplateInitialiser_DebugOffsetDays";
    /// The scene that restarts the game.
    static inline const std::string RestartSceneName = "Restart";
    /// The longest wait for the remote configuration on a first session, in unscaled seconds.
    static constexpr float RemoteConfigurationTimeout = 4.0f;
    /// The segment when no segment's requirements hold.
    static inline const std::string DefaultSegment = "default";

    BaseTemplateInitialiser();
    ~BaseTemplateInitialiser() override;

    /// The template's data (segments, tiers, piggy bank): a MetaDataStorageTemplate; may be empty.
    Engine::Ref<Kestrune::MetaDataStorage> templateMetaData;

    // ---- The acquired managers, set once by OnInitialise ----
    Engine::Ref<Template::TemplateSaveGameManager> TemplateSaveGameManager() const { return templateSaveGameManager_; }
    Engine::Ref<Kestrune::CacheManager> CacheManager() const { return cacheManager_; }
    Engine::Ref<TemplateDataManager> DataManager() const { return dataManager_; }
    Engine::Ref<TemplateUiManager> UiManager() const { return uiManager_; }
    Engine::Ref<TemplateAnalyticsManager> AnalyticsManager() const { return analyticsManager_; }
    Engine::Ref<Template::GameExperimentManager> GameExperimentManager() const { return gameExperimentManager_; }
    Engine::Ref<Template::SocialManager> SocialManager() const { return socialManager_; }
    Engine::Ref<Kestrune::ScreenCaptureManager> ScreenCaptureManager() const { return screenCaptureManager_; }
    Engine::Ref<Kestrune::KeyboardManager> KeyboardManager() const { return keyboardManager_; }
    Engine::Ref<Kestrune::Ui::UiRenderTextureManager> RenderTextureManager() const { return renderTextureManager_; }
    Engine::Ref<TemplateAdvertManager> AdvertManager() const { return advertManager_; }
    /// Shows the tracking request screen from the resource folder "Tracking", which runs `onComplete`
    /// when it is done; false when it could not be shown.
    static bool ShowTrackingRequest(const Engine::Ref<TemplateAdvertManager>& adverts, const Engine::Action<>& onComplete);
    Engine::Ref<Kestrune::Ui::UiSoundManager> UiSoundManager() const { return uiSoundManager_; }
    /// Empty unless the template data holds a piggy bank.
    Engine::Ref<TemplatePiggyBankManager> PiggyBankManager() const { return piggyBankManager_; }
    /// The template save game seen as the framework's save game: every template and game key goes through it.
    Engine::Ref<Kestrune::SaveGameManager> SaveGameManager() const override;

    /// The flavour's game manager; empty here and until the flavour has acquired it.
    virtual Engine::Ref<BaseTemplateGameManager> BaseGameManager() const;
    /// The flavour's experiment manager; empty here (no experiment variables are made).
    virtual Engine::Ref<BaseTemplateExperimentManager> BaseExperimentManager() const;

    /// The runtime configuration asset; empty until the start routine has loaded it.
    Engine::Ref<Template::RuntimeConfiguration> RuntimeConfiguration() const { return runtimeConfiguration_; }
    /// Whether this run is the application's first: set by the start routine, false before it.
    bool FirstSession() const { return firstSession_; }
    /// The runtime configuration's deepLinkIdentifier; empty without a configuration.
    std::string DeepLinkIdentifier() const;
    /// The scheme (lower case) a deep link must have to be kept; empty refuses every link.
    const std::string& DeepLinkScheme() const { return deepLinkScheme_; }

    /// Seconds from 1970-01-01 00:00 to the first launch, both on the local wall clock; the first
    /// read (with now as default) is written back, so the first run fixes it.
    double FirstLaunchTime() const;
    void SetFirstLaunchTime(double value);
    /// Seconds from 1970-01-01 00:00 to today's local midnight, plus DebugOffsetDays days.
    double LocalDayEpochSeconds() const;
    /// Days added to the local-day clock (debug menu); 0 by default.
    std::int32_t DebugOffsetDays() const;
    void SetDebugOffsetDays(std::int32_t days);
    /// The player's segment: the id of the first segment of the template data whose requirements
    /// hold for the region's tier, the day number and the rewarded-video history; "default" for none.
    virtual std::string Segment() const;
    /// "v" + version + build-number suffix.
    virtual std::string VersionText() const;
    /// The player id: the device id stored on the first read. An empty device id is not stored, so
    /// a later read with a known id fixes it.
    std::string PlayerId() const;
    /// The device's secure-settings id ("android_id").
    virtual std::string DeviceId() const;
    /// The address the current activity was started with; "" for none or when it cannot be read.
    std::string IntentData() const;
    /// Whether the application is installed (the package manager knows it). The other two arguments
    /// are not used.
    bool ApplicationInstalled(const std::string& applicationIdentifier, const std::string& deepLinkIdentifier,
                              const std::string& schemePrefix) const;
    /// The collapsed root path of the debug menu; none here.
    virtual std::optional<std::string> DebugManagerCollapseRootPath() const { return std::nullopt; }

    /// Parses the address; when it is one and its scheme is DeepLinkScheme() (any case), keeps it and
    /// calls each listener with it and FirstSession(). Anything else is dropped with a warning that
    /// does not repeat the address. Never throws.
    virtual void RegisterDeepLink(const std::string& url);
    /// RegisterDeepLink for a non-empty address.
    virtual void RegisterDeviceDeepLink(const std::string& url);
    /// Calls `action` with every deep link kept so far, in order, then subscribes it.
    void RegisterDeepLinkAction(const DeepLinkAction& action);
    /// Unsubscribes `action` (the last equal subscription).
    void UnregisterDeepLinkAction(const DeepLinkAction& action);
    /// The deep links kept since OnInitialise, in order.
    const std::vector<DeepLinkUri>& DeepLinks() const { return deepLinkList_; }

    /// The splash shown during start-up; empty after UnloadLogoSplash.
    Engine::Ref<Template::LogoSplash> LogoSplash() const { return logoSplash_; }
    /// Destroys the splash and releases what nothing references any more.
    void UnloadLogoSplash();
    /// Stores and flushes the save game, then loads the scene "Restart".
    void Restart();
    /// Debug switch: assigning any value restarts.
    template <typename T>
    void SetDebugRestart(const T&) { Restart(); }

    /// The body of the crash-report e-mail for a failed start: the save game's diagnostic export of
    /// the failure and the marker.
    virtual std::string CrashReportBody(const std::exception_ptr& exception, const std::string& marker) const;
    /// "Crash report for " + product + " on " + platform + " (" + version text of the template + ")".
    std::string CrashReportSubject() const;

    /// The formatting culture taken at the process's first start; null before it. Display texts only.
    static std::shared_ptr<const Kestrune::CultureInfo> FormattingCulture() { return formattingCulture; }
    /// Whether the next start routine is the process's first.
    static bool FirstStart() { return firstStart; }
    /// Test: the process starts again (no referrer started, no start-up address registered); with
    /// `firstStart` false the next start routine is not the process's first (no SDK set-up, no wait).
    static void ResetProcessForTesting(bool firstStart = true);

protected:
    /// Start routine steps 1 to 4, then the framework's start (see the top of this header).
    Engine::Routine Start() override;
    /// The scene initialiser's managers, the template's save game, then the rest in the fixed order.
    void OnInitialise() override;
    /// The framework's activation, then the splash shows the version text.
    void OnActivate() override;
    /// Leaves the platform's deep-link event, then the framework's shutdown.
    void OnShutdown() override;
    /// The tracking step, then the framework's prepare step, from a routine started here.
    void PrepareLoadAssets(Engine::Action<bool> completion) override;
    /// Offers the crash-report e-mail through the splash's boot-error box.
    void OnInitialisationException(const std::exception_ptr& exception, const std::string& marker) override;

    /// Called by the start routine after the configuration has loaded. Empty here.
    virtual void Configure() {}
    /// The local wall clock in seconds since 1970-01-01 00:00 (local).
    virtual double LocalWallClockSeconds() const;

    /// The scene initialiser's managers and the template's save game: the first two steps of
    /// OnInitialise, for initialisers that acquire the rest themselves.
    void AcquireTemplateSaveGame();
    /// Keeps the runtime configuration and takes its deep-link scheme when that is valid.
    void SetRuntimeConfiguration(Engine::Ref<Template::RuntimeConfiguration> configuration);
    /// Sets the scheme deep links must have.
    void SetDeepLinkScheme(std::string scheme) { deepLinkScheme_ = std::move(scheme); }

    /// The tier of the first tier node of the template data for the region; "" when none matches.
    virtual std::string SegmentTier(const std::string& region) const;
    /// The id of the first segment node of the template data, in stored order, whose requirements
    /// hold; none when none holds.
    virtual std::optional<std::string> MatchSegment(const std::string& tier, std::int32_t day,
                                                    const std::map<std::int32_t, std::int32_t>& advertCountMap,
                                                    std::int32_t secondsSinceAdvert) const;
    /// Whether the template data holds a piggy bank node.
    virtual bool TemplateMetaDataHoldsPiggyBank() const;

private:
    Engine::Routine WaitForRemoteConfiguration();
    Engine::Routine WaitForSubsytems(Engine::Action<bool> completion);
    void InitialiseTracking(const Engine::Action<>& onComplete);
    void InitialiseInstallReferrer();
    void LoadLogoSplash();
    void DetectFirstSession();
    void OnPlatformDeepLink(const std::string& url);
    void CallDeepLinkListener(const DeepLinkAction& action, const DeepLinkUri& uri, bool firstSession);

    static inline bool firstStart = true;
    static inline bool installReferrerStarted = false;
    static inline bool startAddressRegistered = false;
    static inline std::shared_ptr<const Kestrune::CultureInfo> formattingCulture;
    /// The initialiser the platform's deep links and the install referrer's answer reach.
    static inline Engine::Ref<BaseTemplateInitialiser> current;

    Engine::Ref<Template::TemplateSaveGameManager> templateSaveGameManager_;
    Engine::Ref<Kestrune::CacheManager> cacheManager_;
    Engine::Ref<TemplateDataManager> dataManager_;
    Engine::Ref<TemplateUiManager> uiManager_;
    Engine::Ref<TemplateAnalyticsManager> analyticsManager_;
    Engine::Ref<Template::GameExperimentManager> gameExperimentManager_;
    Engine::Ref<Template::SocialManager> socialManager_;
    Engine::Ref<Kestrune::ScreenCaptureManager> screenCaptureManager_;
    Engine::Ref<Kestrune::KeyboardManager> keyboardManager_;
    Engine::Ref<Kestrune::Ui::UiRenderTextureManager> renderTextureManager_;
    Engine::Ref<TemplateAdvertManager> advertManager_;
    Engine::Ref<Kestrune::Ui::UiSoundManager> uiSoundManager_;
    Engine::Ref<TemplatePiggyBankManager> piggyBankManager_;
    Engine::Ref<Template::RuntimeConfiguration> runtimeConfiguration_;
    Engine::Ref<Template::LogoSplash> logoSplash_;
    bool firstSession_ = false;
    bool subscribedToPlatformDeepLinks_ = false;
    std::string deepLinkScheme_;
    std::vector<DeepLinkUri> deepLinkList_;
    std::vector<DeepLinkAction> deepLinkListeners_;
    Engine::Action<const std::string&> platformDeepLinkHandler_;
};

} // namespace Template
