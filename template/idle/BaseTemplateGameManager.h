#pragma once
// The base of the template's game managers: typed access to the initialiser and its managers, the
// rules that switch each kind of advert on or off (experiment variables and the player's segment),
// local notifications (channels, ids, scheduling, the player's switch, a bounded enable request),
// persistent timers that survive restarts of the application and of the device, restart and the
// debug information text.
//
// Local notifications go to a notification centre component on the scene object "Game Notifications
// Manager" (created on first use, a root of the initialiser's scene). Channels may be registered from
// OnInitialise until InitialiseNotificationManager; with no channel registered that step creates
// nothing and no notification is ever scheduled.
//
// Timers store two start stamps, the steady clock (seconds since boot) under key + "_uptime" and the
// wall clock under key + "_now": while the device stays up the steady clock measures the elapsed time,
// so moving the wall clock does not shorten a timer; after a reboot the wall clock takes over.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/lang/Delegate.h"
#include "engine/lang/Event.h"
#include "engine/lang/Reflected.h"
#include "engine/object/Ref.h"
#include "engine/object/Component.h"
#include "framework/core/managers/Manager.h"

namespace Kestrune {
class SaveGameManager;
namespace Ui {
class UiManager;
class UiSoundManager;
} // namespace Ui
} // namespace Kestrune

namespace Template {

class BaseTemplateExperimentManager;
class BaseTemplateInitialiser;
class GameExperimentManager;
class RuntimeConfiguration;
class SocialManager;
class TemplateAdvertManager;
class TemplateAnalyticsManager;
class TemplateConfiguration;
class TemplateDataManager;
class TemplatePiggyBankManager;
class TemplateSaveGameManager;

/// The device's local notifications as the game managers use them: the notification package's
/// manager component, one per scene, on the object "Game Notifications Manager".
class GameNotificationsManager : public Engine::Component {
    ENGINE_COMPONENT(GameNotificationsManager, Engine::Component)

public:
    /// One channel, as registered.
    struct Channel {
        std::string id;
        std::string name;
        std::string description;
        /// 0: pop-up.
        std::int32_t style = 0;
        bool showsBadge = false;
        bool showLights = false;
        bool vibrates = false;
        bool highPriority = false;
        /// 0: public.
        std::int32_t privacy = 0;
        std::optional<std::vector<std::int64_t>> vibrationPattern;
    };
    /// One pending notification.
    struct Notification {
        std::int32_t id = 0;
        std::string title;
        std::string body;
        std::string group;
        std::string smallIcon;
        std::string largeIcon;
        /// Local date and time of delivery, as seconds since 1970-01-01 00:00 local.
        double deliveryTime = 0.0;
        bool reschedule = false;
    };

    /// Takes the channels; the manager is initialised from then on.
    void Initialise(std::vector<Channel> channels);
    bool Initialised() const { return initialised; }
    /// The device's switch for this application's local notifications.
    bool LocalNotificationsEnabled() const { return localNotificationsEnabled; }
    void SetLocalNotificationsEnabled(bool enabled) { localNotificationsEnabled = enabled; }
    /// Schedules (replacing a pending one with the same id).
    void Schedule(const Notification& notification);
    /// Removes the pending notification with that id (nothing when none).
    void Cancel(std::int32_t id);
    const std::vector<Channel>& Channels() const { return channels; }
    /// The pending notifications, in scheduling order.
    const std::vector<Notification>& Pending() const { return pending; }

private:
    bool initialised = false;
    bool localNotificationsEnabled = true;
    std::vector<Channel> channels;
    std::vector<Notification> pending;
};

/// The base of the template's game managers (abstract; see the top of this header).
class BaseTemplateGameManager : public Kestrune::Manager {
    ENGINE_COMPONENT(BaseTemplateGameManager, Kestrune::Manager)

public:
    using Channel = GameNotificationsManager::Channel;

