#pragma once
// The hub of notifications. Per notification class a TriggerMap keeps each listener's one trigger
// in delivery order (highest priority first); per listener a ListenerMap keeps the classes it is
// registered for. Trigger delivers synchronously to the triggers of the notification's exact
// run-time class, found by its NotificationClass id in a flat table.
//
// A class's triggers live in a list that is copied on write while a pass walks it (as Event's
// handlers are): a delivery pass walks the list current when it starts, so a trigger removed
// during the pass is still called later in it and one added during it is not; a nested pass
// walks the list as it stands then, changes of the outer pass included. A change made while no
// pass walks the list is made in place. A trigger's exception leaves the pass at once and
// reaches the caller; the pass only walked the list, so every registration made before the
// failure stands. IsListening and StopListener see changes at once.
//
// Listeners are kept by identity, never owned: a listener that is an engine object is known by its
// object identity as well as its address, so once the engine destroys it, it reads as gone (not
// listening, not called) even while its registrations wait to be removed; they are dropped when
// the listener's StopListener runs or the class gets a new registration. Main thread only.

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/lang/Reflected.h"
#include "engine/lang/Type.h"
#include "engine/object/ObjectTable.h"
#include "framework/core/managers/BaseManager.h"
#include "framework/core/notifications/IListenAndNotify.h"
#include "framework/core/notifications/NotificationClass.h"

namespace Kestrune::NotificationManagement {

/// The notification hub (see the top of this header).
class NotificationManager : public BaseManager, public IListenAndNotify {
    ENGINE_COMPONENT(NotificationManager, BaseManager)
    ENGINE_INTERFACES(IListenAndNotify);

    static void Reflect(::Engine::TypeBuilder<NotificationManager>& builder);

public:
    /// The class's log category.
    static inline const std::string logCategory = "Kestrune.NotificationManagement.NotificationManager";

    /// A listener as the maps know it: its address, plus its object identity when it is an engine
    /// object, so that it reads as gone once the engine destroys it and another object made later
    /// at the same address is another listener. Lookups go by address alone and never touch the
    /// listener, which may be gone.
    struct ListenerKey {
        INotificationListener* address = nullptr;
        Engine::Detail::ObjectIdentity identity; // generation 0 for a listener that is no engine object

        /// The key of a live listener.
        static ListenerKey Of(INotificationListener* listener);
        /// True once the engine has destroyed the listener.
        bool IsGone() const noexcept {
            return identity.generation != 0 && !Engine::Detail::ObjectTable::IsLive(identity.slot, identity.generation);
        }
        /// The same object, or the same plain listener.
        bool IsSame(const ListenerKey& other) const noexcept {
            return address == other.address && identity.slot == other.identity.slot && identity.generation == other.identity.generation;
        }
    };

    /// The registrations of one notification class; always kept by a shared_ptr (see Create).
    class TriggerMap : public Engine::Reflected, public std::enable_shared_from_this<TriggerMap> {
        ENGINE_REFLECTED(TriggerMap, Engine::Reflected)
        static void Reflect(::Engine::TypeBuilder<TriggerMap>& builder);
        struct Token {
            explicit Token() = default;
        };

    public:
        /// Orders triggers by priority, highest first.
        class PriorityHighToLowComparer {
        public:
            /// trigger2's priority minus trigger1's (clamped to the int range).
            int Compare(const std::shared_ptr<INotificationTrigger<>>& trigger1,
                        const std::shared_ptr<INotificationTrigger<>>& trigger2) const;
        };

        /// One listener's trigger.
        struct Registration {
            ListenerKey listener;
            std::shared_ptr<INotificationTrigger<>> trigger;
        };

        /// The comparer of the insertion search.
        static const PriorityHighToLowComparer priorityComparer;

        /// The map of that class, without registrations.
        static std::shared_ptr<TriggerMap> Create(NotificationClass::Id notificationType);
        TriggerMap(Token, NotificationClass::Id notificationType);
        TriggerMap(const TriggerMap&) = delete;
        TriggerMap& operator=(const TriggerMap&) = delete;
        ~TriggerMap() override;

