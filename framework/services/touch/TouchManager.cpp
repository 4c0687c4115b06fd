/*
 * Turns the platform's touches into notifications, events, gestures and reactions of scene
 * objects, once per frame. FrameStep first refills the slots and counts, and the rest reads those
 * in a fixed order: lifts, continuing touches, begins, two-finger gestures, then the tap or swipe
 * of a lone touch. While the first touch has stayed over the UI since it began, the hit test and
 * gestures are skipped. The valid flags carry a possible tap from its begin to its lift. Touchable
 * objects come in through scenes and assets, and their layer masks decide which rays are cast.
 */
#include "framework/services/touch/TouchManager.h"

#include <algorithm>
#include <utility>

#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"
#include "engine/object/SceneObject.h"
#include "engine/runtime/Time.h"
#include "engine/world/camera/Camera.h"
#include "engine/world/physics/Physics.h"
#include "framework/core/initialisation/Initialiser.h"
#include "framework/core/scenemanagement/IScene.h"
#include "framework/services/initialisation/NotificationAssetSceneLoaded.h"
#include "framework/services/initialisation/NotificationAssetSceneUnloaded.h"
#include "framework/services/touch/IInputHandlerManager.h"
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
#include "framework/services/touch/NotificationSingleTouchAndLift.h"
#include "framework/services/touch/NotificationSingleTouchContinues.h"
#include "framework/services/touch/NotificationSingleTouchContinuesOverUi.h"
#include "framework/services/touch/NotificationSingleUiTouchAndLift.h"
#include "framework/services/touch/NotificationTouchableObjectInteraction.h"
#include "framework/services/touch/NotificationTouchedLifted.h"
#include "framework/services/touch/TouchableObject.h"
#include "framework/services/touch/UiEventSystemHook.h"