    static inline const std::string TimerUptimeSuffix = "_uptime";
    static inline const std::string TimerNowSuffix = "_now";
    static inline const std::string BaseTemplateGameManagerNotificationsEnabledKey = "BaseTemplateGameManager_NotificationsEnabled";
    static inline const std::string BaseTemplateGameManagerEnableNotificationsRequestCountKey =
        "BaseTemplateGameManager_EnableNotificationsRequestCount";
    static constexpr std::int32_t MaximumEnableNotificationsRequestCount = 3;
    /// The name of the notification package's scene object.
    static inline const std::string GameNotificationsManagerName = "Game Notifications Manager";

    // ---- Virtual operations, in slot order ----

    /// Whether the advert service is available (the advert manager's Available).
    virtual bool AdvertsSupported() const;
    /// Whether the European consent rules apply: false without an available advert service; the
    /// advert manager's answer once it is activated; the device's region before.
    virtual bool GdprApplicable() const;
    /// The Californian rules, in the same three cases.
    virtual bool CcpaApplicable() const;
    /// The initialiser's UI manager.
    virtual Engine::Ref<Kestrune::Ui::UiManager> UiManager() const = 0;
    /// Stored switch (default true) and the package's switch.
    virtual bool NotificationsEnabled() const;
    /// Switches the package and stores the value.
    virtual void SetNotificationsEnabled(bool enabled);
    /// The stored switch exists and is false.
    virtual bool NotificationsDisabled() const;
    /// Shows the request to enable notifications; empty here.
    virtual void ShowEnableNotificationsRequest(const std::string& title, const std::string& body, const std::string& button);
    /// The initialiser's Restart.
    virtual void RestartTemplate();
    /// Segment + "/v" + application version + build-number suffix.
    virtual std::string DebugInfoText() const;

    // ---- Accessors ----

    Engine::Ref<BaseTemplateInitialiser> TemplateInitialiser() const;
    /// Fetched on first use and cached; fetched again once the cached asset no longer exists.
    Engine::Ref<Template::TemplateConfiguration> TemplateConfiguration() const;
    Engine::Ref<Template::RuntimeConfiguration> RuntimeConfiguration() const;
    Engine::Ref<TemplateAnalyticsManager> AnalyticsManager() const;
    Engine::Ref<TemplateAdvertManager> AdvertManager() const;
    Engine::Ref<TemplateDataManager> DataManager() const;
    Engine::Ref<Template::TemplateSaveGameManager> TemplateSaveGameManager() const;
    Engine::Ref<Template::GameExperimentManager> GameExperimentManager() const;
    Engine::Ref<Template::SocialManager> SocialManager() const;
    Engine::Ref<Kestrune::Ui::UiSoundManager> UiSoundManager() const;
    Engine::Ref<TemplatePiggyBankManager> PiggyBankManager() const;
    Engine::Ref<Kestrune::SaveGameManager> SaveGameManager() const;
    Engine::Ref<BaseTemplateExperimentManager> ExperimentManager() const;
    std::string PlayerId() const;
    double LocalDayEpochSeconds() const;
    bool SupportsPiggyBank() const;

    // ---- Advert enablement ----

    /// The experiment variable "ads_disab"; false without experiment variables.
    bool AdvertsDisabled() const;
    bool BannersEnabled() const { return false; }
    bool InterstitialsEnabled() const { return false; }
    /// "rvs_enab" is true and the segment does not match "no_rvs_seg".
    bool RewardedVideosEnabled() const;
    /// The advert manager's Activate; whether the advert service is available.
    bool InitialiseAdvertManager(Engine::Action<> onComplete, Engine::Action<> onFailed);

    // ---- Notifications ----