        /// The number of listeners registered for the class.
        int numListeners() const { return list_ != nullptr ? static_cast<int>(list_->registrations.size()) : 0; }
        /// Whether the listener has a trigger here.
        bool Contains(INotificationListener* listener) const { return IndexOf(listener) >= 0; }
        /// Records the listener's trigger in delivery order. ArgumentException "The key '<listener>'
        /// already exists in this dictionary." for a listener already registered (nothing changes).
        void Add(INotificationListener* listener, const std::shared_ptr<INotificationTrigger<>>& trigger);
        /// Removes the listener's trigger; false when it had none.
        bool Remove(INotificationListener* listener) { return Take(listener) != nullptr; }
        /// The delivery pass (see the top of NotificationManager.h).
        void Invoke(INotification& notification) const { InvokeCalls(View(), notification); }
        /// The same pass for a notification known to be of exactly the map's class T: triggers with a
        /// typed call for T get the notification as a T through it, the others their direct call.
        template <typename T>
        void InvokeTyped(T& notification) const {
            InvokeTypedCalls(View(), notification);
        }
        /// InvalidOperationException "Listener mismatch in ..." when the listener's presence differs
        /// from `expectListener`.
        void ValidateListener(INotificationListener* listener, bool expectListener) const;
        /// The listener that registered the trigger; ArgumentOutOfRangeException ("trigger",
        /// "Cannot find the specified trigger.") when none did.
        INotificationListener* GetListener(const std::shared_ptr<INotificationTrigger<>>& trigger) const;
        /// The map's serialisable data.
        std::string ToString() const override;

        /// Where a trigger goes into the ordered list: the halving search over priorities.
        static int CalculateTriggerInsertionIndex(const std::vector<Registration>& list,
                                                  const std::shared_ptr<INotificationTrigger<>>& trigger);

    private:
        friend class NotificationManager;

        // What the pass reads of a registration, apart from the rest so the walk touches one dense array.
        struct Call {
            // The trigger's typed call for the map's class (null when it has none), for InvokeTyped.
            void (*typed)();
            const void* typedTarget;
            std::uint32_t slot;       // the listener's identity; generation 0 when it is no engine object
            std::uint32_t generation;
            void (*function)(void* target, INotification& notification);
            void* target;
        };
        // What the typed pass reads of a registration, two words so that its walk is one dense array
        // of direct calls: the trigger's typed call for the map's class when the listener is no engine
        // object; otherwise no function, and the target is the registration's Call (see CallOther).
        struct TypedCall {
            void (*typed)();
            const void* target;
        };
        // The rest of the typed pass's calls: an engine-object listener, or a trigger without a typed call.
        template <typename T>
        [[gnu::noinline]] static void CallOther(const Call& call, T& notification) {
            if (call.generation != 0 && !Engine::Detail::ObjectTable::IsLive(call.slot, call.generation)) return;
            if (call.typed != nullptr) reinterpret_cast<void (*)(const void*, T&)>(call.typed)(call.typedTarget, notification);
            else call.function(call.target, notification);
        }
        // What a typed pass reads of the map: its list and that list's typed calls (all null while it
        // has none).
        struct List;
        struct Calls {
            List* list = nullptr;
            const TypedCall* first = nullptr;
            const TypedCall* end = nullptr;
        };
        Calls View() const noexcept { return {list_, firstCall_, firstCall_ + callCount_}; }
        static void InvokeCalls(const Calls& calls, INotification& notification) {
            List* const list = calls.list;
            if (list == nullptr) return;
            const Call* const first = list->calls.data();
            Walk(list, first, first + list->calls.size(), [&notification](const Call& call) {
                if (call.generation != 0 && !Engine::Detail::ObjectTable::IsLive(call.slot, call.generation)) return;
                call.function(call.target, notification);
            });
        }
        template <typename T>
        static void InvokeTyped(const TypedCall call, T& notification) {
            if (call.typed != nullptr) [[likely]]
                reinterpret_cast<void (*)(const void*, T&)>(call.typed)(call.target, notification);
            else
                CallOther<T>(*static_cast<const Call*>(call.target), notification);
        }
        template <typename T>
        static void InvokeTypedCalls(const Calls& calls, T& notification) {
            if (calls.list == nullptr) return;
            Walk(calls.list, calls.first, calls.end, [&notification](const TypedCall& call) { InvokeTyped<T>(call, notification); });
        }
        // One pass over the calls as they stood when it began. The outermost pass over a list marks it
        // walked: a change during the pass then works on a copy, and the walked list, retired instead
        // of freed, goes when that pass ends, so listeners may come and go (and the map itself be
        // dropped) during it. Plain stores, not a reference count: consecutive passes then carry no
        // chain of read-modify-writes through the list.
        template <typename Entry, typename Each>
        static void Walk(List* list, const Entry* call, const Entry* end, Each&& each) {
            if (list->walked) [[unlikely]] {
                for (; call != end; ++call) each(*call);
                return;
            }
            list->walked = true;
            const Pass pass{list};
            for (; call != end; ++call) each(*call);
        }
        // Owned by the map until retired, then by the outermost pass walking it; changed in place only
        // while no pass walks it.
        struct List {
            bool walked = false;
            bool retired = false;
            std::vector<Call> calls;
            std::vector<TypedCall> typedCalls;       // index for index with calls, pointing into them
            std::vector<Registration> registrations; // index for index with calls
        };
        struct Pass {
            List* list;
            ~Pass() {
                list->walked = false;
                if (list->retired) [[unlikely]] delete list;
            }
        };
        // The map lets go of the list: freed now, or by the pass that walks it.
        static void Retire(List* list) noexcept {
            if (list == nullptr) return;
            if (list->walked) list->retired = true;
            else delete list;
        }