namespace Kestrune {

namespace {
bool IsPersistent(const TouchData& touch) {
    return touch.Phase == Engine::TouchPhase::Moved || touch.Phase == Engine::TouchPhase::Stationary;
}
bool HasEnded(const TouchData& touch) { return !touch.IsActive(); }
} // namespace

// The two lists are created by the first hit and grow together, so entry i of one belongs to entry
// i of the other. Before that both may be unset, so check them before reading.
void TouchManager::TouchedObjectsInfo::AddTouchedTouchableObject(const Engine::Ref<TouchableObject>& touchableObject,
                                                                 const Engine::RaycastHit& hitInfo) {
    if (!TouchedObjects) TouchedObjects.emplace();
    if (!TouchedObjectsHitInfo) TouchedObjectsHitInfo.emplace();
    TouchedObjects->push_back(touchableObject);
    TouchedObjectsHitInfo->push_back(hitInfo);
}

// The swipe record exists from the start because SingleTouchStep uses it even for a touch that
// began on the UI and slid off, whose Began never reached that step.
TouchManager::TouchManager() : pressureThreshold(2.0f), swipeData(std::make_shared<InputSwipeData>()) {}

TouchManager::~TouchManager() = default;

Engine::Ref<Engine::Camera> TouchManager::Camera() const { return rayCamera ? rayCamera : Engine::Camera::main(); }

void TouchManager::SetRayCamera(const Engine::Ref<Engine::Camera>& camera) { rayCamera = camera; }

// Drops the slots and masks of an earlier run and sets the flag FrameStep waits for. The masks are
// filled again by the next registration of a scene or asset.
void TouchManager::OnInitialise() {
    Manager::OnInitialise();
    currentLayerMasks_.clear();
    checkLayerMasks.clear();
    touches = {};
    initialised_ = true;
    Listen<NotificationAssetSceneLoaded>(this, Engine::Action<NotificationAssetSceneLoaded&>(this, &TouchManager::OnAssetSceneLoaded));
    Listen<NotificationAssetSceneUnloaded>(this, Engine::Action<NotificationAssetSceneUnloaded&>(this, &TouchManager::OnAssetSceneUnloaded));
    ResetTouchOffset();
}

void TouchManager::OnAssetSceneLoaded(NotificationAssetSceneLoaded& notification) { RegisterScene(notification.loadedScene); }

void TouchManager::OnAssetSceneUnloaded(NotificationAssetSceneUnloaded&) {}

// ---- The per-frame pass ----

void TouchManager::FrameStep() {
    Manager::FrameStep();
    // Notifications go through the initialiser's notification manager: nothing to do before it.
    if (!initialised_ || !Initialiser()) return;

    UpdateTouchSlots();
    TouchData* first = touchesCount > 0 ? touches[0].get() : nullptr;

    // A new single touch starts with no tap pending, whatever an earlier touch left behind.
    if (touchesCount == 1 && first->Phase == Engine::TouchPhase::Began) {
        validSingleTapAndLift = false;
        validSingleUiTapAndLift = false;
        validSingleTapObjectAndLift = false;
    }

    // Follows the first finger alone: once it has left the UI this stays false until a new touch
    // begins, so sliding back does not return it to the UI path.
    const bool overUi = first != nullptr && first->HasAlwaysBeenOverUi;
    if (overUi && touchesCount == 1) {
        if (first->Phase == Engine::TouchPhase::Began) Trigger(NotificationFirstTouchBegunOverUi(touches[0]));
        else if (first->Phase != Engine::TouchPhase::Ended) Trigger(NotificationSingleTouchContinuesOverUi(touches[0]));
    }

    // The notification keeps only the address of nonNullTouches_, which the next frame refills, so
    // listeners must read it during the call. The events walk a copy, which keeps the loop and its
    // records valid if the list changes meanwhile.
    if (touchesRemoved) {
        Trigger(NotificationTouchedLifted(nonNullTouches_));
        const TouchDataList lifted = nonNullTouches_;
        for (const auto& touch : lifted)
            if (HasEnded(*touch)) onTouchEnd.Raise(*touch);
    }

    if (activeTouchesCount > 0) {
        Trigger(NotificationIsTouchingScreen());
        const TouchDataList current = nonNullTouches_;
        for (const auto& touch : current)
            if (IsPersistent(*touch)) onTouchContinues.Raise(*touch);
        inactivityTime_ = 0.0f;
    } else {
        // Sent before this frame's time is added: after a touch, with frames of 0.02 s, the first
        // idle frame reports 0, the second 0.02 and the third 0.04. The frame in which the last
        // finger lifts already counts as idle.
        Trigger(NotificationNoTouches(inactivityTime_));
        inactivityTime_ += Engine::Time::unscaledDeltaTime();
    }

    // A lone begin on the UI raises nothing here, as it had its own notification above. A second
    // active finger does pass and cancels each pending tap, so lifting the fingers one by one
    // later gives no tap.
    if (touchesAdded && (!overUi || activeTouchesCount > 1)) {
        const TouchDataList current = nonNullTouches_;
        for (const auto& touch : current)
            if (touch->Phase == Engine::TouchPhase::Began) onTouchBegin.Raise(*touch);
        if (activeTouchesCount > 1) {
            validSingleTapAndLift = false;
            validSingleUiTapAndLift = false;
            validSingleTapObjectAndLift = false;
            Trigger(NotificationAdditionalTouchBegun(nonNullTouches_));
        }
    }

    if (!overUi) {
        if (activeTouchesCount == 1 && first != nullptr) {
            // This block does not run in the frame of a lone touch's lift, when no touch is
            // active, which is why SingleTouchStep tests the movement flag again.
            if (first->HasBeenIntentionallyMovedDuringLifespan) {
                validSingleTapObjectAndLift = false;
                validSingleTapAndLift = false;
            }
            if (first->Phase != Engine::TouchPhase::Began && first->Phase != Engine::TouchPhase::Ended) {
                // The hit test does more than look: objects whose valid phase is Moved or
                // Stationary can react inside it, before listeners hear of the touch.
                TouchedObjectsInfo hit = CheckForTouchableObjectHit(*first);
                Trigger(NotificationSingleTouchContinues(touches[0], std::move(hit)));
            }
        }
        if (persistentTouchesCount > 0) Trigger(NotificationMultiTouchContinues(nonNullTouches_));
        TwoFingerGestures();
    }

    // TwoFingerGestures drops them itself but is not called while the first touch is on the UI;
    // this covers that case.
    if (persistentTouchesCount <= 1) DropGestures();

    if (overUi) {
        if (touchesCount == 1) UiTapStep(*first);
        validSingleTapObjectAndLift = false;
    } else if (touchesCount == 1) {
        SingleTouchStep(*first);
    }
}

void TouchManager::UpdateTouchSlots() {
    // Clamped to the number of slots, so indexing stays inside the array however many fingers are
    // reported.
    touchesCount = std::min(Engine::Input::touchCount(), maxTouches);
    // Records are matched against the slots as the previous frame left them: writing a slot must
    // not hide the record of a finger that a later touch of this frame still has to find.
    const std::array<std::shared_ptr<TouchData>, maxTouches> previous = touches;
    for (int index = touchesCount - 1; index >= 0; --index) {
        const Engine::Touch touch = Engine::Input::GetTouch(index);
        const bool overUi = IsTouchOverUi(touch.fingerId);
        std::shared_ptr<TouchData> record;
        // Matched by finger id, since a finger's index can change between frames. If fingers 4 and
        // 7 held slots 0 and 1 and only 7 is left, it arrives at index 0 and brings its record
        // along from slot 1, keeping its start and movement.
        for (const auto& candidate : previous)
            if (candidate && candidate->FingerId == touch.fingerId) {
                record = candidate;
                break;
            }
        if (record) record->UpdateTouchData(touch, touchOffset_, overUi);
        else record = std::make_shared<TouchData>(touch, touchOffset_, overUi);
        touches[static_cast<std::size_t>(index)] = std::move(record);
        if (overUi) validSingleTapObjectAndLift = false;
    }

    nonNullTouches_.clear();
    touchesAdded = touchesRemoved = false;
    // Fingers in Began, Moved and Ended give a touchesCount of 3, with 2 active and 1 persistent,
    // and set both touchesAdded and touchesRemoved.
    activeTouchesCount = persistentTouchesCount = 0;
    for (int index = 0; index < touchesCount; ++index) {
        const std::shared_ptr<TouchData>& record = touches[static_cast<std::size_t>(index)];
        nonNullTouches_.push_back(record);
        if (record->Phase == Engine::TouchPhase::Began) touchesAdded = true;
        if (HasEnded(*record)) touchesRemoved = true;
        if (record->IsActive()) ++activeTouchesCount;
        if (IsPersistent(*record)) ++persistentTouchesCount;
    }
}

// Input handlers are asked before the UI event system, so a finger one of them is handling counts
// as over the UI even if no element lies under it. Without an initialiser the event system alone
// answers.
bool TouchManager::IsTouchOverUi(int fingerId) {
    if (Kestrune::Initialiser* initialiser = Initialiser().TryGet()) {
        for (const Engine::Ref<IInputHandlerManager>& handler : initialiser->GetManagerImplementerList<IInputHandlerManager>())
            if (IInputHandlerManager* live = handler.TryGet(); live != nullptr && live->IsHandlingInput(fingerId)) return true;
    }
    return UiEventSystemHook::IsPointerOverUiElement(fingerId);
}

void TouchManager::SingleTouchStep(TouchData& touch) {
    const std::shared_ptr<TouchData> record = touches[0];
    switch (touch.Phase) {
        case Engine::TouchPhase::Began: {
            swipeData = std::make_shared<InputSwipeData>();
            swipeData->touchPositions()->push_back(touch.Position);
            swipeData->swipeTimer = 0.0f;
            TouchedObjectsInfo hit = CheckForTouchableObjectHit(touch);
            // Objects that wait for Ended read this flag in the hit test of the lift; a begin that
            // found nothing leaves it unset.
            if (hit.hasTouchedObject) validSingleTapObjectAndLift = true;
            Trigger(NotificationFirstTouchBegun(record, std::move(hit)));
            Trigger(NotificationAdditionalTouchBegun(nonNullTouches_));
            validSingleTapAndLift = true;
            break;
        }
        case Engine::TouchPhase::Moved:
            if (swipeData->swipeTimer < InputSwipeData::SwipeDuration) swipeData->touchPositions()->push_back(touch.Position);
            break;
        case Engine::TouchPhase::Ended: {
            // Tested even when no tap is pending, because objects exempt from the tap rule react
            // to the lift in here.
            const TouchedObjectsInfo hit = CheckForTouchableObjectHit(touch);
            if (validSingleTapAndLift && !touch.HasBeenIntentionallyMovedDuringLifespan)
                Trigger(NotificationSingleTouchAndLift(record, hit.hasTouchedObject));
            const std::vector<Engine::Vector2>* samples = swipeData->touchPositions();
            // The timer grows at the end of each step, so it leaves out the current one: a begin
            // and two moves at 0.02 s each give 0.06 here. The size test guards the two reads
            // after it.
            if (swipeData->swipeTimer < InputSwipeData::SwipeDuration && samples != nullptr && samples->size() >= 2 &&
                Engine::Vector2::Distance((*samples)[0], (*samples)[1]) > InputSwipeData::SwipeDistance)
                Trigger(NotificationInputSwipe(swipeData));
            break;
        }
        default:
            break;
    }
    // Pressure is not detected (the record's pressure tests answer false), so nothing is raised for it.
    swipeData->swipeTimer += Engine::Time::deltaTime();
}

// Called only with one touch in the frame. The flag set at Began lasts to the lift unless further
// fingers cleared it in FrameStep, and is cleared once the tap is sent.
void TouchManager::UiTapStep(TouchData& touch) {
    if (touch.Phase == Engine::TouchPhase::Began) {
        validSingleUiTapAndLift = true;
    } else if (touch.Phase == Engine::TouchPhase::Ended && validSingleUiTapAndLift && !touch.HasBeenIntentionallyMovedDuringLifespan) {
        Trigger(NotificationSingleUiTouchAndLift(touches[0]));
        validSingleUiTapAndLift = false;
    }
}

void TouchManager::TwoFingerGestures() {
    if (persistentTouchesCount < 2) {
        DropGestures();
        return;
    }
    // The first two active records among this frame's touches (slots beyond them hold old records).
    int firstIndex = -1;
    int secondIndex = -1;
    for (int index = 0; index < touchesCount; ++index) {
        if (!touches[static_cast<std::size_t>(index)]->IsActive()) continue;
        if (firstIndex < 0) {
            firstIndex = index;
        } else {
            secondIndex = index;
            break;
        }
    }
    if (firstIndex < 0 || secondIndex < 0) {
        firstIndex = 0;
        secondIndex = 1;
    }
    const Engine::Vector2 p1 = touches[static_cast<std::size_t>(firstIndex)]->Position;
    const Engine::Vector2 p2 = touches[static_cast<std::size_t>(secondIndex)]->Position;

    // All three are made in the same frame and dropped together, so each update finds the other
    // two. The order matters: tilt sees zoom and rotation as the last frame left them, zoom sees
    // the new tilt, and rotation sees both updated.
    if (!tiltData_) tiltData_ = std::make_shared<InputTiltData>(p1, p2);
    else tiltData_->UpdateTilt(p1, p2, zoomData_, rotateData_);
    if (!zoomData_) zoomData_ = std::make_shared<InputZoomData>(Engine::Vector3(p1), Engine::Vector3(p2));
    else zoomData_->UpdateZoom(Engine::Vector3(p1), Engine::Vector3(p2), tiltData_, rotateData_);
    if (!rotateData_) rotateData_ = std::make_shared<InputRotateData>(p1, p2);
    else rotateData_->UpdateRotate(p1, p2, tiltData_, zoomData_);

    Trigger(NotificationInputTilt(tiltData_));
    Trigger(NotificationInputZoom(zoomData_));
    Trigger(NotificationInputRotate(rotateData_));
}

// Forgetting them makes the next pair of fingers start from its own positions instead of
// continuing the old gesture.
void TouchManager::DropGestures() {
    tiltData_.reset();
    zoomData_.reset();
    rotateData_.reset();
}

// ---- Touchable objects ----

void TouchManager::RegisterScene(const std::shared_ptr<SceneManagement::IScene>& scene) {
    if (!scene) return;
    for (const Engine::Ref<Engine::SceneObject>& root : scene->RootSceneObjectList()) RegisterTouchables(root);
    RebuildLayerMasks();
}

void TouchManager::DeregisterScene(const std::shared_ptr<SceneManagement::IScene>&) {}

namespace {
// Accepts a scene object or one of its components; another kind of object gives an empty
// reference, at which both callers stop.
Engine::Ref<Engine::SceneObject> SceneObjectOf(const Engine::Ref<Engine::Object>& object) {
    if (Engine::Ref<Engine::SceneObject> sceneObject = object.As<Engine::SceneObject>()) return sceneObject;
    if (Engine::Ref<Engine::Component> component = object.As<Engine::Component>()) return component->sceneObject();
    return {};
}
} // namespace

void TouchManager::RegisterAsset(const Engine::Ref<Engine::Object>& object) {
    const Engine::Ref<Engine::SceneObject> sceneObject = SceneObjectOf(object);
    if (!sceneObject) return;
    RegisterTouchables(sceneObject);
    RebuildLayerMasks();
}

void TouchManager::DeregisterAsset(const Engine::Ref<Engine::Object>& object) {
    const Engine::Ref<Engine::SceneObject> sceneObject = SceneObjectOf(object);
    if (!sceneObject) return;
    DeregisterTouchables(sceneObject);
    // Has to follow the release, or masks used by released objects alone would go on costing a ray
    // each.
    RebuildLayerMasks();
}

void TouchManager::RegisterTouchables(const Engine::Ref<Engine::SceneObject>& sceneObject) {
    if (!sceneObject) return;
    for (const Engine::Ref<TouchableObject>& touchable : sceneObject->GetComponentsInChildren<TouchableObject>(true)) {
        // A scene or asset registered twice keeps its objects as they are.
        if (touchable->Manager().TryGet() == this) continue;
        RegisterManagedBehaviour<TouchManager>(touchable);
    }
}

void TouchManager::DeregisterTouchables(const Engine::Ref<Engine::SceneObject>& sceneObject) {
    if (!sceneObject) return;
    for (const Engine::Ref<TouchableObject>& touchable : sceneObject->GetComponentsInChildren<TouchableObject>(true)) {
        if (!touchable || touchable->Manager().TryGet() != this) continue;
        ReleaseManagedObject(touchable.TryGet());
    }
}

// Built anew rather than edited, since several objects may share a mask and it may go only with
// the last of them. Needed after each change of registration: an object whose mask is missing here
// is not hit.
void TouchManager::RebuildLayerMasks() {
    currentLayerMasks_.clear();
    for (const Engine::Ref<TouchableObject>& touchable : TouchableObjects()) currentLayerMasks_.insert(touchable->TouchLayerMask().value);
}

// Returns a snapshot, so callers can walk it while reactions register or release objects.
std::vector<Engine::Ref<TouchableObject>> TouchManager::TouchableObjects() const {
    std::vector<Engine::Ref<TouchableObject>> found;
    for (TouchableObject* touchable : GetManagedObjects<TouchableObject>()) found.emplace_back(touchable);
    return found;
}

// Casts a ray for each layer mask in use and lets the touchables linked to the collider it hit
// notify and react, so a call has effects beyond its result. The force argument waives the tap
// rule for objects that wait for Ended.
TouchManager::TouchedObjectsInfo TouchManager::CheckForTouchableObjectHit(const TouchData& touch, bool forceMatchingTouchAndLift) {
    // Walks a copy, since a reaction may change the registration and so rebuild currentLayerMasks_
    // meanwhile.
    checkLayerMasks = currentLayerMasks_;
    TouchedObjectsInfo result;
    for (const std::int32_t mask : checkLayerMasks) {
        const Engine::Ref<Engine::Camera> camera = Camera();
        if (!camera) return result;
        const Engine::Ray ray = camera->ScreenPointToRay(Engine::Vector3(touch.Position.x, touch.Position.y, 0.0f));
        Engine::RaycastHit hit;
        if (!Engine::Physics::Raycast(ray, hit, Engine::Mathf::Infinity, mask)) continue;
        for (const Engine::Ref<TouchableObject>& touchable : TouchableObjects()) {
            // A reaction may destroy objects that come later in the walk.
            if (!touchable) continue;
            // Comparing masks keeps an object from answering to another's ray. If A with mask 1
            // and B with mask 3 share a collider, both rays may hit it, yet A answers only to the
            // ray of 1 and B to that of 3.
            const bool linked = touchable->IsLinkedToCollider(hit.collider) && touchable->TouchLayerMask().value == mask;
            if (!linked) continue;
            // Only objects that wait for Ended have to pass the tap rule; the first test lets the
            // others through. It is settled before the notification below, so listeners cannot
            // change the answer.
            const bool allowed = touchable->ValidTouchPhase() != Engine::TouchPhase::Ended || touchable->DoesNotRequireSingleTapAndLift() ||
                                 forceMatchingTouchAndLift || validSingleTapObjectAndLift;
            // Without a linked behaviour there is no class to make a notification for, nor anyone to react.
            EngineWrapper::EngineBehaviour* behaviour = touchable->LinkedBehaviour().TryGet();
            if (behaviour != nullptr && touch.Phase == Engine::TouchPhase::Began)
                TriggerInteraction(NotificationTouchDownOnTouchableObject<EngineWrapper::EngineBehaviour>::GenericDefinitionName, *touchable,
                                   *behaviour);
            // The object is tested again because a listener of the notification above may have
            // destroyed it.
            if (touchable && touchable->ValidTouchMode() != TouchableObject::TouchMode::Pressure &&
                touch.Phase == touchable->ValidTouchPhase() && allowed) {
                bool react = true;
                if (touchable->RequiresDoubleTap()) {
                    const float now = Engine::Time::time();
                    // A first tap is only remembered, and one soon after it reacts. With a
                    // threshold of 0.5 and a tap stored at 10.0, a tap at 10.3 compares 10.0 with
                    // 9.8 and reacts, while one at 11.0 compares it with 10.5 and is stored as a
                    // new first tap.
                    if (touchable->LastValidInteractionTime() < now - doubleTapTimeThreshold) {
                        touchable->SetLastValidInteractionTime(now);
                        react = false;
                    }
                }
                if (react) React(*touchable, touch, hit);
            }
            // Set whether or not the object reacted, so hasTouchedObject tells of a hit, not of a
            // reaction.
            result.hasTouchedObject = true;
            result.AddTouchedTouchableObject(touchable, hit);
        }
    }
    return result;
}

void TouchManager::React(TouchableObject& touchable, const TouchData& touch, const Engine::RaycastHit& hit) {
    const Engine::Ref<EngineWrapper::EngineBehaviour> behaviour = touchable.LinkedBehaviour();
    EngineWrapper::EngineBehaviour* live = behaviour.TryGet();
    if (live == nullptr) return;
    // The extended interface wins: a behaviour with both gets this call alone. The notification is
    // left for behaviours with neither.
    if (auto* extended = dynamic_cast<ITouchableBehaviourExtended*>(live)) {
        extended->OnTouched(TouchableBehaviourData(touch, hit, false));
    } else if (auto* simple = dynamic_cast<ITouchableBehaviour*>(live)) {
        simple->OnTouched();
    } else {
        TriggerInteraction(NotificationTouchableObjectTouched<EngineWrapper::EngineBehaviour>::GenericDefinitionName, touchable, *live);
    }
}

// Picks the class at run time and sends the notification made for it. With CastEventToParentClass
// the ancestor named by the object replaces the behaviour's own class, so a listener for that
// ancestor can hear several derived behaviours.
void TouchManager::TriggerInteraction(const char* notificationDefinition, TouchableObject& touchable, EngineWrapper::EngineBehaviour& behaviour) {
    const Engine::Type& definition = TouchableObjectNotificationHelper::GenericDefinition(notificationDefinition);
    const Engine::Type& type = touchable.CastEventToParentClass()
                                   ? TouchableObjectNotificationHelper::ParentClass(behaviour, touchable.ParentClassName())
                                   : behaviour.GetType();
    // No listener can be waiting for the notification of a class whose notifications were never
    // registered (behaviours that react through their interfaces need none).
    if (!TouchableObjectNotificationHelper::IsRegistered(definition, type)) return;
    Trigger(*TouchableObjectNotificationHelper::CreateNotificationFromType(definition, type, behaviour));
}

} // namespace Kestrune