    /// Localises the name and description (sheet "notifications") and registers the channel.
    void RegisterNotificationChannel(const std::string& id, const std::string& nameKey, const std::string& descriptionKey,
                                     std::int32_t style, bool showsBadge, bool showLights, bool vibrates, bool highPriority,
                                     std::int32_t privacy, std::optional<std::vector<std::int64_t>> vibrationPattern = std::nullopt);
    /// InvalidOperationException outside the window from OnInitialise to InitialiseNotificationManager.
    void RegisterNotificationChannel(const Channel& channel);
    /// See the top of this header; later calls do nothing.
    void InitialiseNotificationManager();
    /// Runs now when the package is initialised, waits while channels can still be registered, else drops.
    void WhenNotificationManagerInitialised(Engine::Action<> action);
    /// ((hash(channel) & 0x7FFF) << 16) | (id & 0xFFFF): never negative.
    static std::int32_t GetNotificationId(const std::string& channel, std::int32_t id);
    /// The run-independent 32-bit hash of a text (FNV-1a).
    static std::uint32_t StableHash(const std::string& text);
    /// At a local date and time (seconds since 1970-01-01 00:00 local).
    void ScheduleNotification(bool reschedule, const std::string& channel, std::uint32_t id, double localDeliveryTime,
                              const std::string& titleKey, const std::string& bodyKey, const std::string& smallIcon,
                              const std::string& largeIcon);
    /// After a delay in seconds.
    void ScheduleNotification(bool reschedule, const std::string& channel, std::int32_t id, double delay, const std::string& titleKey,
                              const std::string& bodyKey, const std::string& smallIcon, const std::string& largeIcon);
    /// After a delay, with a text id (its hash; only the low 16 bits reach the notification id).
    void ScheduleNotification(bool reschedule, const std::string& channel, const std::string& textId, double delay,
                              const std::string& titleKey, const std::string& bodyKey, const std::string& smallIcon,
                              const std::string& largeIcon);
    void CancelNotification(const std::string& channel, std::int32_t id);
    /// Shows the request at most MaximumEnableNotificationsRequestCount times per title.
    void RequestEnableNotifications(const std::string& title, const std::string& body, const std::string& button);
    bool NotificationManagerInitialised() const { return notificationManagerInitialised; }
    Engine::Event<>& NotificationManagerHasInitialised() { return notificationManagerHasInitialised; }
    /// The package's component; null before first use.
    Engine::Ref<Template::GameNotificationsManager> NotificationsPackage() const { return gameNotificationsManager; }

    // ---- Persistent timers ----

    /// InvalidOperationException "Timer <key> already exists" on a running timer.
    void StartTimer(const std::string& timerKey);
    void AddSecondsToTimer(const std::string& timerKey, double seconds);
    bool HasTimer(const std::string& timerKey) const;
    void ClearTimer(const std::string& timerKey);
    double GetRemainingTime(const std::string& timerKey, double duration) const;

    // ---- template panels ----

    /// What a debug menu panel shows.
    enum class DebugMenuMode { Disabled = 0, DebugManager = 1, Console = 2, Stats = 3 };

protected:
    BaseTemplateGameManager() = default;

    /// The base step, then the empty channel list.
    void OnInitialise() override;
    /// The framework manager's shutdown.
    void OnShutdown() override;
    /// Empty here.
    void OnLoadSceneAssets(const std::shared_ptr<Kestrune::AssetManagement::IAssetManagerHandle>& parentHandle) override;

    /// The wall clock the timers read (the initialiser's real epoch seconds).
    virtual double TimerEpochSeconds() const;
    /// The local date and time now, in seconds since 1970-01-01 00:00 local.
    virtual double LocalNowSeconds() const;

private:
    /// The package's component, created on first use.
    GameNotificationsManager& NotificationsPackageCreated();
    std::string LocaliseNotificationKey(const std::string& key) const;

    mutable Engine::Ref<Template::TemplateConfiguration> cachedTemplateConfiguration;
    std::optional<std::vector<Channel>> notificationChannelList;
    Engine::Event<> notificationManagerHasInitialised;
    bool notificationManagerInitialised = false;
    Engine::Ref<Template::GameNotificationsManager> gameNotificationsManager;
};

} // namespace Template
