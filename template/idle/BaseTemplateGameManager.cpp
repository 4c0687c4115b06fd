/*
 * Answers the game managers' questions about adverts, consent, notifications and timers by asking
 * the initialiser's managers, with a fixed fallback when one is absent. Notifications follow a set
 * order: OnInitialise opens the channel list, RegisterNotificationChannel fills it, and
 * InitialiseNotificationManager closes it, hands it to the package component and runs the waiting
 * actions. Scheduled notifications go to that component's pending list under a number built from
 * channel and id. Timers hold no state here: their stamps live in the save game, and the remaining
 * time is worked out at each call.
 */
#include "template/idle/BaseTemplateGameManager.h"

#include <algorithm>
#include <utility>

#include "engine/lang/DateTime.h"
#include "engine/lang/Exception.h"
#include "engine/object/SceneObject.h"
#include "framework/core/scenemanagement/IScene.h"
#include "framework/core/timing/SteadyTime.h"
#include "framework/services/application/ApplicationHelper.h"
#include "framework/services/application/ApplicationInfo.h"
#include "framework/services/locale/Locale.h"
#include "framework/services/localisation/LocalisationHelper.h"
#include "services/adverts/TemplateAdvertManager.h"
#include "services/analytics/TemplateAnalyticsManager.h"
#include "services/configuration/RuntimeConfiguration.h"
#include "services/experiments/BaseTemplateExperimentManager.h"
#include "template/configuration/TemplateConfiguration.h"
#include "template/idle/BaseTemplateInitialiser.h"
#include "template/idle/TemplateSaveGameManager.h"
#include "template/idle/data/TemplateDataManager.h"

