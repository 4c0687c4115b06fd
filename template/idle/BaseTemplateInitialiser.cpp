/*
 * Takes a scene from its first routine to running managers, and handles deep links, session facts
 * and start-up failures on the way. Start sets the configuration, shows the splash and detects a
 * first session before it yields to the base routine; OnInitialise then acquires the managers,
 * with the saved game first because later steps read it. Process-wide state such as firstStart,
 * startAddressRegistered, installReferrerStarted and current outlives a scene reload, so a
 * restarted scene skips the work that is done once per process. Deep links are accepted only after
 * the configuration has supplied a scheme, and accepted links are kept so that late listeners
 * receive them too. Asset loading waits until the tracking step has reported completion.
 */
#include "template/idle/BaseTemplateInitialiser.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>

#include "engine/lang/DateTime.h"
#include "engine/lang/Exception.h"
#include "engine/log/Logger.h"
#include "engine/object/SceneObject.h"
#include "engine/platform/AnalyticsSdk.h"
#include "engine/platform/AndroidBridge.h"
#include "engine/platform/DeepLinkActivation.h"
#include "engine/platform/RemoteConfiguration.h"
#include "engine/platform/SecureSettings.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/Time.h"
#include "engine/scene/SceneObjectTemplate.h"
#include "framework/core/scenemanagement/SceneManager.h"
#include "framework/services/application/ApplicationHelper.h"
#include "framework/services/application/ApplicationInfo.h"
#include "framework/services/cache/CacheManager.h"
#include "framework/services/datastorage/MetaDataStorage.h"
#include "framework/services/input/KeyboardManager.h"
#include "framework/services/locale/Locale.h"
#include "framework/services/plugins/InstallReferrer.h"
#include "framework/services/screencapture/ScreenCaptureManager.h"
#include "framework/services/sharing/EmailHelper.h"
#include "services/adverts/TemplateAdvertManager.h"
#include "services/adverts/TrackingRequest.h"
#include "services/analytics/TemplateAnalyticsManager.h"
#include "services/configuration/RuntimeConfiguration.h"
#include "services/experiments/BaseTemplateExperimentManager.h"
#include "services/experiments/GameExperimentManager.h"
#include "services/social/SocialManager.h"
#include "template/idle/BaseTemplateGameManager.h"
#include "template/idle/LogoSplash.h"
#include "template/idle/TemplatePiggyBankManager.h"
#include "template/idle/TemplateSaveGameManager.h"
#include "template/idle/economy/MetaDataStorageIdlePiggyBank.h"
#include "template/idle/data/MetaDataStorageTemplateSegment.h"
#include "template/idle/data/MetaDataStorageTemplateSegmentTier.h"
#include "template/idle/data/TemplateDataManager.h"
#include "template/idle/ui/TemplateUiManager.h"
#include "ui/data/UiRenderTextureManager.h"
#include "ui/data/UiSoundManager.h"

