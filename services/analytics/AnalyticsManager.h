#pragma once
// The framework's hub for analytics. Game and template code log named events with a dictionary of
// parameters, advert records and advert revenue; each goes to every analytics controller, one per
// external service, in creation order. Until analytics is activated (the player's consent) nothing
// leaves the device: events, advert records and revenue are held in memory and sent at activation,
// all events first (in logging order), then the advert records, then the revenue. Each held list
// keeps at most MaximumCachedRecords entries, dropping the oldest, so a player who never consents
// does not grow memory without end; a held event keeps a copy of the caller's dictionary as it was
// when logged.
//
//   inactive, no controllers --first Activate--> active (controllers created, set up, given the
//   player id, activated; pending experiment and segment passed) --Deactivate--> inactive with
//   controllers (everything cached again) --Activate--> active. Controllers live until shutdown.
//
// The controllers come from a fixed factory list (the analytics SDK controller, then the attribution
// controller); a subclass may supply others through CreateAnalyticsControllers. Main thread only.

#include <cstddef>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/lang/Delegate.h"
#include "engine/lang/Event.h"
#include "engine/lang/Reflected.h"
#include "engine/object/Ref.h"
#include "framework/core/managers/Manager.h"
#include "services/analytics/AnalyticsEventData.h"

namespace Kestrune {
namespace Execution {
class ExecutionManager;
}
}

namespace Kestrune::Analytics {

class IAnalyticsController;

/// The framework's hub for analytics (abstract; see the top of this header).
class AnalyticsManager : public Manager {
    ENGINE_COMPONENT(AnalyticsManager, Manager)

public:
    static inline const std::string MonetisationEventName = "Monetisation";
    static inline const std::string ProgressionEventName = "Progression";
    static inline const std::string ResourceEventName = "Resource";
    static inline const std::string DesignEventName = "Design";
    static inline const std::string DebugEventName = "Debug";
    static inline const std::string FirstParameterKey = "First";
    static inline const std::string SecondParameterKey = "Second";
    static inline const std::string ThirdParameterKey = "Third";
    static inline const std::string ScoreParameterKey = "Score";
    static inline const std::string LevelParameterKey = "Level";
    static inline const std::string StatusParameterKey = "Status";
    static inline const std::string ValueParameterKey = "Value";
    static inline const std::string FlowTypeParameterKey = "FlowType";
    static inline const std::string ItemTypeParameterKey = "ItemType";
    static inline const std::string ItemIdParameterKey = "ItemID";
    static inline const std::string AmountParameterKey = "Amount";
    static inline const std::string CurrencyParameterKey = "Currency";
    /// The most entries each held list keeps while analytics is inactive.
    static constexpr std::size_t MaximumCachedRecords = 1000;
    /// The manager's logging category.
    static inline const std::string LogCategory = "Kestrune.Analytics.AnalyticsManager";

    /// Advert kinds on the analytics side, ordered unlike the advert manager's AdType: convert by name.
    enum class AdvertType { Banner, Interstitial, VideoReward, OfferWall };
    enum class AdvertMode { Shown, Failure, Clicked, Reward };

    /// A held event.
    struct Event {
        std::string Name;
        EventDataPointer Data;
    };
    /// A held advert record.
    struct Advert {
        AnalyticsManager::AdvertType Type = AnalyticsManager::AdvertType::Banner;
        AnalyticsManager::AdvertMode Mode = AnalyticsManager::AdvertMode::Shown;
        std::string Placement;
    };
    /// One advert impression's revenue.
    class RevenueData {
    public:
        RevenueData(AnalyticsManager::AdvertType advertType, std::string advertPlatform, std::string currency, double revenue)
            : AdvertType(advertType), AdvertPlatform(std::move(advertPlatform)), Currency(std::move(currency)), Revenue(revenue) {}

