/*
 * Enters the notification types in the engine's type registry and describes a few members of the
 * manager and its trigger map. One function covers the interfaces, the base notification and the
 * trigger generics, the other the manager with its nested classes. Concrete C++ types are passed
 * as template arguments, while open generics, which have no single C++ type, are entered by name
 * with their kind and, for some, a named base.
 */
#include "engine/lang/Registry.h"
#include "framework/core/CoreTypeLists.h"
#include "framework/core/notifications/BaseNotification.h"
#include "framework/core/notifications/IListenAndNotify.h"
#include "framework/core/notifications/INotification.h"
#include "framework/core/notifications/INotificationListener.h"
#include "framework/core/notifications/INotificationListenerComplete.h"
#include "framework/core/notifications/INotificationListenerPredicate.h"
#include "framework/core/notifications/INotificationListenerSimple.h"
#include "framework/core/notifications/INotificationTrigger.h"
#include "framework/core/notifications/INotifier.h"
#include "framework/core/notifications/NotificationManager.h"

namespace Kestrune {

void NotificationManagement::NotificationManager::Reflect(Engine::TypeBuilder<NotificationManager>& builder) {
    builder.StaticField("logCategory", &NotificationManager::logCategory).ReadOnly();
}

void NotificationManagement::NotificationManager::TriggerMap::Reflect(Engine::TypeBuilder<TriggerMap>& builder) {
    builder.Property("numListeners", &TriggerMap::numListeners);
}

void RegisterNotificationTypes(Engine::Registry& registry) {
    using namespace NotificationManagement;
    registry.Interface<INotification>();
    registry.Interface<INotificationListener>();
    registry.Interface<INotifier>();
    registry.Interface<INotificationListenerSimple>();
    registry.Interface<INotificationListenerPredicate>();
    registry.Interface<INotificationListenerComplete>();
    registry.Interface<IListenAndNotify>();
    // INotificationTrigger<> is a real C++ class and gets an explicit name without a suffix; the
    // generic form is a separate entry, whose suffix 1 counts its type parameters.
    registry.Interface<INotificationTrigger<>>("Kestrune.NotificationManagement.INotificationTrigger");
    registry.GenericDefinition("Kestrune.NotificationManagement.INotificationTrigger`1", Engine::TypeKind::Interface);
    registry.Class<BaseNotification>().Abstract();
    registry.GenericDefinition("Kestrune.NotificationManagement.BaseNotificationTrigger`1", Engine::TypeKind::Class,
                               {.baseFullName = "", .isAbstract = true});
    registry.GenericDefinition("Kestrune.NotificationManagement.NotificationTriggerAction`1", Engine::TypeKind::Class,
                               {.baseFullName = "Kestrune.NotificationManagement.BaseNotificationTrigger`1"});
    // Suffix 2 matches the action's and the predicate's notification classes. The base names form
    // a chain from this entry through NotificationTriggerAction to BaseNotificationTrigger; they
    // are plain strings, so renaming one entry means changing the baseFullName that refers to it
    // too.
    registry.GenericDefinition("Kestrune.NotificationManagement.NotificationTriggerPredicate`2", Engine::TypeKind::Class,
                               {.baseFullName = "Kestrune.NotificationManagement.NotificationTriggerAction`1"});
}

void RegisterNotificationManagerTypes(Engine::Registry& registry) {
    using NotificationManagement::NotificationManager;
    registry.Class<NotificationManager>();
    registry.Class<NotificationManager::TriggerMap>();
    registry.Class<NotificationManager::TriggerMap::PriorityHighToLowComparer>();
    registry.Class<NotificationManager::ListenerMap>();
}

} // namespace Kestrune