        int IndexOf(INotificationListener* listener) const;
        // The list to change, with room for `added` more registrations: the map's own, or a copy of it
        // that replaces it while a pass holds it.
        List& Writable(std::size_t added);
        // Removes the listener's trigger and hands it over (null when it had none), so that the
        // trigger, whose destruction may run any code, goes only once the caller's maps agree.
        std::shared_ptr<INotificationTrigger<>> Take(INotificationListener* listener);
        // The listeners the engine has destroyed.
        std::vector<INotificationListener*> GoneListeners() const;

        // Rebuilds list_'s typed calls from its calls and re-reads them into firstCall_ and callCount_
        // after every change.
        void Publish() noexcept;

        List* list_ = nullptr; // null while no listener is registered
        // list_'s typed calls, beside it so that a pass reaches them with one load less.
        const TypedCall* firstCall_ = nullptr;
        std::size_t callCount_ = 0;
        NotificationClass::Id notificationType;
    };

    /// The classes one listener is registered for, in registration order.
    class ListenerMap {
    public:
        /// The map of that listener, without classes.
        explicit ListenerMap(const ListenerKey& listener) : listener(listener) {}

        /// Whom the map is of.
        const ListenerKey& Listener() const { return listener; }
        /// The number of classes.
        int numNotificationTypes() const { return static_cast<int>(notificationTypes.size()); }
        /// Whether the listener is registered for the class.
        bool Contains(NotificationClass::Id notificationType) const;
        /// Records the class (once).
        void Add(NotificationClass::Id notificationType);
        /// Forgets the class.
        void Remove(NotificationClass::Id notificationType);
        /// Calls the action for every class (on a copy, so the action may change the map).
        void Invoke(const Engine::Action<NotificationClass::Id>& action) const;

    private:
        ListenerKey listener;
        std::vector<NotificationClass::Id> notificationTypes;
    };

    NotificationManager();
    ~NotificationManager() override;

    /// Delivers the notification to the listeners of its exact class; what INotifier's Trigger
    /// does, without its virtual call for callers that hold the manager itself.
    template <typename TNotification>
        requires std::derived_from<std::remove_reference_t<TNotification>, INotification>
    void Trigger(TNotification&& notification) {
        using Static = std::remove_cvref_t<TNotification>;
        INotification& object = notification;
        // The static class's id when it is the run-time class: no lookup by type_info on that path,
        // and the pass may hand the notification on as a Static. Any other type_info goes out of
        // line, so that this path stays a compare of addresses.
        if (&typeid(object) != &typeid(Static)) [[unlikely]]
            return TriggerOtherTypeInfo<Static>(object);
        TriggerStatic<Static>(object);
    }
    /// Runs the delivery pass of that class, when it has listeners.
    void Trigger(std::type_index notificationType, INotification& notification);
    void Trigger(NotificationClass::Id notificationType, INotification& notification) {
        if (notificationType < passCount_) TriggerMap::InvokeCalls(passTable_[notificationType], notification);
    }

