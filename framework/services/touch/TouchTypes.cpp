/*
 * Enters the touch service's interfaces, classes, enums and notifications into the type registry
 * that is passed in. Most notifications are plain classes and need one call each. Those of a
 * touchable object are generic over the linked behaviour's class, so they take two steps: their
 * definitions are entered by full name, then a behaviour class is registered against them.
 * TouchableObjectNotificationHelper relies on both steps when it builds a notification at run
 * time.
 */
#include "engine/lang/Registry.h"
#include "framework/core/enginewrapper/EngineBehaviour.h"
#include "framework/services/ServicesTypeLists.h"
#include "framework/services/touch/ITouchableBehaviour.h"
#include "framework/services/touch/ITouchableBehaviourExtended.h"
#include "framework/services/touch/InputRotateData.h"
#include "framework/services/touch/InputSwipeData.h"
#include "framework/services/touch/InputTiltData.h"
#include "framework/services/touch/InputZoomData.h"
#include "framework/services/touch/NotificationAdditionalTouchBegun.h"
#include "framework/services/touch/NotificationFirstTouchBegun.h"
#include "framework/services/touch/NotificationFirstTouchBegunOverUi.h"
#include "framework/services/touch/NotificationInputRotate.h"
#include "framework/services/touch/NotificationInputSwipe.h"
#include "framework/services/touch/NotificationInputTilt.h"
#include "framework/services/touch/NotificationInputZoom.h"
#include "framework/services/touch/NotificationIsTouchingScreen.h"
#include "framework/services/touch/NotificationMultiTouchContinues.h"
#include "framework/services/touch/NotificationNoTouches.h"
#include "framework/services/touch/NotificationSinglePressureTouch.h"
#include "framework/services/touch/NotificationSingleTouchAndLift.h"
#include "framework/services/touch/NotificationSingleTouchContinues.h"
#include "framework/services/touch/NotificationSingleTouchContinuesOverUi.h"
#include "framework/services/touch/NotificationSingleUiTouchAndLift.h"
#include "framework/services/touch/NotificationTouchableObjectInteraction.h"
#include "framework/services/touch/NotificationTouchedLifted.h"
#include "framework/services/touch/IInputHandlerManager.h"
#include "framework/services/touch/TouchData.h"
#include "framework/services/touch/TouchManager.h"
#include "framework/services/touch/TouchableObject.h"

namespace Kestrune {

// A type added to the touch service needs its own line here, since the list is written out by
// hand. The registry is a parameter, so the same list can fill more than one registry in a
// process.
void RegisterTouchTypes(Engine::Registry& registry) {
    registry.Interface<IInputHandlerManager>();
    registry.Class<TouchData>();
    registry.Class<InputSwipeData>();
    registry.Enum<InputSwipeData::Direction>(ENGINE_ENUM_NAMES(Left, Right, Up, Down, Unknown));
    registry.Class<InputTiltData>();
    registry.Class<InputZoomData>();
    registry.Class<InputRotateData>();
    registry.Class<TouchManager>();
    registry.Interface<ITouchableBehaviour>();
    registry.Interface<ITouchableBehaviourExtended>();
    // This is the base class of TouchableObject. As a template instance it is given its full name
    // by hand, with the type argument in brackets, and is tied to the one-parameter generic name
    // that the backtick and 1 denote.
    registry.Class<ManagedBehaviour<TouchManager>>("Kestrune.ManagedBehaviour`1[Kestrune.TouchManager]")
        .GenericOf<TouchManager>("Kestrune.ManagedBehaviour`1");
    registry.Class<TouchableObject>();
    // The names stand in the order of the enumerators' values: NonPressure is 0, Pressure 1 and
    // Both 2. Keep the two in step when the enum changes.
    registry.Enum<TouchableObject::TouchMode>(ENGINE_ENUM_NAMES(NonPressure, Pressure, Both));
    registry.Enum<TouchableObject::PressureTouchPhase>(ENGINE_ENUM_NAMES(Began, Ended));
    // The common base of the two definitions below, which refer to it by this exact string;
    // renaming it means changing all three places.
    registry.GenericDefinition("Kestrune.NotificationTouchableObjectInteraction`1", Engine::TypeKind::Class,
                               {.baseFullName = "Kestrune.NotificationManagement.BaseNotification", .isAbstract = false});
    // The name comes from the notification's own constant instead of a second literal, so code
    // that looks the definition up through that constant gets the same string.
    // TouchableObjectNotificationHelper::GenericDefinition throws when a name is not in the
    // current registry.
    registry.GenericDefinition(NotificationTouchDownOnTouchableObject<EngineWrapper::EngineBehaviour>::GenericDefinitionName,
                               Engine::TypeKind::Class, {.baseFullName = "Kestrune.NotificationTouchableObjectInteraction`1", .isAbstract = false});
    registry.GenericDefinition(NotificationTouchableObjectTouched<EngineWrapper::EngineBehaviour>::GenericDefinitionName,
                               Engine::TypeKind::Class, {.baseFullName = "Kestrune.NotificationTouchableObjectInteraction`1", .isAbstract = false});
    // Covers EngineBehaviour itself and not the classes derived from it, because factories are
    // found by exact class. A derived behaviour needs its own RegisterLinkedBehaviourClass call,
    // unless its notification is made for a parent class that has one.
    TouchableObjectNotificationHelper::RegisterLinkedBehaviourClass<EngineWrapper::EngineBehaviour>(registry,
                                                                                                    "Kestrune.EngineWrapper.EngineBehaviour");
    registry.Class<NotificationAdditionalTouchBegun>();
    registry.Class<NotificationFirstTouchBegun>();
    registry.Class<NotificationFirstTouchBegunOverUi>();
    registry.Class<NotificationSingleTouchContinues>();
    registry.Class<NotificationSingleTouchContinuesOverUi>();
    registry.Class<NotificationMultiTouchContinues>();
    registry.Class<NotificationIsTouchingScreen>();
    registry.Class<NotificationNoTouches>();
    registry.Class<NotificationTouchedLifted>();
    registry.Class<NotificationSingleTouchAndLift>();
    registry.Class<NotificationSingleUiTouchAndLift>();
    registry.Class<NotificationInputSwipe>();
    registry.Class<NotificationInputTilt>();
    registry.Class<NotificationInputZoom>();
    registry.Class<NotificationInputRotate>();
    registry.Class<NotificationSinglePressureTouch>();
    registry.Enum<NotificationSinglePressureTouch::Mode>(ENGINE_ENUM_NAMES(Exceeded, Released));
}

} // namespace Kestrune