        AnalyticsManager::AdvertType AdvertType;
        std::string AdvertPlatform;
        std::string Currency;
        double Revenue;
        std::optional<std::string> NetworkName, Type, ImpressionId, PlacementId, PlacementName, AdUnitId, AdUnitName, AdGroupType,
            AdGroupId, AdGroupName, AdGroupPriority, Precision;
    };
    /// Makes one controller.
    using ControllerFactory = std::shared_ptr<IAnalyticsController> (*)();

    ~AnalyticsManager() override;

    /// See the top of this header; nothing while active.
    void Activate();
    /// Only when the controllers exist and analytics is active.
    void Deactivate();
    bool Activated() const { return activated; }
    /// The controllers exist.
    bool Initialised() const { return initialised; }

    /// To every controller at once when they exist (not stored); otherwise kept as the pending value.
    void SetExperiment(const std::string& experiment);
    void SetSegment(const std::string& segmentName);

    /// A new empty dictionary when `data` is null; the subclass's common parameters added when asked.
    /// Sent as the caller's dictionary while active; held as a copy otherwise.
    void LogCustomEvent(const std::string& eventName, EventDataPointer data, bool addCommonParameters);
    void LogAdvert(AdvertType type, AdvertMode mode, const std::string& placement);
    void LogAdvert(AdvertType type, const std::string& placement) { LogAdvert(type, AdvertMode::Shown, placement); }
    void LogAdvertFailed(AdvertType type, const std::string& placement) { LogAdvert(type, AdvertMode::Failure, placement); }
    void LogAdvertClicked(AdvertType type, const std::string& placement) { LogAdvert(type, AdvertMode::Clicked, placement); }
    void LogAdvertReward(const std::string& placement) { LogAdvert(AdvertType::VideoReward, AdvertMode::Reward, placement); }
    /// Sent or held; either way accumulated by the subclass once.
    void LogAdvertRevenue(const RevenueData& data);

    /// Invoked at once while active, otherwise at the next activation.
    void RegisterActivatedAction(const Engine::Action<>& action);
    void UnegisterActivatedAction(const Engine::Action<>& action);

    /// The provider passed with every advert record.
    static std::string AdvertProvider() { return "applovin"; }
    /// The execution queue, acquired at registration.
    Engine::Ref<Kestrune::Execution::ExecutionManager> ExecutionManager() const { return executionManager; }
    /// The controllers, in creation order.
    const std::vector<std::shared_ptr<IAnalyticsController>>& AnalyticsControllers() const { return analyticsControllers; }
    /// The held events, oldest first.
    const std::deque<Event>& CachedEvents() const { return cachedEvents; }
    /// The names of the held events, oldest first.
    std::vector<std::string> HeldEvents() const;
    /// The factories of the concrete controllers, in creation order.
    static const std::vector<ControllerFactory>& ControllerFactories();

    /// Seconds in the background after which a resume starts a new session.
    virtual int SessionTimeout() const = 0;
    virtual std::string GetPlayerId() = 0;

protected:
    AnalyticsManager();

    virtual void AddCommonParameters(EventData& data) = 0;
    virtual void AccumulateAdvertRevenue(AdvertType type, const std::string& currency, double amount) = 0;
    /// One new instance of every concrete controller, in order (ControllerFactories).
    virtual std::vector<std::shared_ptr<IAnalyticsController>> CreateAnalyticsControllers();

    /// The base, then acquires the execution manager.
    void OnRegister() override;
    /// The base, then empties the caches and takes the player id from GetPlayerId().
    void OnInitialise() override;

private:
    std::vector<std::shared_ptr<IAnalyticsController>> analyticsControllers;
    bool initialised = false;
    bool activated = false;
    std::optional<std::string> experiement;
    std::optional<std::string> segment;
    std::deque<Event> cachedEvents;
    std::deque<Advert> cachedAdverts;
    std::deque<RevenueData> cachedAdvertRevenue;
    std::string playerId;
    Engine::Event<> HasActivated;
    Engine::Ref<Kestrune::Execution::ExecutionManager> executionManager;
};

} // namespace Kestrune::Analytics