    /// The registrations themselves (see the listening interfaces for each form).
    bool IsListeningForType(NotificationClass::Id notificationType, INotificationListener* listener) override;
    void StopListenerForType(NotificationClass::Id notificationType, INotificationListener* listener) override;
    void ListenForType(NotificationClass::Id notificationType, INotificationListener* listener,
                       std::shared_ptr<INotificationTrigger<>> trigger) override;
    void StopListenerForAllTypes(INotificationListener* listener) override;
    /// Trigger(the notification's exact run-time class, notification).
    void TriggerNotification(INotification& notification) override { Trigger(NotificationClass::Of(typeid(notification)), notification); }

    /// Diagnostic: InvalidOperationException ("Map validation failed") when whether the listener is
    /// registered for the class differs from `expectListenerMap`. `expectMap` is not compared.
    void ValidateMaps(std::type_index notificationType, INotificationListener* listener, bool expectMap, bool expectListenerMap);
    /// Diagnostic: InvalidOperationException ("Listener <listener> is still present in listener-map")
    /// when the listener still has registrations.
    void ValidateListenerRemoval(INotificationListener* listener);

    /// The text of a listener in diagnostics: its ToString for reflected objects, else its class.
    static std::string ListenerText(INotificationListener* listener);

private:
    // Trigger for a notification whose run-time class is Static.
    template <typename Static>
    void TriggerStatic(INotification& object) {
        if constexpr (requires { static_cast<Static&>(object); }) {
            // An id not yet remembered for Static is above the table too: one check for both.
            const NotificationClass::Id id = NotificationClass::Remembered<Static>();
            if (id < passCount_) [[likely]] TriggerMap::InvokeTypedCalls(passTable_[id], static_cast<Static&>(object));
            else if (id == NotificationClass::kNone) [[unlikely]] TriggerFirst(static_cast<Static&>(object));
        } else {
            Trigger(NotificationClass::Of<Static>(), object);
        }
    }
    // The rest of Trigger: Static's class by another type_info object, or another class.
    template <typename Static>
    [[gnu::noinline]] void TriggerOtherTypeInfo(INotification& object) {
        const std::type_info& type = typeid(object);
        if (type == typeid(Static)) TriggerStatic<Static>(object);
        else Trigger(NotificationClass::Of(type), object);
    }
    // TriggerStatic's rest for a class whose static id is not remembered yet.
    template <typename T>
    [[gnu::noinline]] void TriggerFirst(T& notification) {
        const NotificationClass::Id id = NotificationClass::Of<T>();
        if (id < passCount_) TriggerMap::InvokeTypedCalls(passTable_[id], notification);
    }
    // Removes the listener's trigger from the class's map, dropping a map left without listeners;
    // the trigger is handed back for the caller to let go last.
    std::shared_ptr<INotificationTrigger<>> TakeTrigger(NotificationClass::Id notificationType, INotificationListener* listener);
    // Removes the class's registrations of destroyed listeners.
    void DropGoneListeners(NotificationClass::Id notificationType);
    static void RequireListener(INotificationListener* listener);

    // Indexed by class id; null where a class has no listeners.
    std::vector<std::shared_ptr<TriggerMap>> triggerMapsByNotificationType;
    // Per class, what its map's pass reads, re-read after every change of the map: a trigger then
    // reaches the calls without going through the map.
    void RefreshPass(NotificationClass::Id notificationType);
    struct alignas(32) PassCalls : TriggerMap::Calls {};
    std::vector<PassCalls> passes_;
    // passes_'s data and size, re-read when it grows, so that a trigger's bounds check is one compare.
    PassCalls* passTable_ = nullptr;
    std::size_t passCount_ = 0;
    std::unordered_map<INotificationListener*, ListenerMap> listenerMapByListener;
};

} // namespace Kestrune::NotificationManagement
