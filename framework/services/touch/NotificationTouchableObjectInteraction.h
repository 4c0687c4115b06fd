#pragma once
// The notifications of a touchable object, made for the class of its linked behaviour: listeners
// register for the notification of one behaviour class (delivery is by exact class), and a
// touchable object may send the one of an ancestor class of its behaviour instead. A class whose
// notifications are sent is registered once with
//     TouchableObjectNotificationHelper::RegisterLinkedBehaviourClass<T>(registry, "Game.Pigeon");
// in its library's registration list (the framework registers EngineBehaviour's).

#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "engine/lang/Registry.h"
#include "engine/object/Ref.h"
#include "framework/core/enginewrapper/EngineBehaviour.h"
#include "framework/core/notifications/BaseNotification.h"
#include "framework/services/touch/TouchableObjectNotificationHelper.h"

namespace Kestrune {

/// The base of a touchable object's notifications for the behaviour class T.
template <typename T>
class NotificationTouchableObjectInteraction : public NotificationManagement::BaseNotification {
    ENGINE_REFLECTED(NotificationTouchableObjectInteraction, NotificationManagement::BaseNotification)

public:
    explicit NotificationTouchableObjectInteraction(Engine::Ref<T> touchLinkedBehaviour)
        : touchLinkedBehaviour_(std::move(touchLinkedBehaviour)) {}

    const Engine::Ref<T>& TouchLinkedBehaviour() const { return touchLinkedBehaviour_; }

private:
    Engine::Ref<T> touchLinkedBehaviour_;
};

/// A touch began on a touchable object whose behaviour is a T.
template <typename T>
class NotificationTouchDownOnTouchableObject : public NotificationTouchableObjectInteraction<T> {
    ENGINE_REFLECTED(NotificationTouchDownOnTouchableObject, NotificationTouchableObjectInteraction<T>)

public:
    static constexpr const char* GenericDefinitionName = "Kestrune.NotificationTouchDownOnTouchableObject`1";

    explicit NotificationTouchDownOnTouchableObject(Engine::Ref<T> touchLinkedBehaviour)
        : NotificationTouchableObjectInteraction<T>(std::move(touchLinkedBehaviour)) {}

    /// The notification made for the behaviour's own class.
    static std::shared_ptr<NotificationManagement::INotification> CreateNotification(EngineWrapper::EngineBehaviour& touchLinkedBehaviour) {
        return TouchableObjectNotificationHelper::CreateNotificationFromType(
            TouchableObjectNotificationHelper::GenericDefinition(GenericDefinitionName), touchLinkedBehaviour.GetType(), touchLinkedBehaviour);
    }
    /// The notification made for an ancestor class of the behaviour (see the helper).
    static std::shared_ptr<NotificationManagement::INotification> CreateNotificationFromParentName(
        EngineWrapper::EngineBehaviour& touchLinkedBehaviour, const std::string& parentClassName) {
        return TouchableObjectNotificationHelper::CreateNotificationFromParentName(
            TouchableObjectNotificationHelper::GenericDefinition(GenericDefinitionName), touchLinkedBehaviour, parentClassName);
    }
};

/// A touchable object whose behaviour is a T reacted, and the behaviour has neither touch interface.
template <typename T>
class NotificationTouchableObjectTouched : public NotificationTouchableObjectInteraction<T> {
    ENGINE_REFLECTED(NotificationTouchableObjectTouched, NotificationTouchableObjectInteraction<T>)

public:
    static constexpr const char* GenericDefinitionName = "Kestrune.NotificationTouchableObjectTouched`1";

    explicit NotificationTouchableObjectTouched(Engine::Ref<T> touchLinkedBehaviour)
        : NotificationTouchableObjectInteraction<T>(std::move(touchLinkedBehaviour)) {}

    static std::shared_ptr<NotificationManagement::INotification> CreateNotification(EngineWrapper::EngineBehaviour& touchLinkedBehaviour) {
        return TouchableObjectNotificationHelper::CreateNotificationFromType(
            TouchableObjectNotificationHelper::GenericDefinition(GenericDefinitionName), touchLinkedBehaviour.GetType(), touchLinkedBehaviour);
    }
    static std::shared_ptr<NotificationManagement::INotification> CreateNotificationFromParentName(
        EngineWrapper::EngineBehaviour& touchLinkedBehaviour, const std::string& parentClassName) {
        return TouchableObjectNotificationHelper::CreateNotificationFromParentName(
            TouchableObjectNotificationHelper::GenericDefinition(GenericDefinitionName), touchLinkedBehaviour, parentClassName);
    }
};

template <typename T>
void TouchableObjectNotificationHelper::RegisterLinkedBehaviourClass(Engine::Registry& registry, const std::string& behaviourFullName) {
    static_assert(std::is_base_of_v<EngineWrapper::EngineBehaviour, T>, "a linked behaviour is an EngineBehaviour");
    const std::string interaction = "Kestrune.NotificationTouchableObjectInteraction`1";
    registry.Class<NotificationTouchableObjectInteraction<T>>(interaction + "[" + behaviourFullName + "]").template GenericOf<T>(interaction);
    registry.Class<NotificationTouchDownOnTouchableObject<T>>(std::string(NotificationTouchDownOnTouchableObject<T>::GenericDefinitionName) +
                                                              "[" + behaviourFullName + "]")
        .template GenericOf<T>(NotificationTouchDownOnTouchableObject<T>::GenericDefinitionName);
    registry.Class<NotificationTouchableObjectTouched<T>>(std::string(NotificationTouchableObjectTouched<T>::GenericDefinitionName) + "[" +
                                                          behaviourFullName + "]")
        .template GenericOf<T>(NotificationTouchableObjectTouched<T>::GenericDefinitionName);
    AddFactory(NotificationTouchDownOnTouchableObject<T>::GenericDefinitionName, typeid(T), [](EngineWrapper::EngineBehaviour& behaviour) {
        return std::shared_ptr<NotificationManagement::INotification>(
            std::make_shared<NotificationTouchDownOnTouchableObject<T>>(Engine::Ref<EngineWrapper::EngineBehaviour>(&behaviour).template As<T>()));
    });
    AddFactory(NotificationTouchableObjectTouched<T>::GenericDefinitionName, typeid(T), [](EngineWrapper::EngineBehaviour& behaviour) {
        return std::shared_ptr<NotificationManagement::INotification>(
            std::make_shared<NotificationTouchableObjectTouched<T>>(Engine::Ref<EngineWrapper::EngineBehaviour>(&behaviour).template As<T>()));
    });
}

} // namespace Kestrune
