/*
 * Keeps registrations in two directions: per notification class a TriggerMap sorted by falling
 * priority, and per listener address a ListenerMap of the classes it listens to. Listening runs
 * from ListenForType through TriggerMap::Add to RefreshPass, which copies the map's view into a
 * flat table; stopping goes back the same way through TakeTrigger. Both directions must change
 * together, and every change to a TriggerMap needs a RefreshPass, or the table keeps pointers into
 * an old list. A list that a pass is walking is replaced by a copy, not edited. Registrations of
 * destroyed listeners are dropped when a later Listen meets their class or address.
 */
#include "framework/core/notifications/NotificationManager.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <typeinfo>
#include <utility>

#include "engine/lang/Exception.h"
#include "engine/lang/TypeOf.h"
#include "engine/lang/Value.h"
#include "engine/object/Object.h"
#include "framework/core/collections/ItemText.h"
#include "framework/core/reflection/TypeHelper.h"

namespace Kestrune::NotificationManagement {

namespace {

constexpr const char* kNullListenerMessage = "Specified notificationListener cannot be null";

const char* BooleanText(bool value) { return value ? "True" : "False"; }

} // namespace

// ---- ListenerKey ----

NotificationManager::ListenerKey NotificationManager::ListenerKey::Of(INotificationListener* listener) {
    // An address can be used again by a later object, so for an Engine::Object the identity is
    // kept too and tells the two apart. Other listeners keep the default identity and are known by
    // address alone.
    ListenerKey key;
    key.address = listener;
    if (const auto* object = dynamic_cast<const Engine::Object*>(listener)) key.identity = Engine::IdentityOf(*object);
    return key;
}

// ---- TriggerMap ----

const NotificationManager::TriggerMap::PriorityHighToLowComparer NotificationManager::TriggerMap::priorityComparer{};

// Negative when trigger1 has the higher priority, so higher priorities sort first. Clamping keeps
// the sign: priorities -1 and 2147483647 differ by 2147483648, which becomes 2147483647 instead of
// wrapping to a negative int.
int NotificationManager::TriggerMap::PriorityHighToLowComparer::Compare(const std::shared_ptr<INotificationTrigger<>>& trigger1,
                                                                        const std::shared_ptr<INotificationTrigger<>>& trigger2) const {
    // Widened: the plain difference of two ints may overflow.
    const std::int64_t difference = static_cast<std::int64_t>(trigger2->priority()) - trigger1->priority();
    return static_cast<int>(std::clamp<std::int64_t>(difference, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Maps are made with make_shared because ToString calls shared_from_this, which needs a shared
// owner.
std::shared_ptr<NotificationManager::TriggerMap> NotificationManager::TriggerMap::Create(NotificationClass::Id notificationType) {
    return std::make_shared<TriggerMap>(Token(), notificationType);
}

NotificationManager::TriggerMap::TriggerMap(Token, NotificationClass::Id notificationType) : notificationType(notificationType) {}

// The map can go away during its own pass, so the list is handed to Retire rather than deleted
// here.
NotificationManager::TriggerMap::~TriggerMap() { Retire(list_); }

// Binary search for the place that keeps the list sorted by falling priority. With priorities 10,
// 5, 0, a new 7 compares with 5 (high becomes 0), then with 10 (low becomes 1), and goes in at
// index 1.
int NotificationManager::TriggerMap::CalculateTriggerInsertionIndex(const std::vector<Registration>& list,
                                                                    const std::shared_ptr<INotificationTrigger<>>& trigger) {
    int low = 0;
    int high = static_cast<int>(list.size()) - 1;
    while (low <= high) {
        const int middle = low + (high - low) / 2;
        const int comparison = priorityComparer.Compare(list[static_cast<std::size_t>(middle)].trigger, trigger);
        // An equal priority takes the place of the element met, which moves back by one. Delivery
        // order among equal priorities is therefore not the order of registration: adding C to A,
        // B of the same priority gives C, A, B.
        if (comparison == 0) return middle;
        if (comparison < 0) low = middle + 1; // the element's priority is higher
        else high = middle - 1;
    }
    return low;
}

// Compares addresses only, never identities, so an entry left by a destroyed object also matches a
// new object at that address. ListenForType clears such entries before it calls Add.
int NotificationManager::TriggerMap::IndexOf(INotificationListener* listener) const {
    if (list_ == nullptr) return -1;
    const std::vector<Registration>& registrations = list_->registrations;
    for (std::size_t index = 0; index < registrations.size(); ++index)
        if (registrations[index].listener.address == listener) return static_cast<int>(index);
    return -1;
}

// Returns a list that may be edited, with room for `added` more entries in all three vectors, so
// the inserts that follow do not reallocate.
NotificationManager::TriggerMap::List& NotificationManager::TriggerMap::Writable(std::size_t added) {
    const auto reserve = [added](List& list) {
        const std::size_t size = list.calls.size() + added;
        list.calls.reserve(size);
        list.typedCalls.reserve(size);
        list.registrations.reserve(size);
    };
    // A walked list must stay as it is for its pass, so the edit goes to a copy. The copy's
    // typedCalls start empty because their entries may point into the old list's calls; Publish
    // builds new ones.
    if (list_ == nullptr || list_->walked) {
        auto fresh = list_ == nullptr ? std::make_unique<List>() : std::make_unique<List>(List{false, false, list_->calls, {}, list_->registrations});
        reserve(*fresh);
        // The pass walking the old list frees it.
        Retire(std::exchange(list_, fresh.release()));
    } else {
        reserve(*list_);
    }
    // The list or its storage may just have moved, so the published pointers are renewed before
    // the caller edits anything.
    Publish();
    return *list_;
}

// The duplicate test and the calls into the trigger come before Writable, so an exception from
// them leaves the list untouched.
void NotificationManager::TriggerMap::Add(INotificationListener* listener, const std::shared_ptr<INotificationTrigger<>>& trigger) {
    if (IndexOf(listener) >= 0)
        throw Engine::ArgumentException("The key '" + Collections::Generic::Detail::ItemText(listener) + "' already exists in this dictionary.");
    const ListenerKey key = ListenerKey::Of(listener);
    const INotificationTrigger<>::DirectCall direct = trigger->GetDirectCall();
    const INotificationTrigger<>::TypedCall typed = trigger->GetTypedCall(notificationType);
    List& list = Writable(1);
    const auto index = static_cast<std::ptrdiff_t>(CalculateTriggerInsertionIndex(list.registrations, trigger));
    // The same index is used for calls and registrations: entry i of both must describe the same
    // registration, as Take erases from both by one index.
    list.calls.insert(list.calls.begin() + index, Call{typed.function, typed.target, key.identity.slot, key.identity.generation, direct.function, direct.target});
    list.registrations.insert(list.registrations.begin() + index, Registration{key, trigger});
    Publish();
}

// Rebuilds the compact call table and the pointer and count that View's readers depend on. It must
// follow every insert, erase or reallocation, because entries can hold addresses of elements in
// calls.
void NotificationManager::TriggerMap::Publish() noexcept {
    if (list_ == nullptr) {
        firstCall_ = nullptr;
        callCount_ = 0;
        return;
    }
    // Within the room Writable made, so nothing here allocates.
    std::vector<TypedCall>& typedCalls = list_->typedCalls;
    typedCalls.clear();
    // Generation 0 with a typed call gives an entry that can be called straight away. In every
    // other case the function is null and the target is the full Call, which has the slot, the
    // generation and the direct call.
    for (const Call& call : list_->calls)
        typedCalls.push_back(call.generation == 0 && call.typed != nullptr ? TypedCall{call.typed, call.typedTarget}
                                                                             : TypedCall{nullptr, &call});
    firstCall_ = typedCalls.data();
    callCount_ = typedCalls.size();
}

// Removes the listener's entry and hands its trigger back, or null when there is none. Returning
// it leaves the last release to the caller, since destroying a trigger can run code held by its
// action.
std::shared_ptr<INotificationTrigger<>> NotificationManager::TriggerMap::Take(INotificationListener* listener) {
    const int found = IndexOf(listener);
    if (found < 0) return nullptr;
    const auto index = static_cast<std::ptrdiff_t>(found);
    List& list = Writable(0);
    std::shared_ptr<INotificationTrigger<>> trigger = std::move(list.registrations[static_cast<std::size_t>(index)].trigger);
    list.calls.erase(list.calls.begin() + index);
    list.registrations.erase(list.registrations.begin() + index);
    // An emptied list is given up altogether, so list_ is null when there are no registrations,
    // and Publish then clears the pointer and the count.
    if (list.registrations.empty()) Retire(std::exchange(list_, nullptr));
    Publish();
    return trigger;
}

// The addresses are collected in a separate vector so that the caller can remove entries while
// looping over them. They serve as keys only, as the objects are gone.
std::vector<INotificationListener*> NotificationManager::TriggerMap::GoneListeners() const {
    std::vector<INotificationListener*> gone;
    if (list_ != nullptr)
        for (const Registration& registration : list_->registrations)
            if (registration.listener.IsGone()) gone.push_back(registration.listener.address);
    return gone;
}

void NotificationManager::TriggerMap::ValidateListener(INotificationListener* listener, bool expectListener) const {
    const bool present = Contains(listener);
    if (present == expectListener) return;
    throw Engine::InvalidOperationException("Listener mismatch in " + ToString() + " (expectedListener=" + BooleanText(expectListener) +
                                            ", listenerPresent=" + BooleanText(present) + ", listener=" + ListenerText(listener) + ")");
}

// Looks for the same trigger object, not an equal one; if it is registered for several listeners,
// the first in delivery order is returned.
INotificationListener* NotificationManager::TriggerMap::GetListener(const std::shared_ptr<INotificationTrigger<>>& trigger) const {
    if (list_ != nullptr)
        for (const Registration& registration : list_->registrations)
            if (registration.trigger == trigger) return registration.listener.address;
    throw Engine::ArgumentOutOfRangeException("trigger", "Cannot find the specified trigger.");
}

std::string NotificationManager::TriggerMap::ToString() const {
    return TypeHelper::GetStringForSerialisableData(Engine::Value::From(std::const_pointer_cast<TriggerMap>(shared_from_this())));
}

// ---- ListenerMap ----

bool NotificationManager::ListenerMap::Contains(NotificationClass::Id notificationType) const {
    return std::find(notificationTypes.begin(), notificationTypes.end(), notificationType) != notificationTypes.end();
}

void NotificationManager::ListenerMap::Add(NotificationClass::Id notificationType) {
    if (!Contains(notificationType)) notificationTypes.push_back(notificationType);
}

void NotificationManager::ListenerMap::Remove(NotificationClass::Id notificationType) {
    const auto found = std::find(notificationTypes.begin(), notificationTypes.end(), notificationType);
    if (found != notificationTypes.end()) notificationTypes.erase(found);
}

// Loops over a copy, so the action may add or remove classes without invalidating the loop.
void NotificationManager::ListenerMap::Invoke(const Engine::Action<NotificationClass::Id>& action) const {
    const std::vector<NotificationClass::Id> types = notificationTypes;
    for (const NotificationClass::Id type : types) action(type);
}

// ---- NotificationManager ----

NotificationManager::NotificationManager() = default;
NotificationManager::~NotificationManager() = default;

void NotificationManager::RequireListener(INotificationListener* listener) {
    if (listener == nullptr) throw Engine::ArgumentException(kNullListenerMessage);
}

// Callers update listenerMapByListener themselves; this changes only the class's side. The trigger
// is returned, not destroyed here, so that its destructor runs after the map and the pass table
// agree again.
std::shared_ptr<INotificationTrigger<>> NotificationManager::TakeTrigger(NotificationClass::Id notificationType,
                                                                         INotificationListener* listener) {
    if (notificationType >= triggerMapsByNotificationType.size() || !triggerMapsByNotificationType[notificationType]) return nullptr;
    std::shared_ptr<TriggerMap>& map = triggerMapsByNotificationType[notificationType];
    std::shared_ptr<INotificationTrigger<>> trigger = map->Take(listener);
    // Dropped at once, also during its own pass (which holds only the list); a later Listen makes a fresh one.
    if (map->numListeners() == 0) map.reset();
    RefreshPass(notificationType);
    return trigger;
}

// The class must already have a slot in triggerMapsByNotificationType, which also sets the new
// size of passes_. Growing can move the storage, so passTable_ and passCount_ are read again.
void NotificationManager::RefreshPass(NotificationClass::Id notificationType) {
    if (notificationType >= passes_.size()) {
        passes_.resize(triggerMapsByNotificationType.size());
        passTable_ = passes_.data();
        passCount_ = passes_.size();
    }
    const std::shared_ptr<TriggerMap>& map = triggerMapsByNotificationType[notificationType];
    // Only the Calls part of the entry is replaced; whatever else the entry holds stays. A class
    // without a map gets empty Calls.
    static_cast<TriggerMap::Calls&>(passes_[notificationType]) = map ? map->View() : TriggerMap::Calls{};
}

void NotificationManager::DropGoneListeners(NotificationClass::Id notificationType) {
    if (notificationType >= triggerMapsByNotificationType.size() || !triggerMapsByNotificationType[notificationType]) return;
    // Holds the removed triggers until the function ends, so none is destroyed while the loop is
    // still changing the maps.
    std::vector<std::shared_ptr<INotificationTrigger<>>> dropped;
    for (INotificationListener* listener : triggerMapsByNotificationType[notificationType]->GoneListeners()) {
        const auto found = listenerMapByListener.find(listener);
        if (found != listenerMapByListener.end()) {
            found->second.Remove(notificationType);
            if (found->second.numNotificationTypes() == 0) listenerMapByListener.erase(found);
        }
        dropped.push_back(TakeTrigger(notificationType, listener));
    }
}

// Old entries are cleared first, then the trigger is added on the class's side, then on the
// listener's. A listener already registered for this class makes Add throw before either side
// changes, so it has to stop listening before it can register another trigger.
void NotificationManager::ListenForType(NotificationClass::Id notificationType, INotificationListener* listener,
                                        std::shared_ptr<INotificationTrigger<>> trigger) {
    RequireListener(listener);
    if (!trigger) throw Engine::ArgumentNullException("trigger");
    const ListenerKey key = ListenerKey::Of(listener);
    // Registrations left at this address by a destroyed object are not this listener's.
    const auto known = listenerMapByListener.find(listener);
    if (known != listenerMapByListener.end() && !known->second.Listener().IsSame(key)) StopListenerForAllTypes(listener);
    DropGoneListeners(notificationType);

    if (notificationType >= triggerMapsByNotificationType.size()) triggerMapsByNotificationType.resize(notificationType + 1);
    // The reference is taken after the resize, which would invalidate an earlier one.
    std::shared_ptr<TriggerMap>& map = triggerMapsByNotificationType[notificationType];
    if (!map) map = TriggerMap::Create(notificationType);
    map->Add(listener, trigger);
    RefreshPass(notificationType);
    listenerMapByListener.try_emplace(listener, key).first->second.Add(notificationType);
}

// A destroyed listener reads as not listening even while its registrations wait to be dropped.
// Null gives false, as ListenForType never enters it.
bool NotificationManager::IsListeningForType(NotificationClass::Id notificationType, INotificationListener* listener) {
    const auto found = listenerMapByListener.find(listener);
    return found != listenerMapByListener.end() && !found->second.Listener().IsGone() && found->second.Contains(notificationType);
}

void NotificationManager::StopListenerForType(NotificationClass::Id notificationType, INotificationListener* listener) {
    RequireListener(listener);
    // Also for a destroyed listener: its registrations go, though it no longer reads as listening.
    const auto found = listenerMapByListener.find(listener);
    if (found == listenerMapByListener.end() || !found->second.Contains(notificationType)) return;
    found->second.Remove(notificationType);
    if (found->second.numNotificationTypes() == 0) listenerMapByListener.erase(found);
    // Held until return, so the trigger is destroyed when both maps no longer know the
    // registration.
    const std::shared_ptr<INotificationTrigger<>> removed = TakeTrigger(notificationType, listener);
}

void NotificationManager::StopListenerForAllTypes(INotificationListener* listener) {
    RequireListener(listener);
    const auto found = listenerMapByListener.find(listener);
    if (found == listenerMapByListener.end()) return;
    // The entry is moved out and erased before the triggers are taken, so the loop does not depend
    // on an iterator or entry that could change. The triggers collected in `removed` are destroyed
    // only after the last class is done.
    const ListenerMap listenerMap = std::move(found->second);
    listenerMapByListener.erase(found);
    std::vector<std::shared_ptr<INotificationTrigger<>>> removed;
    listenerMap.Invoke([&](NotificationClass::Id notificationType) { removed.push_back(TakeTrigger(notificationType, listener)); });
}

void NotificationManager::Trigger(std::type_index notificationType, INotification& notification) {
    // A class without an id has never been listened to, so there is nothing to deliver; Find does
    // not hand out a new id for it.
    if (const std::optional<NotificationClass::Id> id = NotificationClass::Find(notificationType)) Trigger(*id, notification);
}

void NotificationManager::ValidateMaps(std::type_index notificationType, INotificationListener* listener, bool expectMap,
                                       bool expectListenerMap) {
    static_cast<void>(expectMap);
    const std::optional<NotificationClass::Id> id = NotificationClass::Find(notificationType);
    // A class without an id counts as not listened to, so it passes when expectListenerMap is
    // false.
    if ((id && IsListeningForType(*id, listener)) != expectListenerMap) throw Engine::InvalidOperationException("Map validation failed");
}

void NotificationManager::ValidateListenerRemoval(INotificationListener* listener) {
    if (listenerMapByListener.contains(listener))
        throw Engine::InvalidOperationException("Listener " + ListenerText(listener) + " is still present in listener-map");
}

// Takes the most telling text available: the object's own ToString, then the name of its
// registered type, then the C++ type name. A listener that is not null must still be alive,
// because its run-time class is read.
std::string NotificationManager::ListenerText(INotificationListener* listener) {
    if (listener == nullptr) return std::string();
    if (const auto* reflected = dynamic_cast<const Engine::Reflected*>(listener)) return reflected->ToString();
    // typeid needs the object, not the pointer, to give the run-time class of the listener.
    const INotificationListener& object = *listener;
    if (const Engine::Type* type = Engine::FindTypeOf(typeid(object))) return type->FullName();
    return Engine::CppTypeName(typeid(object));
}

} // namespace Kestrune::NotificationManagement
