/*
 * Passes each call on to every controller, or holds it until analytics is activated. The first
 * Activate creates and sets up the controllers, then hands over the pending experiment and
 * segment, then the held events, adverts and revenue, and last runs the waiting actions. Two flags
 * steer this: initialised is set once and decides whether an experiment or segment can be passed
 * on, while activated follows Activate and Deactivate and decides whether records are sent or
 * held.
 */
#include "services/analytics/AnalyticsManager.h"

#include <utility>

#include "framework/core/execution/ExecutionManager.h"
#include "framework/core/initialisation/Initialiser.h"
#include "services/analytics/IAnalyticsController.h"

namespace Kestrune::Analytics {

namespace {

/// Appends to a held list, dropping the oldest entry when it is full.
template <typename T>
void Hold(std::deque<T>& list, T entry) {
    while (list.size() >= AnalyticsManager::MaximumCachedRecords) list.pop_front();
    list.push_back(std::move(entry));
}

} // namespace

AnalyticsManager::AnalyticsManager() = default;
AnalyticsManager::~AnalyticsManager() = default;

void AnalyticsManager::OnRegister() {
    Manager::OnRegister();
    executionManager = Initialiser()->AcquireManager<Kestrune::Execution::ExecutionManager>();
}

void AnalyticsManager::OnInitialise() {
    Manager::OnInitialise();
    // Records held before this step are dropped, while a pending experiment or segment is kept.
    cachedEvents.clear();
    cachedAdverts.clear();
    cachedAdvertRevenue.clear();
    playerId = GetPlayerId();
}

std::vector<std::shared_ptr<IAnalyticsController>> AnalyticsManager::CreateAnalyticsControllers() {
    std::vector<std::shared_ptr<IAnalyticsController>> controllers;
    for (const ControllerFactory factory : ControllerFactories()) controllers.push_back(factory());
    return controllers;
}

void AnalyticsManager::Activate() {
    if (activated) return;
    if (initialised) {
        for (const auto& controller : analyticsControllers) controller->Activate();
    } else {
        // Empty results are left out here, so the loops over analyticsControllers can call through
        // each pointer without a check.
        for (auto& controller : CreateAnalyticsControllers())
            if (controller) analyticsControllers.push_back(std::move(controller));
        // Separate loops, so that all controllers are set up before one gets the player id, and
        // all have the id before one is activated.
        for (const auto& controller : analyticsControllers) controller->SetupController(*this, SessionTimeout());
        for (const auto& controller : analyticsControllers) controller->SetPlayerId(playerId);
        for (const auto& controller : analyticsControllers) controller->Activate();
        // Has to be set before the two blocks below: SetExperiment and SetSegment would otherwise
        // store the value again instead of passing it on.
        initialised = true;
        if (experiement) {
            const std::string pending = *std::exchange(experiement, std::nullopt);
            SetExperiment(pending);
        }
        if (segment) {
            const std::string pending = *std::exchange(segment, std::nullopt);
            SetSegment(pending);
        }
    }
    // Taken out before sending: a controller that logs while being handed the cache adds to a fresh list.
    const std::deque<Event> events = std::exchange(cachedEvents, {});
    for (const Event& event : events)
        for (const auto& controller : analyticsControllers) controller->LogCustomEvent(event.Name, event.Data);
    const std::deque<Advert> adverts = std::exchange(cachedAdverts, {});
    for (const Advert& advert : adverts)
        for (const auto& controller : analyticsControllers)
            controller->LogAdvert(advert.Type, advert.Mode, AdvertProvider(), advert.Placement);
    const std::deque<RevenueData> revenue = std::exchange(cachedAdvertRevenue, {});
    for (const RevenueData& record : revenue)
        for (const auto& controller : analyticsControllers) controller->LogAdvertRevenue(record);
    // Set after the held records went out, so a record logged meanwhile is held rather than sent
    // ahead of older ones, and before the waiting actions, so what they log is sent directly.
    activated = true;
    // Emptied before raising, so each waiting action runs for one activation only; one registered
    // by a running action is called at once, because activated is already true.
    const Engine::Event<> waiting = std::exchange(HasActivated, Engine::Event<>());
    waiting.Raise();
}

void AnalyticsManager::Deactivate() {
    if (!initialised || !activated) return;
    for (const auto& controller : analyticsControllers) controller->Deactivate();
    // The controllers and initialised are kept, so the next Activate only reactivates them and
    // sends what was held in between.
    activated = false;
}

void AnalyticsManager::SetExperiment(const std::string& experiment) {
    // Tests initialised, not activated: before the first activation only the latest value is kept,
    // and afterwards a value is passed on even while analytics is deactivated.
    if (!initialised) {
        experiement = experiment;
        return;
    }
    for (const auto& controller : analyticsControllers) controller->SetExperiment(experiment);
}

void AnalyticsManager::SetSegment(const std::string& segmentName) {
    if (!initialised) {
        segment = segmentName;
        return;
    }
    for (const auto& controller : analyticsControllers) controller->SetSegment(segmentName);
}

void AnalyticsManager::LogCustomEvent(const std::string& eventName, EventDataPointer data, bool addCommonParameters) {
    // Gives the code below a dictionary to dereference when the caller passes none.
    if (!data) data = std::make_shared<EventData>();
    // Done before the branch, so a held event carries the common parameters as they were when it
    // was logged.
    if (addCommonParameters) AddCommonParameters(*data);
    if (activated) {
        for (const auto& controller : analyticsControllers) controller->LogCustomEvent(eventName, data);
    } else {
        // A copy: the caller may go on changing its dictionary before consent sends it.
        Hold(cachedEvents, Event{eventName, std::make_shared<EventData>(*data)});
    }
}

void AnalyticsManager::LogAdvert(AdvertType type, AdvertMode mode, const std::string& placement) {
    if (activated) {
        for (const auto& controller : analyticsControllers) controller->LogAdvert(type, mode, AdvertProvider(), placement);
    } else {
        // The provider is not held; Activate asks for it when it sends the record.
        Hold(cachedAdverts, Advert{type, mode, placement});
    }
}

void AnalyticsManager::LogAdvertRevenue(const RevenueData& data) {
    if (activated) {
        for (const auto& controller : analyticsControllers) controller->LogAdvertRevenue(data);
    } else {
        Hold(cachedAdvertRevenue, data);
    }
    // Counted at once, whether sent or held. Activate hands held records straight to the
    // controllers and not through this method, so none is counted twice.
    AccumulateAdvertRevenue(data.AdvertType, data.Currency, data.Revenue);
}

void AnalyticsManager::RegisterActivatedAction(const Engine::Action<>& action) {
    if (!action) return;
    // Once analytics is active the action runs inside this call; otherwise it waits for the next
    // activation.
    if (activated) action();
    else HasActivated.Add(action);
}

void AnalyticsManager::UnegisterActivatedAction(const Engine::Action<>& action) { HasActivated.Remove(action); }

// Lists event names from oldest to newest; held adverts and revenue are not included.
std::vector<std::string> AnalyticsManager::HeldEvents() const {
    std::vector<std::string> names;
    names.reserve(cachedEvents.size());
    for (const Event& event : cachedEvents) names.push_back(event.Name);
    return names;
}

} // namespace Kestrune::Analytics