namespace Template {

// ---- The notification package ----

void GameNotificationsManager::Initialise(std::vector<Channel> newChannels) {
    channels = std::move(newChannels);
    initialised = true;
}

// Removing first keeps ids unique in pending and moves a rescheduled entry to the end: with 1 and
// 2 pending, scheduling 1 again leaves 2, 1. The argument must not refer to an entry of pending,
// because Cancel would erase it before the copy.
void GameNotificationsManager::Schedule(const Notification& notification) {
    Cancel(notification.id);
    pending.push_back(notification);
}

void GameNotificationsManager::Cancel(std::int32_t id) {
    std::erase_if(pending, [id](const Notification& entry) { return entry.id == id; });
}

// ---- Virtual operations ----

bool BaseTemplateGameManager::AdvertsSupported() const {
    const Engine::Ref<TemplateAdvertManager> adverts = AdvertManager();
    return adverts && adverts->Available();
}

bool BaseTemplateGameManager::GdprApplicable() const {
    const Engine::Ref<TemplateAdvertManager> adverts = AdvertManager();
    if (!adverts || !adverts->Available()) return false;
    if (adverts->Activated()) return adverts->GdprApplicable();
    return Kestrune::Locale::GdprRegion();
}

bool BaseTemplateGameManager::CcpaApplicable() const {
    const Engine::Ref<TemplateAdvertManager> adverts = AdvertManager();
    if (!adverts || !adverts->Available()) return false;
    if (adverts->Activated()) return adverts->CcpaApplicable();
    return Kestrune::Locale::CcpaRegion();
}

bool BaseTemplateGameManager::NotificationsEnabled() const {
    const Engine::Ref<Kestrune::SaveGameManager> save = SaveGameManager();
    // Without a save game the stored part counts as true, and without a package component its
    // switch is not asked, so a fresh game reports notifications as enabled.
    const bool stored = !save || save->GetBoolean(BaseTemplateGameManagerNotificationsEnabledKey, true);
    return stored && (!gameNotificationsManager || gameNotificationsManager->LocalNotificationsEnabled());
}

void BaseTemplateGameManager::SetNotificationsEnabled(bool enabled) {
    NotificationsPackageCreated().SetLocalNotificationsEnabled(enabled);
    if (const Engine::Ref<Kestrune::SaveGameManager> save = SaveGameManager())
        save->SetBoolean(BaseTemplateGameManagerNotificationsEnabledKey, enabled);
}

// Not the opposite of NotificationsEnabled: a key that was never written gives false here, and the
// package's switch plays no part. InitialiseNotificationManager uses it to carry only an explicit
// refusal into the package.
bool BaseTemplateGameManager::NotificationsDisabled() const {
    const Engine::Ref<Kestrune::SaveGameManager> save = SaveGameManager();
    return save && save->HasKey(BaseTemplateGameManagerNotificationsEnabledKey) &&
           !save->GetBoolean(BaseTemplateGameManagerNotificationsEnabledKey, true);
}

void BaseTemplateGameManager::ShowEnableNotificationsRequest(const std::string&, const std::string&, const std::string&) {}

void BaseTemplateGameManager::RestartTemplate() {
    if (const Engine::Ref<BaseTemplateInitialiser> initialiser = TemplateInitialiser()) initialiser->Restart();
}

std::string BaseTemplateGameManager::DebugInfoText() const {
    const Engine::Ref<BaseTemplateInitialiser> initialiser = TemplateInitialiser();
    const std::string segment = initialiser ? initialiser->Segment() : std::string();
    return segment + "/v" + Kestrune::ApplicationHelper::BundleVersion() + Kestrune::ApplicationInfo::BuildNumberSuffix();
}

// ---- Accessors ----

Engine::Ref<BaseTemplateInitialiser> BaseTemplateGameManager::TemplateInitialiser() const {
    const Engine::Ref<Kestrune::Initialiser> initialiser = Initialiser();
    // An initialiser of another type gives an empty reference, which the accessors below treat
    // like no initialiser at all.
    return Engine::Ref<BaseTemplateInitialiser>(dynamic_cast<BaseTemplateInitialiser*>(initialiser.TryGet()));
}

Engine::Ref<TemplateConfiguration> BaseTemplateGameManager::TemplateConfiguration() const {
    // A destroyed asset counts as none and is fetched again.
    if (!cachedTemplateConfiguration) cachedTemplateConfiguration = TemplateConfiguration::GetInstance();
    return cachedTemplateConfiguration;
}

// Each accessor returns an empty reference without an initialiser. Name and Member are separate
// because ExperimentManager reads BaseExperimentManager. Some types carry Template:: because
// inside the method body the bare name would find the accessor instead of the class.
#define TEMPLATE_INITIALISER_MEMBER(Type, Name, Member)                                       \
    Engine::Ref<Type> BaseTemplateGameManager::Name() const {                                 \
        const Engine::Ref<BaseTemplateInitialiser> initialiser = TemplateInitialiser();       \
        return initialiser ? initialiser->Member() : Engine::Ref<Type>();                     \
    }
TEMPLATE_INITIALISER_MEMBER(Template::RuntimeConfiguration, RuntimeConfiguration, RuntimeConfiguration)
TEMPLATE_INITIALISER_MEMBER(TemplateAnalyticsManager, AnalyticsManager, AnalyticsManager)
TEMPLATE_INITIALISER_MEMBER(TemplateAdvertManager, AdvertManager, AdvertManager)
TEMPLATE_INITIALISER_MEMBER(TemplateDataManager, DataManager, DataManager)
TEMPLATE_INITIALISER_MEMBER(Template::TemplateSaveGameManager, TemplateSaveGameManager, TemplateSaveGameManager)
TEMPLATE_INITIALISER_MEMBER(Template::GameExperimentManager, GameExperimentManager, GameExperimentManager)
TEMPLATE_INITIALISER_MEMBER(Template::SocialManager, SocialManager, SocialManager)
TEMPLATE_INITIALISER_MEMBER(Kestrune::Ui::UiSoundManager, UiSoundManager, UiSoundManager)
TEMPLATE_INITIALISER_MEMBER(TemplatePiggyBankManager, PiggyBankManager, PiggyBankManager)
TEMPLATE_INITIALISER_MEMBER(Kestrune::SaveGameManager, SaveGameManager, SaveGameManager)
TEMPLATE_INITIALISER_MEMBER(BaseTemplateExperimentManager, ExperimentManager, BaseExperimentManager)
#undef TEMPLATE_INITIALISER_MEMBER

std::string BaseTemplateGameManager::PlayerId() const {
    const Engine::Ref<BaseTemplateInitialiser> initialiser = TemplateInitialiser();
    return initialiser ? initialiser->PlayerId() : std::string();
}

double BaseTemplateGameManager::LocalDayEpochSeconds() const {
    const Engine::Ref<BaseTemplateInitialiser> initialiser = TemplateInitialiser();
    return initialiser ? initialiser->LocalDayEpochSeconds() : 0.0;
}

bool BaseTemplateGameManager::SupportsPiggyBank() const { return static_cast<bool>(PiggyBankManager()); }

// ---- Advert enablement ----

bool BaseTemplateGameManager::AdvertsDisabled() const {
    const Engine::Ref<BaseTemplateExperimentManager> experiments = ExperimentManager();
    return experiments && experiments->AdvertsDisabled() && experiments->AdvertsDisabled()->Value();
}

bool BaseTemplateGameManager::RewardedVideosEnabled() const {
    const Engine::Ref<BaseTemplateExperimentManager> experiments = ExperimentManager();
    // A missing manager or variable gives false, so rewarded videos need an explicit true, while
    // AdvertsDisabled reads the same gap as adverts not being disabled.
    if (!experiments || !experiments->RewardedVideosEnabled() || !experiments->RewardedVideosEnabled()->Value()) return false;
    const Engine::Ref<BaseTemplateInitialiser> initialiser = TemplateInitialiser();
    const auto& disabledSegment = experiments->RewardedVideoDisabledSegment();
    // A segment can exclude the player only when both the variable and the initialiser exist;
    // otherwise the enabling variable alone decides.
    return !(disabledSegment && initialiser && disabledSegment->Compare(initialiser->Segment()));
}

bool BaseTemplateGameManager::InitialiseAdvertManager(Engine::Action<> onComplete, Engine::Action<> onFailed) {
    const Engine::Ref<TemplateAdvertManager> adverts = AdvertManager();
    return adverts && adverts->Activate(std::move(onComplete), std::move(onFailed));
}

// ---- Notifications ----

std::string BaseTemplateGameManager::LocaliseNotificationKey(const std::string& key) const {
    const std::string formatted = Kestrune::LocalisationHelper::FormatLocalisationKey("notifications", key);
    const Engine::Ref<TemplateDataManager> data = DataManager();
    return data ? data->ConvertLocalisationText(formatted) : formatted;
}

void BaseTemplateGameManager::RegisterNotificationChannel(const std::string& id, const std::string& nameKey,
                                                          const std::string& descriptionKey, std::int32_t style, bool showsBadge,
                                                          bool showLights, bool vibrates, bool highPriority, std::int32_t privacy,
                                                          std::optional<std::vector<std::int64_t>> vibrationPattern) {
    // The texts are localised now and stored as plain strings, so a later change of language does
    // not reach this channel.
    Channel channel;
    channel.id = id;
    channel.name = LocaliseNotificationKey(nameKey);
    channel.description = LocaliseNotificationKey(descriptionKey);
    channel.style = style;
    channel.showsBadge = showsBadge;
    channel.showLights = showLights;
    channel.vibrates = vibrates;
    channel.highPriority = highPriority;
    channel.privacy = privacy;
    channel.vibrationPattern = std::move(vibrationPattern);
    RegisterNotificationChannel(channel);
}

void BaseTemplateGameManager::RegisterNotificationChannel(const Channel& channel) {
    // The optional itself is the registration window: OnInitialise puts an empty list in it and
    // InitialiseNotificationManager empties the optional again.
    if (!notificationChannelList)
        throw Engine::InvalidOperationException(
            "RegisterNotificationChannel must be called after this manager is initialised and before the notification manager is "
            "initialised");
    notificationChannelList->push_back(channel);
}

void BaseTemplateGameManager::InitialiseNotificationManager() {
    if (!notificationChannelList) return;
    // The list is taken out and the window closed before anything else runs, so a second call
    // returns at the test above and a waiting action that registers a channel gets the exception.
    std::vector<Channel> channels = std::move(*notificationChannelList);
    notificationChannelList.reset();
    if (!channels.empty()) {
        GameNotificationsManager& package = NotificationsPackageCreated();
        package.Initialise(std::move(channels));
        // The package's switch starts as true, so the player's stored refusal must be applied
        // before the waiting actions run.
        if (NotificationsDisabled()) package.SetLocalNotificationsEnabled(false);
        notificationManagerInitialised = true;
        // A copy: a waiting action may add another.
        const Engine::Event<> waiting = notificationManagerHasInitialised;
        waiting.Raise();
    }
    // Also reached with no channels, in which case the waiting actions are dropped without
    // running.
    notificationManagerHasInitialised.Clear();
}

void BaseTemplateGameManager::WhenNotificationManagerInitialised(Engine::Action<> action) {
    if (!action) return;
    // The component can exist before it is initialised, since SetNotificationsEnabled and
    // ScheduleNotification create it too. Its own flag is therefore tested, and an action still
    // waits while the channel list is open.
    if (gameNotificationsManager && gameNotificationsManager->Initialised()) action();
    else if (notificationChannelList) notificationManagerHasInitialised.Add(std::move(action));
}

std::uint32_t BaseTemplateGameManager::StableHash(const std::string& text) {
    std::uint32_t hash = 2166136261u;
    // Bytes are read as unsigned: with a signed char, a byte from 0x80 up would be sign-extended
    // and alter the upper bits. The product wraps at 32 bits, and an empty text returns the
    // starting value.
    for (const unsigned char character : text) {
        hash ^= character;
        hash *= 16777619u;
    }
    return hash;
}

std::int32_t BaseTemplateGameManager::GetNotificationId(const std::string& channel, std::int32_t id) {
    // Fifteen hash bits above sixteen id bits leave the sign bit clear. With masked hash 1 and id
    // 5 the result is 65536 + 5 = 65541. Ids that differ by 65536 collide within a channel, as
    // only the low 16 bits count.
    const std::uint32_t high = (StableHash(channel) & 0x7FFFu) << 16;
    return static_cast<std::int32_t>(high | (static_cast<std::uint32_t>(id) & 0xFFFFu));
}

// The overload is picked by the type of id: an unsigned one means that the number after it is an
// absolute local time, a signed one that it is a delay, so 5u and 5 lead to different delivery
// times.
void BaseTemplateGameManager::ScheduleNotification(bool reschedule, const std::string& channel, std::uint32_t id,
                                                   double localDeliveryTime, const std::string& titleKey, const std::string& bodyKey,
                                                   const std::string& smallIcon, const std::string& largeIcon) {
    GameNotificationsManager::Notification notification;
    notification.id = GetNotificationId(channel, static_cast<std::int32_t>(id & 0xFFFFu));
    notification.title = LocaliseNotificationKey(titleKey);
    notification.body = LocaliseNotificationKey(bodyKey);
    notification.group = channel;
    notification.smallIcon = smallIcon;
    notification.largeIcon = largeIcon;
    notification.deliveryTime = localDeliveryTime;
    notification.reschedule = reschedule;
    NotificationsPackageCreated().Schedule(notification);
}

void BaseTemplateGameManager::ScheduleNotification(bool reschedule, const std::string& channel, std::int32_t id, double delay,
                                                   const std::string& titleKey, const std::string& bodyKey,
                                                   const std::string& smallIcon, const std::string& largeIcon) {
    // The delay becomes an absolute time once, at the call, and the cast to unsigned selects the
    // overload above. A negative id keeps its low 16 bits: -1 becomes 65535, just as in
    // GetNotificationId, so CancelNotification still finds it.
    ScheduleNotification(reschedule, channel, static_cast<std::uint32_t>(id), LocalNowSeconds() + delay, titleKey, bodyKey, smallIcon,
                         largeIcon);
}

void BaseTemplateGameManager::ScheduleNotification(bool reschedule, const std::string& channel, const std::string& textId,
                                                   double delay, const std::string& titleKey, const std::string& bodyKey,
                                                   const std::string& smallIcon, const std::string& largeIcon) {
    // Two texts whose hashes agree in the low 16 bits share one id in a channel, and the later one
    // replaces the earlier.
    ScheduleNotification(reschedule, channel, StableHash(textId), LocalNowSeconds() + delay, titleKey, bodyKey, smallIcon, largeIcon);
}

void BaseTemplateGameManager::CancelNotification(const std::string& channel, std::int32_t id) {
    // No component is created just to cancel, for without one nothing is pending. A notification
    // scheduled with a text id is found by passing the StableHash of that text as the id.
    if (gameNotificationsManager) gameNotificationsManager->Cancel(GetNotificationId(channel, id));
}

void BaseTemplateGameManager::RequestEnableNotifications(const std::string& title, const std::string& body, const std::string& button) {
    if (NotificationsEnabled()) return;
    const Engine::Ref<Kestrune::SaveGameManager> save = SaveGameManager();
    if (!save) return;
    std::shared_ptr<std::map<std::string, std::int32_t>> counts =
        save->GetDictionary<std::string, std::int32_t>(BaseTemplateGameManagerEnableNotificationsRequestCountKey);
    // A stored map that does not decode starts again rather than blocking every request.
    if (!counts) counts = std::make_shared<std::map<std::string, std::int32_t>>();
    // A title not seen before enters the map with 0. While notifications stay off, the first three
    // requests store 1, 2 and 3, and the fourth returns before showing or saving anything.
    std::int32_t& count = (*counts)[title];
    if (count >= MaximumEnableNotificationsRequestCount) return;
    ShowEnableNotificationsRequest(title, body, button);
    ++count;
    save->SetDictionary(BaseTemplateGameManagerEnableNotificationsRequestCountKey, counts);
}

GameNotificationsManager& BaseTemplateGameManager::NotificationsPackageCreated() {
    if (!gameNotificationsManager) {
        Engine::Ref<Engine::SceneObject> object;
        const auto* sceneInitialiser = dynamic_cast<const Kestrune::SceneInitialiser*>(Initialiser().TryGet());
        if (sceneInitialiser && sceneInitialiser->Scene()) object = sceneInitialiser->Scene()->CreateSceneObject(GameNotificationsManagerName);
        else object = Engine::SceneObject::Create(GameNotificationsManagerName);
        gameNotificationsManager = object->AddComponent<GameNotificationsManager>();
    }
    return *gameNotificationsManager;
}

// ---- Persistent timers ----

void BaseTemplateGameManager::StartTimer(const std::string& timerKey) {
    const Engine::Ref<Kestrune::SaveGameManager> save = SaveGameManager();
    if (!save) return;
    // The wall-clock key alone marks a timer as existing, here and in HasTimer. A second start is
    // refused because it would overwrite the start stamps.
    if (save->HasKey(timerKey + TimerNowSuffix)) throw Engine::InvalidOperationException("Timer " + timerKey + " already exists");
    save->SetDouble(timerKey + TimerUptimeSuffix, Kestrune::SteadyTime::Now());
    save->SetDouble(timerKey + TimerNowSuffix, TimerEpochSeconds());
}

void BaseTemplateGameManager::AddSecondsToTimer(const std::string& timerKey, double seconds) {
    const Engine::Ref<Kestrune::SaveGameManager> save = SaveGameManager();
    if (!save) return;
    // Moving both start stamps forward lengthens the remaining time equally on either clock: 60
    // seconds added to a timer with 100 left gives 160. Changing one stamp alone would make the
    // result depend on which clock is read.
    save->SetDouble(timerKey + TimerUptimeSuffix, save->GetDouble(timerKey + TimerUptimeSuffix, 0.0) + seconds);
    save->SetDouble(timerKey + TimerNowSuffix, save->GetDouble(timerKey + TimerNowSuffix, 0.0) + seconds);
}

bool BaseTemplateGameManager::HasTimer(const std::string& timerKey) const {
    const Engine::Ref<Kestrune::SaveGameManager> save = SaveGameManager();
    return save && save->HasKey(timerKey + TimerNowSuffix);
}

void BaseTemplateGameManager::ClearTimer(const std::string& timerKey) {
    const Engine::Ref<Kestrune::SaveGameManager> save = SaveGameManager();
    if (!save) return;
    save->DeleteKey(timerKey + TimerUptimeSuffix);
    save->DeleteKey(timerKey + TimerNowSuffix);
}

double BaseTemplateGameManager::GetRemainingTime(const std::string& timerKey, double duration) const {
    const Engine::Ref<Kestrune::SaveGameManager> save = SaveGameManager();
    if (!save) return std::max(duration, 0.0);
    // With duration 3600, a stamp of 1000 and the steady clock at 1600, elapsed is 600 and 3000
    // seconds remain. A clock reading of 50 gives -950, and the wall-clock stamp is used instead.
    double elapsed = Kestrune::SteadyTime::Now() - save->GetDouble(timerKey + TimerUptimeSuffix, 0.0);
    // Not greater than 0: the device rebooted since the timer started; the wall clock takes over.
    if (!(elapsed > 0.0)) elapsed = TimerEpochSeconds() - save->GetDouble(timerKey + TimerNowSuffix, 0.0);
    // The result is never below 0, but it exceeds duration when elapsed is negative, as after
    // AddSecondsToTimer has moved the stamps past the present.
    return std::max(duration - elapsed, 0.0);
}

// StartTimer and GetRemainingTime both read the wall clock through this virtual method, so an
// override must keep the epoch of the stamps already saved.
double BaseTemplateGameManager::TimerEpochSeconds() const { return RealEpochSeconds(); }

double BaseTemplateGameManager::LocalNowSeconds() const {
    // A tick is 100 nanoseconds, so 15,000,000 ticks after the epoch are 1.5 seconds.
    return static_cast<double>(Engine::DateTime::Now().Ticks() - Engine::DateTime::UnixEpochTicks) / 1e7;
}

// ---- Hooks ----

void BaseTemplateGameManager::OnInitialise() {
    Manager::OnInitialise();
    notificationChannelList.emplace();
}

void BaseTemplateGameManager::OnShutdown() { Manager::OnShutdown(); }

void BaseTemplateGameManager::OnLoadSceneAssets(const std::shared_ptr<Kestrune::AssetManagement::IAssetManagerHandle>& parentHandle) {
    Manager::OnLoadSceneAssets(parentHandle);
}

} // namespace Template
