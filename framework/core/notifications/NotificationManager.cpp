#include "framework/core/notifications/NotificationManager.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <typeinfo>

#include "engine/lang/Exception.h"
#include "engine/lang/TypeOf.h"
#include "engine/lang/Value.h"
#include "framework/core/reflection/TypeHelper.h"

namespace Kestrune::NotificationManagement {

namespace {

constexpr const char* kNullListenerMessage = "Specified notificationListener cannot be null";

const char* BooleanText(bool value) { return value ? "True" : "False"; }

} // namespace

// ---- TriggerMap ----

const NotificationManager::TriggerMap::PriorityHighToLowComparer NotificationManager::TriggerMap::priorityComparer{};

int NotificationManager::TriggerMap::PriorityHighToLowComparer::Compare(const std::shared_ptr<INotificationTrigger<>>& trigger1,
                                                                        const std::shared_ptr<INotificationTrigger<>>& trigger2) const {
    // Widened: the plain difference of two ints may overflow.
    const std::int64_t difference = static_cast<std::int64_t>(trigger2->priority()) - trigger1->priority();
    return static_cast<int>(std::clamp<std::int64_t>(difference, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

NotificationManager::TriggerMap::TriggerMap(std::type_index notificationType) : notificationType(notificationType) {}

int NotificationManager::TriggerMap::CalculateTriggerInsertionIndex(const std::vector<std::shared_ptr<INotificationTrigger<>>>& list,
                                                                    const std::shared_ptr<INotificationTrigger<>>& trigger) {
    int low = 0;
    int high = static_cast<int>(list.size()) - 1;
    while (low <= high) {
        const int middle = low + (high - low) / 2;
        const int comparison = priorityComparer.Compare(list[static_cast<std::size_t>(middle)], trigger);
        if (comparison == 0) return middle;
        if (comparison < 0) low = middle + 1; // the element's priority is higher
        else high = middle - 1;
    }
    return low;
}

void NotificationManager::TriggerMap::Add(INotificationListener* listener, const std::shared_ptr<INotificationTrigger<>>& trigger) {
    triggersByListener.Add(listener, trigger);
    sortedTriggers.Insert(trigger, &CalculateTriggerInsertionIndex);
    snapshot = nullptr;
}

bool NotificationManager::TriggerMap::Remove(INotificationListener* listener) {
    std::shared_ptr<INotificationTrigger<>> trigger;
    if (!triggersByListener.TryGetValue(listener, trigger)) return false;
    triggersByListener.Remove(listener);
    sortedTriggers.Remove(trigger);
    snapshot = nullptr;
    return true;
}

void NotificationManager::TriggerMap::Invoke(INotification& notification) {
    sortedTriggers.Acquire();
    try {
        // The list as it stands now, changes pending from an enclosing pass included.
        if (!snapshot) {
            auto order = std::make_shared<Snapshot>();
            for (const std::shared_ptr<INotificationTrigger<>>& trigger : sortedTriggers.enumerableItems()) order->push_back(trigger.get());
            snapshot = std::move(order);
        }
        const std::shared_ptr<const Snapshot> triggers = snapshot;
        for (INotificationTrigger<>* trigger : *triggers) trigger->Invoke(notification);
    } catch (...) {
        // Released on the way out too, so registrations made before the failure still take effect.
        try {
            sortedTriggers.Release();
        } catch (...) {
        }
        throw;
    }
    sortedTriggers.Release();
}

void NotificationManager::TriggerMap::ValidateListener(INotificationListener* listener, bool expectListener) const {
    const bool present = Contains(listener);
    if (present == expectListener) return;
    throw Engine::InvalidOperationException("Listener mismatch in " + ToString() + " (expectedListener=" + BooleanText(expectListener) +
                                            ", listenerPresent=" + BooleanText(present) + ", listener=" + ListenerText(listener) + ")");
}

INotificationListener* NotificationManager::TriggerMap::GetListener(const std::shared_ptr<INotificationTrigger<>>& trigger) {
    for (INotificationListener* listener : triggersByListener.Keys()) {
        std::shared_ptr<INotificationTrigger<>> registered;
        if (triggersByListener.TryGetValue(listener, registered) && registered == trigger) return listener;
    }
    throw Engine::ArgumentOutOfRangeException("trigger", "Cannot find the specified trigger.");
}

std::string NotificationManager::TriggerMap::ToString() const {
    // Borrowed for the call: the box does not own the map.
    const Engine::Value self = Engine::Value::Object(
        std::shared_ptr<void>(std::shared_ptr<void>(), const_cast<Engine::Reflected*>(static_cast<const Engine::Reflected*>(this))), GetType());
    return TypeHelper::GetStringForSerialisableData(self);
}

// ---- ListenerMap ----

bool NotificationManager::ListenerMap::Contains(std::type_index notificationType) const {
    return std::find(notificationTypes.begin(), notificationTypes.end(), notificationType) != notificationTypes.end();
}

void NotificationManager::ListenerMap::Add(std::type_index notificationType) {
    if (!Contains(notificationType)) notificationTypes.push_back(notificationType);
}

void NotificationManager::ListenerMap::Remove(std::type_index notificationType) {
    const auto found = std::find(notificationTypes.begin(), notificationTypes.end(), notificationType);
    if (found != notificationTypes.end()) notificationTypes.erase(found);
}

void NotificationManager::ListenerMap::Invoke(const Engine::Action<std::type_index>& action) const {
    const std::vector<std::type_index> types = notificationTypes;
    for (const std::type_index& type : types) action(type);
}

// ---- NotificationManager ----

NotificationManager::NotificationManager() = default;
NotificationManager::~NotificationManager() = default;

void NotificationManager::RequireListener(INotificationListener* listener) {
    if (listener == nullptr) throw Engine::ArgumentException(kNullListenerMessage);
}

void NotificationManager::ListenForType(std::type_index notificationType, INotificationListener* listener,
                                        std::shared_ptr<INotificationTrigger<>> trigger) {
    RequireListener(listener);
    if (!trigger) throw Engine::ArgumentNullException("trigger");
    std::shared_ptr<TriggerMap> triggerMap;
    if (!triggerMapsByNotificationType.TryGetValue(notificationType, triggerMap)) {
        triggerMap = std::make_shared<TriggerMap>(notificationType);
        triggerMapsByNotificationType.Add(notificationType, triggerMap);
    }
    triggerMap->Add(listener, trigger);
    std::shared_ptr<ListenerMap> listenerMap;
    if (!listenerMapByListener.TryGetValue(listener, listenerMap)) {
        listenerMap = std::make_shared<ListenerMap>();
        listenerMapByListener.Add(listener, listenerMap);
    }
    listenerMap->Add(notificationType);
}

bool NotificationManager::IsListeningForType(std::type_index notificationType, INotificationListener* listener) {
    std::shared_ptr<ListenerMap> listenerMap;
    return listenerMapByListener.TryGetValue(listener, listenerMap) && listenerMap->Contains(notificationType);
}

void NotificationManager::RemoveTrigger(std::type_index notificationType, INotificationListener* listener) {
    std::shared_ptr<TriggerMap> triggerMap;
    if (!triggerMapsByNotificationType.TryGetValue(notificationType, triggerMap)) return;
    triggerMap->Remove(listener);
    // Dropped at once, also during its own pass (which holds the map); a later Listen makes a fresh one.
    if (triggerMap->numListeners() == 0) triggerMapsByNotificationType.Remove(notificationType);
}

void NotificationManager::StopListenerForType(std::type_index notificationType, INotificationListener* listener) {
    RequireListener(listener);
    if (!IsListeningForType(notificationType, listener)) return;
    RemoveTrigger(notificationType, listener);
    std::shared_ptr<ListenerMap> listenerMap;
    listenerMapByListener.TryGetValue(listener, listenerMap);
    listenerMap->Remove(notificationType);
    if (listenerMap->numNotificationTypes() == 0) listenerMapByListener.Remove(listener);
}

void NotificationManager::StopListenerForAllTypes(INotificationListener* listener) {
    RequireListener(listener);
    std::shared_ptr<ListenerMap> listenerMap;
    if (!listenerMapByListener.TryGetValue(listener, listenerMap)) return;
    listenerMap->Invoke([this, listener](std::type_index notificationType) { RemoveTrigger(notificationType, listener); });
    listenerMapByListener.Remove(listener);
}

void NotificationManager::TriggerNotification(INotification& notification) { Trigger(typeid(notification), notification); }

void NotificationManager::Trigger(std::type_index notificationType, INotification& notification) {
    std::shared_ptr<TriggerMap> triggerMap;
    // Held for the pass: the map may leave the dictionary while its listeners run.
    if (triggerMapsByNotificationType.TryGetValue(notificationType, triggerMap)) triggerMap->Invoke(notification);
}

void NotificationManager::ValidateMaps(std::type_index notificationType, INotificationListener* listener, bool expectMap,
                                       bool expectListenerMap) {
    static_cast<void>(expectMap);
    if (IsListeningForType(notificationType, listener) != expectListenerMap)
        throw Engine::InvalidOperationException("Map validation failed");
}

void NotificationManager::ValidateListenerRemoval(INotificationListener* listener) {
    if (listenerMapByListener.ContainsKey(listener))
        throw Engine::InvalidOperationException("Listener " + ListenerText(listener) + " is still present in listener-map");
}

std::string NotificationManager::ListenerText(INotificationListener* listener) {
    if (listener == nullptr) return std::string();
    if (const auto* reflected = dynamic_cast<const Engine::Reflected*>(listener)) return reflected->ToString();
    const INotificationListener& object = *listener;
    if (const Engine::Type* type = Engine::FindTypeOf(typeid(object))) return type->FullName();
    return Engine::CppTypeName(typeid(object));
}

} // namespace Kestrune::NotificationManagement
