#pragma once
// Makes a touchable object's generic notifications for a class known at run time: each class's
// notifications are registered beforehand (RegisterLinkedBehaviourClass, defined with the
// notifications in NotificationTouchableObjectInteraction.h), which records them in the type
// registry and keeps a factory per (notification definition, class).

#include <memory>
#include <string>
#include <typeindex>

namespace Engine {
class Registry;
class Type;
} // namespace Engine

namespace Kestrune {

namespace EngineWrapper {
class EngineBehaviour;
}
namespace NotificationManagement {
class INotification;
}

/// Builds touchable objects' notifications (see the top of this header).
class TouchableObjectNotificationHelper {
public:
    TouchableObjectNotificationHelper() = delete;

    using Factory = std::shared_ptr<NotificationManagement::INotification> (*)(EngineWrapper::EngineBehaviour& linkedBehaviour);

    /// The generic notification `notificationType` (a generic definition) made for `type`, carrying
    /// the behaviour. InvalidOperationException when that class's notifications were not registered.
    static std::shared_ptr<NotificationManagement::INotification> CreateNotificationFromType(const Engine::Type& notificationType,
                                                                                             const Engine::Type& type,
                                                                                             EngineWrapper::EngineBehaviour& linkedBehaviour);
    /// The same, made for ParentClass(linkedBehaviour, parentClassName).
    static std::shared_ptr<NotificationManagement::INotification> CreateNotificationFromParentName(
        const Engine::Type& notificationType, EngineWrapper::EngineBehaviour& linkedBehaviour, const std::string& parentClassName);

    /// The class whose notifications the behaviour's object sends when cast to a parent class: the
    /// behaviour's base class without a name, else the first class upward (from the base class)
    /// whose simple name is `parentClassName`. Exception "Class: '<object name>' does not have a
    /// parent: '<name>' within its hierarchy" when there is none.
    static const Engine::Type& ParentClass(EngineWrapper::EngineBehaviour& linkedBehaviour, const std::string& parentClassName);
    /// Whether the notification `notificationType` was registered for `type`.
    static bool IsRegistered(const Engine::Type& notificationType, const Engine::Type& type);
    /// The registered generic definition of that full name.
    static const Engine::Type& GenericDefinition(const std::string& fullName);

    /// Registers the notifications of the behaviour class T under its registered full name.
    template <typename T>
    static void RegisterLinkedBehaviourClass(Engine::Registry& registry, const std::string& behaviourFullName);

private:
    static void AddFactory(const std::string& definitionFullName, std::type_index behaviourClass, Factory factory);
};

} // namespace Kestrune