namespace Template {

namespace {

constexpr const char* kLogCategory = "Template.BaseTemplateInitialiser";
constexpr double kSecondsPerDay = 86400.0;

void LogWarning(const std::string& message, const Engine::Reflected* context) {
    Engine::Logger::Default().Log(Engine::LogType::Warning, kLogCategory, message, context);
}

} // namespace

BaseTemplateInitialiser::BaseTemplateInitialiser() = default;
BaseTemplateInitialiser::~BaseTemplateInitialiser() = default;

Engine::Ref<Kestrune::SaveGameManager> BaseTemplateInitialiser::SaveGameManager() const { return templateSaveGameManager_; }

// The base class has no game manager to offer. Callers must be ready for an empty reference, and
// the same holds for BaseExperimentManager below, which OnInitialise tests before use.
Engine::Ref<BaseTemplateGameManager> BaseTemplateInitialiser::BaseGameManager() const { return {}; }

Engine::Ref<BaseTemplateExperimentManager> BaseTemplateInitialiser::BaseExperimentManager() const { return {}; }

// Puts back the state that is shared across the process. Values kept in the preference store, such
// as LaunchedKey, are untouched, so a launch that was already recorded still counts as one
// afterwards.
void BaseTemplateInitialiser::ResetProcessForTesting(bool firstStartOfProcess) {
    firstStart = firstStartOfProcess;
    installReferrerStarted = false;
    startAddressRegistered = false;
    formattingCulture = nullptr;
    current = {};
}

// ---- Start routine ----

Engine::Routine BaseTemplateInitialiser::Start() {
    // Each marker is set before the step it names, so while a step runs the marker points at it.
    // An empty marker replaces the last one before the base routine takes over.
    SetInitialisationMarker("RuntimeConfiguration");
    // The configuration comes first: LoadLogoSplash reads the splash name from it, and the
    // deep-link scheme taken from it decides which links are kept later.
    SetRuntimeConfiguration(RuntimeConfiguration::GetInstance());
    Configure();
    SetInitialisationMarker("LogoSplash");
    LoadLogoSplash();
    SetInitialisationMarker("FirstSession");
    DetectFirstSession();
    if (firstStart) {
        // Cleared before the work below, so a restart in the same process does not create the SDK
        // object or wait for the remote configuration a second time.
        firstStart = false;
        formattingCulture = Kestrune::Locale::CultureInfo();
        const Engine::Ref<Engine::SceneObject> sdkObject = Engine::SceneObject::Create("AnalyticsSdk");
        // Restart loads a scene, and this object has to survive that because the block that
        // creates it does not run again.
        Engine::Object::DontDestroyOnLoad(sdkObject);
        Engine::AnalyticsSdk::Initialize(false);
        Engine::AnalyticsSdk::SetEnabledEventSubmission(false);
        // Only the first start of a first session pays for this wait; later launches go straight
        // on to the base routine.
        if (firstSession_) co_yield WaitForRemoteConfiguration();
    }
    SetInitialisationMarker({});
    co_yield Kestrune::Initialiser::Start();
}

// Waits frame by frame until the remote configuration reports an update or
// RemoteConfigurationTimeout has passed. Either way the routine simply ends, so start-up continues
// without an update when none arrives.
Engine::Routine BaseTemplateInitialiser::WaitForRemoteConfiguration() {
    // Shared with the handler, which may outlive this routine if the object is destroyed meanwhile.
    const auto arrived = std::make_shared<bool>(false);
    const Engine::Action<> handler([arrived] { *arrived = true; });
    Engine::RemoteConfiguration::Updated().Add(handler);
    float waited = 0.0f;
    // The destructor runs when the routine finishes and also when its frame is destroyed while
    // suspended, so the subscription is removed on both paths.
    struct Unsubscribe {
        Engine::Action<> handler;
        ~Unsubscribe() { Engine::RemoteConfiguration::Updated().Remove(handler); }
    } const unsubscribe{handler};
    while (!*arrived && waited < RemoteConfigurationTimeout) {
        // Unscaled time keeps the timeout running when the game's time scale is slowed or set to
        // zero.
        waited += Engine::Time::unscaledDeltaTime();
        co_yield nullptr;
    }
}

void BaseTemplateInitialiser::LoadLogoSplash() {
    // Having no configuration or no splash name is a normal case and passes without a warning.
    if (!runtimeConfiguration_ || runtimeConfiguration_->logoSplashArchetype.empty()) return;
    // The splash only covers the screen: a splash that does not load must not stop the start-up.
    try {
        const Engine::Ref<Engine::SceneObjectTemplate> archetype =
            Engine::Resources::Load<Engine::SceneObjectTemplate>(runtimeConfiguration_->logoSplashArchetype);
        if (!archetype) {
            LogWarning("The logo splash " + runtimeConfiguration_->logoSplashArchetype + " is not a resource", this);
            return;
        }
        const Engine::Ref<Engine::SceneObject> splash = Engine::Resources::Instantiate(archetype);
        // logoSplash_ can remain empty after this method, which is why OnActivate,
        // UnloadLogoSplash and OnInitialisationException each test it first.
        logoSplash_ = splash ? splash->GetComponent<Template::LogoSplash>() : Engine::Ref<Template::LogoSplash>();
    } catch (const std::exception& e) {
        LogWarning("The logo splash " + runtimeConfiguration_->logoSplashArchetype + " did not load: " + e.what(), this);
    }
}

// The key is read before it is written; in the opposite order no session would ever count as the
// first. Because the key is set here, a restart within the first session is no longer reported as
// first. FirstSessionVersionKey is written only in the first session, so later updates of the game
// do not overwrite it here.
void BaseTemplateInitialiser::DetectFirstSession() {
    Engine::PreferenceStore& store = Engine::PreferenceStore::Instance();
    firstSession_ = !store.HasKey(LaunchedKey);
    store.SetInt(LaunchedKey, 1);
    if (firstSession_) store.SetString(FirstSessionVersionKey, Kestrune::ApplicationHelper::BundleVersion());
}

// ---- Manager set-up ----

void BaseTemplateInitialiser::AcquireTemplateSaveGame() {
    SceneInitialiser::OnInitialise();
    templateSaveGameManager_ = AcquireManager<Template::TemplateSaveGameManager>();
}

// Order matters throughout: the save manager must exist before the first launch time is read,
// current must be set before callbacks can look it up, and the data and sound managers must be
// acquired before they are handed to the UI manager.
void BaseTemplateInitialiser::OnInitialise() {
    AcquireTemplateSaveGame();
    // Looks like a no-op but fixes the value: on the first run the getter falls back to the
    // present time and this call stores it. On later runs it writes the stored time back
    // unchanged.
    SetFirstLaunchTime(FirstLaunchTime());

    current = Engine::Ref<BaseTemplateInitialiser>(this);
    // Links from an earlier initialisation are forgotten, so a listener that registers from now on
    // is replayed only what arrives after this point.
    deepLinkList_.clear();
    // The address the activity was started with is the same after a restart: only the process's
    // first initialiser registers it, so a restart replays only links that arrived since.
    if (!startAddressRegistered) {
        startAddressRegistered = true;
        RegisterDeviceDeepLink(IntentData());
    }
    // The flag keeps a repeated initialisation from subscribing twice. The handler is kept in a
    // member because OnShutdown must pass the same one to Remove.
    if (!subscribedToPlatformDeepLinks_) {
        platformDeepLinkHandler_ = Engine::Action<const std::string&>(this, &BaseTemplateInitialiser::OnPlatformDeepLink);
        Engine::DeepLinkActivation::Activated().Add(platformDeepLinkHandler_);
        subscribedToPlatformDeepLinks_ = true;
    }

    cacheManager_ = AcquireManager<Kestrune::CacheManager>();
    dataManager_ = AcquireManager<TemplateDataManager>();
    uiManager_ = AcquireManager<TemplateUiManager>();
    analyticsManager_ = AcquireManager<TemplateAnalyticsManager>();
    gameExperimentManager_ = AcquireManager<Template::GameExperimentManager>();
    socialManager_ = AcquireManager<Template::SocialManager>();
    screenCaptureManager_ = AcquireManager<Kestrune::ScreenCaptureManager>();
    keyboardManager_ = AcquireManager<Kestrune::KeyboardManager>();
    renderTextureManager_ = AcquireManager<Kestrune::Ui::UiRenderTextureManager>();
    advertManager_ = AcquireManager<TemplateAdvertManager>();
    uiSoundManager_ = AcquireManager<Kestrune::Ui::UiSoundManager>();

    // Comes after the analytics manager is acquired, since the answer is logged through the
    // analytics of the current initialiser.
    InitialiseInstallReferrer();
    // A manager taken over from the previous scene keeps the variables it already made.
    if (const Engine::Ref<BaseTemplateExperimentManager> experiments = BaseExperimentManager(); experiments && !experiments->Initialised()) {
        const Engine::Ref<Template::GameExperimentManager> game = gameExperimentManager_;
        // The game experiments are initialised from this callback, not directly. With an empty
        // BaseExperimentManager, or one already initialised, this method does not call their
        // Initialise at all. The lambda captures the manager rather than this object, so it does
        // not depend on the initialiser still existing.
        experiments->Initialise(Engine::Action<>([game] {
            if (game) game->Initialise();
        }));
    }
    uiManager_->SetDataMananger(dataManager_);
    uiManager_->SetSoundManager(uiSoundManager_);
    // The piggy bank is optional: without its data storage in the metadata, no manager is acquired
    // and piggyBankManager_ is left as it was.
    if (TemplateMetaDataHoldsPiggyBank()) piggyBankManager_ = AcquireManager<TemplatePiggyBankManager>();
}

void BaseTemplateInitialiser::OnActivate() {
    SceneInitialiser::OnActivate();
    if (logoSplash_) logoSplash_->VersionText(VersionText());
}

// Undoes the subscription from OnInitialise before the base class shuts down. Clearing the flag
// allows a later OnInitialise to subscribe again.
void BaseTemplateInitialiser::OnShutdown() {
    if (subscribedToPlatformDeepLinks_) {
        Engine::DeepLinkActivation::Activated().Remove(platformDeepLinkHandler_);
        subscribedToPlatformDeepLinks_ = false;
    }
    // A newer initialiser may already have taken over as current; only the one still registered
    // may clear the reference, or the new one would stop receiving deep links and the referrer
    // answer.
    if (current.TryGet() == this) current = {};
    SceneInitialiser::OnShutdown();
}

bool BaseTemplateInitialiser::TemplateMetaDataHoldsPiggyBank() const {
    return templateMetaData && templateMetaData->HasDataStorage<MetaDataStorageIdlePiggyBank>();
}

void BaseTemplateInitialiser::InitialiseInstallReferrer() {
    // Once per process: the plug-in answers once, and the answer goes to whichever initialiser is
    // current by then (a restart may have replaced this one).
    if (installReferrerStarted) return;
    installReferrerStarted = true;
    Kestrune::InstallReferrer::Activate(Engine::Action<std::shared_ptr<Kestrune::InstallReferrer::Result>>(
        [](std::shared_ptr<Kestrune::InstallReferrer::Result> result) {
            try {
                // Looked up when the answer arrives, not when it was requested. If no initialiser
                // is current at that moment the answer is dropped, and installReferrerStarted
                // prevents a second request.
                const Engine::Ref<BaseTemplateInitialiser> initialiser = current;
                if (!initialiser) return;
                const Engine::Ref<Template::RuntimeConfiguration> configuration = initialiser->runtimeConfiguration_;
                // Decoding precedes the logging below, so the analytics receives the result after
                // the decode. Without a key the result is passed on as it came.
                if (result && result->Facebook && configuration && !configuration->facebookReferrerKey.empty())
                    result->Facebook->Decode(configuration->facebookReferrerKey);
                if (const Engine::Ref<TemplateAnalyticsManager> analytics = initialiser->analyticsManager_)
                    analytics->LogInstallReferrer(result);
            } catch (...) {
                // An answer the analytics cannot report is dropped; start-up goes on.
            }
        }));
}

// ---- Assets ----

void BaseTemplateInitialiser::PrepareLoadAssets(Engine::Action<bool> completion) { StartRoutine(WaitForSubsytems(std::move(completion))); }

// The completion is taken by value because the routine runs on after its caller has returned. The
// flag is shared with the tracking callback for the same reason. When tracking completes at once,
// the loop is never entered and loading starts without losing a frame.
Engine::Routine BaseTemplateInitialiser::WaitForSubsytems(Engine::Action<bool> completion) {
    const auto tracked = std::make_shared<bool>(false);
    InitialiseTracking(Engine::Action<>([tracked] { *tracked = true; }));
    while (!*tracked) co_yield nullptr;
    SceneInitialiser::PrepareLoadAssets(completion);
}

// The return value says who completes the step: true means the overlay was activated with
// onComplete, false means the caller must invoke it. Confusing the two would either stall
// WaitForSubsytems or complete the step early.
bool BaseTemplateInitialiser::ShowTrackingRequest(const Engine::Ref<TemplateAdvertManager>& adverts, const Engine::Action<>& onComplete) {
    // A screen that does not load must not hold the start-up: the caller completes the step itself.
    try {
        const Engine::Ref<Engine::SceneObjectTemplate> screen = Engine::Resources::Load<Engine::SceneObjectTemplate>("Tracking/TrackingRequest");
        const Engine::Ref<Engine::SceneObject> made = screen ? Engine::Resources::Instantiate(screen) : Engine::Ref<Engine::SceneObject>();
        const Engine::Ref<TrackingRequest> overlay = made ? made->GetComponent<TrackingRequest>() : Engine::Ref<TrackingRequest>();
        if (!overlay) {
            Engine::Debug::LogWarning("The tracking request screen Tracking/TrackingRequest is not a resource with a TrackingRequest");
            // The screen was created but lacks the expected component, so nothing would ever close
            // it; it is destroyed before the caller goes on.
            if (made) Engine::Object::Destroy(made);
            return false;
        }
        overlay->Initialise(adverts);
        overlay->Activate(onComplete);
        return true;
    } catch (const std::exception& e) {
        Engine::Debug::LogWarning(std::string("The tracking request screen did not load: ") + e.what());
        return false;
    }
}

// Calls onComplete immediately when there is no advert manager or it does not ask at launch.
// Otherwise completion waits for the identifier-ready action, and possibly for the tracking
// request screen after it.
void BaseTemplateInitialiser::InitialiseTracking(const Engine::Action<>& onComplete) {
    if (!advertManager_ || !advertManager_->RequestTrackingOnLaunch()) {
        onComplete();
        return;
    }
    // The advert service never asks at launch in this game; the identifier wait is kept for one that does.
    const auto action = std::make_shared<Engine::Action<>>();
    const Engine::Ref<TemplateAdvertManager> adverts = advertManager_;
    *action = Engine::Action<>([adverts, action, onComplete] {
        // Unregisters first, so that the action serves a single notification.
        if (adverts) adverts->UnregisterIdentifierReadyAction(*action);
        // The order of the tests matters: ShowTrackingRequest has the side effect of opening a
        // screen, so it is evaluated last, only when the identifier is unsupported and tracking is
        // not enabled. If it returns false, control falls through to onComplete.
        if (adverts && !adverts->IdentifierSupported() && !adverts->TrackingEnabled() && ShowTrackingRequest(adverts, onComplete)) return;
        onComplete();
    });
    advertManager_->RegisterIdentifierReadyAction(*action);
}

// ---- Player facts ----

std::string BaseTemplateInitialiser::DeepLinkIdentifier() const {
    return runtimeConfiguration_ ? runtimeConfiguration_->deepLinkIdentifier : std::string();
}

double BaseTemplateInitialiser::LocalWallClockSeconds() const {
    // Ticks are units of 100 nanoseconds, so dividing by 1e7 gives seconds: 25,000,000 ticks past
    // the epoch become 2.5.
    return static_cast<double>(Engine::DateTime::Now().Ticks() - Engine::DateTime::UnixEpochTicks) / 1e7;
}

// With nothing stored, the present time is returned and not saved, so the result would move with
// every call. OnInitialise stores it once to settle that.
double BaseTemplateInitialiser::FirstLaunchTime() const {
    if (!templateSaveGameManager_) return LocalWallClockSeconds();
    return templateSaveGameManager_->GetDouble(FirstLaunchTimeKey, LocalWallClockSeconds());
}

void BaseTemplateInitialiser::SetFirstLaunchTime(double value) {
    if (templateSaveGameManager_) templateSaveGameManager_->SetDouble(FirstLaunchTimeKey, value);
}

std::int32_t BaseTemplateInitialiser::DebugOffsetDays() const {
    return templateSaveGameManager_ ? templateSaveGameManager_->GetInt(DebugOffsetDaysKey, 0) : 0;
}

void BaseTemplateInitialiser::SetDebugOffsetDays(std::int32_t days) {
    if (templateSaveGameManager_) templateSaveGameManager_->SetInt(DebugOffsetDaysKey, days);
}

// Rounds the local clock down to a whole day, then shifts it by the debug offset. For a clock of
// 200000 the quotient is 2.31, so midnight is 2 * 86400 = 172800; an offset of 1 gives 259200, and
// a negative offset moves the day back.
double BaseTemplateInitialiser::LocalDayEpochSeconds() const {
    const double now = LocalWallClockSeconds();
    const double midnight = std::floor(now / kSecondsPerDay) * kSecondsPerDay;
    return midnight + static_cast<double>(DebugOffsetDays()) * kSecondsPerDay;
}

// Gathers the player's region tier, day number and advert history, and returns the first segment
// whose requirements they meet, or DefaultSegment when none does.
std::string BaseTemplateInitialiser::Segment() const {
    const std::string tier = SegmentTier(Kestrune::Locale::Region());
    // A clock set back to before the first launch would give a negative span; it is treated as
    // zero, which is day 1.
    const double sinceFirstLaunch = std::max(0.0, LocalWallClockSeconds() - FirstLaunchTime());
    // Days count from 1 in spans of 24 hours since the first launch, not by calendar date: 90000
    // seconds is 1.04 days, truncated to 1, so day 2. The cap of 2.0e9 leaves room for the cast
    // and the added 1 within 32 bits.
    const auto day = static_cast<std::int32_t>(std::min(sinceFirstLaunch / kSecondsPerDay, 2.0e9)) + 1;
    std::map<std::int32_t, std::int32_t> advertCounts;
    std::int32_t secondsSinceAdvert = 0;
    if (advertManager_) {
        advertCounts = advertManager_->DailyVideoRewardCount();
        // Converting a NaN or an out-of-range double to an integer is undefined, hence the finite
        // test before the clamp. A finite 3.9 becomes 3; infinity and NaN become 2147483647.
        const double since = advertManager_->TimeSinceVideoRewardComplete();
        // Truncated toward zero and kept within 32 bits: "never" is a very large number of seconds.
        secondsSinceAdvert = std::isfinite(since) ? static_cast<std::int32_t>(std::clamp(since, -2147483648.0, 2147483647.0))
                                                  : std::numeric_limits<std::int32_t>::max();
    }
    return MatchSegment(tier, day, advertCounts, secondsSinceAdvert).value_or(DefaultSegment);
}

// The first entry for the region wins. An unlisted region, or absent metadata, gives an empty
// tier, which Segment still passes on to the requirement checks.
std::string BaseTemplateInitialiser::SegmentTier(const std::string& region) const {
    if (!templateMetaData) return {};
    for (const Engine::Ref<MetaDataStorageTemplateSegmentTier>& tier : templateMetaData->GetDataStorage<MetaDataStorageTemplateSegmentTier>())
        if (tier && tier->region == region) return tier->tier;
    return {};
}

// Segments are tried in the order the metadata returns them and the first match ends the search,
// so where requirements overlap the earlier entry decides.
std::optional<std::string> BaseTemplateInitialiser::MatchSegment(const std::string& tier, std::int32_t day,
                                                                 const std::map<std::int32_t, std::int32_t>& advertCountMap,
                                                                 std::int32_t secondsSinceAdvert) const {
    if (!templateMetaData) return std::nullopt;
    for (const Engine::Ref<MetaDataStorageTemplateSegment>& segment : templateMetaData->GetDataStorage<MetaDataStorageTemplateSegment>())
        if (segment && segment->CheckRequirements(tier, day, advertCountMap, secondsSinceAdvert)) return segment->Id();
    return std::nullopt;
}

std::string BaseTemplateInitialiser::VersionText() const {
    return "v" + Kestrune::ApplicationHelper::BundleVersion() + Kestrune::ApplicationInfo::BuildNumberSuffix();
}

// A stored, non-empty id takes precedence over the device's, so the player keeps it even if the
// device later reports another. Without a save manager the device id is returned and nothing is
// stored.
std::string BaseTemplateInitialiser::PlayerId() const {
    if (!templateSaveGameManager_) return DeviceId();
    if (templateSaveGameManager_->HasKey(PlayerIdKey)) {
        const std::string stored = templateSaveGameManager_->GetString(PlayerIdKey);
        if (!stored.empty()) return stored;
    }
    // An id the device could not give is not stored: it would stay empty for ever.
    const std::string device = DeviceId();
    if (device.empty()) return device;
    return templateSaveGameManager_->GetOrSetString(PlayerIdKey, device);
}

std::string BaseTemplateInitialiser::DeviceId() const { return Engine::SecureSettings::AndroidId(); }

// A failing bridge call yields an empty string, which RegisterDeviceDeepLink reads as no link and
// skips.
std::string BaseTemplateInitialiser::IntentData() const {
    try {
        return Engine::AndroidBridge::CurrentActivity().IntentData();
    } catch (const std::exception&) {
        return {};
    }
}

bool BaseTemplateInitialiser::ApplicationInstalled(const std::string& applicationIdentifier, const std::string&,
                                                   const std::string&) const {
    try {
        // The version itself is discarded; the call serves as a probe, and a standard exception
        // from it is taken to mean that the application is not installed. The other two parameters
        // are not used.
        Engine::AndroidBridge::CurrentActivity().LongVersionCode(applicationIdentifier);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// ---- Deep links ----

void BaseTemplateInitialiser::SetRuntimeConfiguration(Engine::Ref<Template::RuntimeConfiguration> configuration) {
    runtimeConfiguration_ = configuration;
    // A missing configuration or an invalid scheme leaves the earlier scheme in place. If none was
    // ever set, RegisterDeepLink drops every link.
    if (configuration && configuration->DeepLinkSchemeValid()) deepLinkScheme_ = configuration->DeepLinkScheme();
}

void BaseTemplateInitialiser::OnPlatformDeepLink(const std::string& url) {
    // An initialiser that has been replaced may still be subscribed; this test leaves the link to
    // the current one.
    if (current.TryGet() == this) RegisterDeepLink(url);
}

// Starting without an address is ordinary, so an empty one is skipped here rather than reaching
// the warning in RegisterDeepLink.
void BaseTemplateInitialiser::RegisterDeviceDeepLink(const std::string& url) {
    if (!url.empty()) RegisterDeepLink(url);
}

void BaseTemplateInitialiser::RegisterDeepLink(const std::string& url) {
    DeepLinkUri uri;
    if (!DeepLinkUri::TryParse(url, uri)) {
        // The address is outside input: its length is enough to find the case, the text stays out of the log.
        LogWarning("A deep link that is not an absolute address was dropped (" + std::to_string(url.size()) + " characters)", this);
        return;
    }
    if (deepLinkScheme_.empty() || uri.Scheme() != deepLinkScheme_) {
        LogWarning("A deep link of another scheme was dropped", this);
        return;
    }
    // Stored before the listeners run: one that registers another action during the calls has this
    // link replayed from the list, and since that action is not in the copy below, it does not get
    // the link twice.
    deepLinkList_.push_back(uri);
    const bool first = FirstSession();
    // A copy: a listener may subscribe or unsubscribe others while it runs.
    const std::vector<DeepLinkAction> listeners = deepLinkListeners_;
    for (const DeepLinkAction& listener : listeners) CallDeepLinkListener(listener, uri, first);
}

void BaseTemplateInitialiser::CallDeepLinkListener(const DeepLinkAction& action, const DeepLinkUri& uri, bool firstSession) {
    // Listeners are called from a copy, so one whose target has died in the meantime can still
    // turn up here and must be passed over.
    if (!action || !action.TargetAlive()) return;
    try {
        action(uri, firstSession);
    } catch (...) {
        LogWarning("A deep-link listener failed", this);
    }
}

// Replays the links received so far in order of arrival, then adds the action for future ones.
// Duplicates are not filtered: an action registered twice is called twice per link and has to be
// unregistered twice.
void BaseTemplateInitialiser::RegisterDeepLinkAction(const DeepLinkAction& action) {
    if (!action) return;
    const bool first = FirstSession();
    // A copy: an action may register another link while the earlier ones are replayed.
    const std::vector<DeepLinkUri> received = deepLinkList_;
    for (const DeepLinkUri& uri : received) CallDeepLinkListener(action, uri, first);
    deepLinkListeners_.push_back(action);
}

// Searches from the end, so the latest of several equal registrations goes: removing A from A, B,
// A leaves A, B. An action that is not registered changes nothing.
void BaseTemplateInitialiser::UnregisterDeepLinkAction(const DeepLinkAction& action) {
    for (auto it = deepLinkListeners_.rbegin(); it != deepLinkListeners_.rend(); ++it) {
        if (*it == action) {
            // A reverse iterator's base() points one element past the one it refers to; stepping
            // on once first makes base() name the matched element itself, which erase needs.
            deepLinkListeners_.erase(std::next(it).base());
            return;
        }
    }
}

// ---- Splash, restart, failures ----

void BaseTemplateInitialiser::UnloadLogoSplash() {
    if (logoSplash_) Engine::Object::Destroy(logoSplash_->sceneObject());
    // From here on OnInitialisationException finds no splash and therefore offers no crash report.
    logoSplash_ = {};
    Engine::Resources::UnloadUnusedAssets();
}

// Process-wide flags are left alone, so the initialiser of the reloaded scene skips the
// first-start work, the referrer request and the activity's start address. Without a scene manager
// only the saving takes place.
void BaseTemplateInitialiser::Restart() {
    // Stored and flushed, so that a process that ends during the restart keeps what was played.
    if (templateSaveGameManager_) templateSaveGameManager_->Save();
    else Engine::PreferenceStore::Instance().Save();
    if (SceneManager()) SceneManager()->LoadScene(RestartSceneName);
}

std::string BaseTemplateInitialiser::CrashReportSubject() const {
    // The qualified name bypasses any override, so the subject carries this class's version text
    // whatever a derived class shows elsewhere.
    const std::string version = BaseTemplateInitialiser::VersionText();
    return "Crash report for " + Engine::AndroidBridge::ApplicationProductName() + " on " +
           Kestrune::ApplicationHelper::CurrentPlatformName() + " (" + version + ")";
}

std::string BaseTemplateInitialiser::CrashReportBody(const std::exception_ptr& exception, const std::string& marker) const {
    return Template::TemplateSaveGameManager::Export(exception, marker);
}

// The base class handles the failure first. A report is then offered through the splash, which
// requires a configuration, a loaded splash and a support address; if one is missing, nothing
// further happens.
void BaseTemplateInitialiser::OnInitialisationException(const std::exception_ptr& exception, const std::string& marker) {
    SceneInitialiser::OnInitialisationException(exception, marker);
    if (!runtimeConfiguration_ || !logoSplash_) return;
    const std::string address = runtimeConfiguration_->supportEmail;
    if (address.empty()) return;
    const Engine::Ref<BaseTemplateInitialiser> self(this);
    // The action may run long after this method returns, so it holds its own copies. The copied
    // exception pointer keeps the exception alive until then, and self is tested again when the
    // action runs.
    logoSplash_->BootError(Engine::Action<>([self, address, exception, marker] {
        if (!self) return;
        // The report goes out even when packing the export fails (a compression error): without it.
        std::string body;
        try {
            // If the export throws, body stays empty and the mail is still sent with its subject.
            body = self->CrashReportBody(exception, marker);
        } catch (const std::exception& error) {
            LogWarning(std::string("The crash report goes without its diagnostic export: ") + error.what(), self.TryGet());
        }
        Kestrune::Helper::EmailHelper::SendEmail(address, self->CrashReportSubject(), body);
    }));
}

// The strings are the registered names and need not match the members: runtimeConfiguration_ is
// registered without its trailing underscore.
void BaseTemplateInitialiser::Reflect(Engine::TypeBuilder<BaseTemplateInitialiser>& builder) {
    builder.Field("templateMetaData", &BaseTemplateInitialiser::templateMetaData);
    // Registered so the unload of unused assets after the splash sees the configuration as in use.
    builder.Field("runtimeConfiguration", &BaseTemplateInitialiser::runtimeConfiguration_).Private();
}

} // namespace Template
