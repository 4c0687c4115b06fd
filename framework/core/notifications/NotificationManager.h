#pragma once
// The hub of notifications. Per notification class a TriggerMap keeps each listener's one trigger
// and the triggers in delivery order (highest priority first); per listener a ListenerMap keeps
// the classes it is registered for. Trigger delivers synchronously to the triggers of the
// notification's exact run-time class.
//
// A delivery pass acquires the class's trigger list and walks the list as it stands when the
// pass starts: a trigger removed during the pass is still called later in that pass, one added
// during it is not; such changes reach the list when the outermost pass releases it, which
// happens on every path out of the pass, an exception from a trigger included (the exception
// then leaves the pass at once and reaches the caller). The maps from listener to trigger and
// from listener to classes are never acquired, so IsListening and StopListener see changes at
// once. Main thread only.

#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/lang/Reflected.h"
#include "framework/core/collections/DeferredDictionary.h"
#include "framework/core/collections/DeferredList.h"
#include "framework/core/managers/BaseManager.h"
#include "framework/core/notifications/IListenAndNotify.h"

namespace Kestrune::NotificationManagement {

/// The notification hub (see the top of this header).
class NotificationManager : public BaseManager, public IListenAndNotify {
    ENGINE_COMPONENT(NotificationManager, BaseManager)
    ENGINE_INTERFACES(IListenAndNotify);

    static void Reflect(::Engine::TypeBuilder<NotificationManager>& builder);

public:
    /// The class's log category.
    static inline const std::string logCategory = "Kestrune.NotificationManagement.NotificationManager";

    /// The registrations of one notification class.
    class TriggerMap : public Engine::Reflected {
        ENGINE_REFLECTED(TriggerMap, Engine::Reflected)
        static void Reflect(::Engine::TypeBuilder<TriggerMap>& builder);

    public:
        /// Orders triggers by priority, highest first.
        class PriorityHighToLowComparer {
        public:
            /// trigger2's priority minus trigger1's (clamped to the int range).
            int Compare(const std::shared_ptr<INotificationTrigger<>>& trigger1,
                        const std::shared_ptr<INotificationTrigger<>>& trigger2) const;
        };

        /// The comparer of the insertion search.
        static const PriorityHighToLowComparer priorityComparer;

        /// The map of that class, without registrations.
        explicit TriggerMap(std::type_index notificationType);

        /// The number of listeners registered for the class.
        int numListeners() const { return triggersByListener.Count(); }
        /// Whether the listener has a trigger here.
        bool Contains(INotificationListener* listener) const { return triggersByListener.ContainsKey(listener); }
        /// Records the listener's trigger and inserts it in delivery order. The duplicate-key
        /// ArgumentException of the dictionary for a listener already registered (nothing changes).
        void Add(INotificationListener* listener, const std::shared_ptr<INotificationTrigger<>>& trigger);
        /// Removes the listener's trigger; false when it had none.
        bool Remove(INotificationListener* listener);
        /// The delivery pass (see the top of NotificationManager.h).
        void Invoke(INotification& notification);
        /// InvalidOperationException "Listener mismatch in ..." when the listener's presence differs
        /// from `expectListener`.
        void ValidateListener(INotificationListener* listener, bool expectListener) const;
        /// The listener that registered the trigger; ArgumentOutOfRangeException ("trigger",
        /// "Cannot find the specified trigger.") when none did.
        INotificationListener* GetListener(const std::shared_ptr<INotificationTrigger<>>& trigger);
        /// The map's serialisable data.
        std::string ToString() const override;

        /// Where a trigger goes into the ordered list: the halving search over priorities.
        static int CalculateTriggerInsertionIndex(const std::vector<std::shared_ptr<INotificationTrigger<>>>& list,
                                                  const std::shared_ptr<INotificationTrigger<>>& trigger);

    private:
        using Snapshot = std::vector<INotificationTrigger<>*>;

        Collections::Generic::DeferredDictionary<INotificationListener*, std::shared_ptr<INotificationTrigger<>>> triggersByListener;
        Collections::Generic::DeferredList<std::shared_ptr<INotificationTrigger<>>> sortedTriggers;
        std::type_index notificationType;
        // The walk order of sortedTriggers, kept until the next change. Its pointers stay valid for
        // a pass: while the list is acquired it keeps every trigger it held, pending removals too.
        std::shared_ptr<const Snapshot> snapshot;
    };

    /// The classes one listener is registered for, in registration order.
    class ListenerMap {
    public:
        /// The number of classes.
        int numNotificationTypes() const { return static_cast<int>(notificationTypes.size()); }
        /// Whether the listener is registered for the class.
        bool Contains(std::type_index notificationType) const;
        /// Records the class (once).
        void Add(std::type_index notificationType);
        /// Forgets the class.
        void Remove(std::type_index notificationType);
        /// Calls the action for every class (on a copy, so the action may change the map).
        void Invoke(const Engine::Action<std::type_index>& action) const;

    private:
        std::vector<std::type_index> notificationTypes;
    };

    NotificationManager();
    ~NotificationManager() override;

    using INotifier::Trigger;
    /// Runs the delivery pass of that class, when it has listeners.
    void Trigger(std::type_index notificationType, INotification& notification);

    /// The registrations themselves (see the listening interfaces for each form).
    bool IsListeningForType(std::type_index notificationType, INotificationListener* listener) override;
    void StopListenerForType(std::type_index notificationType, INotificationListener* listener) override;
    void ListenForType(std::type_index notificationType, INotificationListener* listener,
                       std::shared_ptr<INotificationTrigger<>> trigger) override;
    void StopListenerForAllTypes(INotificationListener* listener) override;
    /// Trigger(the notification's exact run-time class, notification).
    void TriggerNotification(INotification& notification) override;

    /// Diagnostic: InvalidOperationException ("Map validation failed") when whether the listener is
    /// registered for the class differs from `expectListenerMap`. `expectMap` is not compared.
    void ValidateMaps(std::type_index notificationType, INotificationListener* listener, bool expectMap, bool expectListenerMap);
    /// Diagnostic: InvalidOperationException ("Listener <listener> is still present in listener-map")
    /// when the listener still has registrations.
    void ValidateListenerRemoval(INotificationListener* listener);

    /// The text of a listener in diagnostics: its ToString for reflected objects, else its class.
    static std::string ListenerText(INotificationListener* listener);

private:
    /// Removes the listener's trigger from the class's map, dropping a map left without listeners.
    void RemoveTrigger(std::type_index notificationType, INotificationListener* listener);
    static void RequireListener(INotificationListener* listener);

    Collections::Generic::DeferredDictionary<std::type_index, std::shared_ptr<TriggerMap>> triggerMapsByNotificationType;
    Collections::Generic::DeferredDictionary<INotificationListener*, std::shared_ptr<ListenerMap>> listenerMapByListener;
};

} // namespace Kestrune::NotificationManagement
