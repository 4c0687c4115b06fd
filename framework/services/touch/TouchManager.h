#pragma once
// The touch manager: turns the platform's touches into per-finger records (TouchData) and, every
// frame, into three events and a fixed set of notifications: a first touch on or off the UI, a
// single touch continuing, several touches continuing, touches lifting, taps on the scene and on
// the UI, swipes, the two-finger tilt, zoom and rotate gestures, and the time without any touch.
// It also keeps the touchable objects of the loaded asset scenes and runs their hit test.
//
// Each frame (FrameStep), in this order:
//   1. Slot tracking: the platform's touches (at most maxTouches) go into the slots in their order;
//      each takes the record its finger had in the previous frame's slots, else a new one. A touch
//      is over the UI when an acquired IInputHandlerManager claims its pointer, else when the
//      current UI event system (UiEventSystemHook) has it over a UI element.
//   2. One touch, begun and staying over the UI: the over-UI notifications.
//   3. Touches lifted: NotificationTouchedLifted, then OnTouchEnd for each.
//   4. Active touches: NotificationIsTouchingScreen and OnTouchContinues; else NotificationNoTouches
//      with the time without touches before this frame.
//   5. Touches added off the UI (or a second finger): OnTouchBegin; a second finger clears the taps.
//   6. Off the UI: the single touch's hit test, multi-touch and two-finger gestures.
//   7. The tap step: the UI tap, or the single touch's tap, swipe and hit tests.
// Records are reused for the same finger in later frames, so listeners copy what they keep.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "engine/input/Touch.h"
#include "engine/lang/Event.h"
#include "engine/math/Vector2.h"
#include "engine/object/Ref.h"
#include "engine/world/physics/RaycastHit.h"
#include "framework/core/managers/Manager.h"
#include "framework/services/touch/TouchData.h"

namespace Engine {
class Camera;
class Object;
} // namespace Engine

namespace Kestrune {

class InputRotateData;
class InputSwipeData;
class InputTiltData;
class InputZoomData;
class NotificationAssetSceneLoaded;
class NotificationAssetSceneUnloaded;
class TouchableObject;

namespace EngineWrapper {
class EngineBehaviour;
}

/// This frame's touch records, slot 0 first; owned by the touch manager.
using TouchDataList = std::vector<std::shared_ptr<TouchData>>;

/// The touch manager (see the top of this header).
class TouchManager : public Manager {
    ENGINE_COMPONENT(TouchManager, Manager)

public:
    /// What one hit test found: the touchable objects hit, with their hits in the same order.
    struct TouchedObjectsInfo {
        bool hasTouchedObject = false;
        /// Absent until the first pair is added.
        std::optional<std::vector<Engine::Ref<TouchableObject>>> TouchedObjects;
        std::optional<std::vector<Engine::RaycastHit>> TouchedObjectsHitInfo;

        void AddTouchedTouchableObject(const Engine::Ref<TouchableObject>& touchableObject, const Engine::RaycastHit& hitInfo);
    };

    /// The number of touch slots.
    static constexpr int maxTouches = 5;
    /// The longest time, in seconds, between the two taps of a double tap.
    static constexpr float doubleTapTimeThreshold = 0.4f;

    TouchManager();
    ~TouchManager() override;

    Engine::Event<TouchData&>& OnTouchBegin() { return onTouchBegin; }
    Engine::Event<TouchData&>& OnTouchContinues() { return onTouchContinues; }
    Engine::Event<TouchData&>& OnTouchEnd() { return onTouchEnd; }

    /// The camera of the hit tests: the one set, else the main camera.
    Engine::Ref<Engine::Camera> Camera() const;
    void SetRayCamera(const Engine::Ref<Engine::Camera>& camera);
    /// Added to every touch position.
    Engine::Vector2 TouchOffset() const { return touchOffset_; }
    void SetTouchOffset(const Engine::Vector2& offset) { touchOffset_ = offset; }
    void ResetTouchOffset() { touchOffset_ = Engine::Vector2::zero(); }
    /// More than one moved or stationary touch.
    bool IsPerformingMultiTouch() const { return persistentTouchesCount > 1; }

    /// Registers every touchable object under the scene's root objects, inactive ones included.
    void RegisterScene(const std::shared_ptr<SceneManagement::IScene>& scene);
    /// Does nothing: the objects of an unloaded scene release themselves as they are destroyed.
    void DeregisterScene(const std::shared_ptr<SceneManagement::IScene>& scene);
    /// A scene object: registers the touchable objects in it and its children; a component: those
    /// of its scene object; anything else is ignored.
    void RegisterAsset(const Engine::Ref<Engine::Object>& object);
    /// Releases the same objects from the manager (which disposes them).
    void DeregisterAsset(const Engine::Ref<Engine::Object>& object);

    /// The hit test: one ray per distinct layer mask of the touchable objects, through the touch's
    /// position, and the reactions of the objects linked to what it hit.
    TouchedObjectsInfo CheckForTouchableObjectHit(const TouchData& touch, bool forceMatchingTouchAndLift = false);

    /// This frame's records, slot 0 first.
    const TouchDataList& nonNullTouches() const { return nonNullTouches_; }
    /// The time without an active touch, in seconds of unscaled time.
    float inactivityTime() const { return inactivityTime_; }
    /// The current two-finger gesture's records, or null.
    const std::shared_ptr<InputTiltData>& tiltData() const { return tiltData_; }
    const std::shared_ptr<InputZoomData>& zoomData() const { return zoomData_; }
    const std::shared_ptr<InputRotateData>& rotateData() const { return rotateData_; }
    /// The distinct layer masks of the touchable objects, as of the last rebuild.
    const std::set<std::int32_t>& currentLayerMasks() const { return currentLayerMasks_; }

    float pressureThreshold = 0.0f;
    int touchesCount = 0;
    int activeTouchesCount = 0;
    int persistentTouchesCount = 0;
    bool touchesAdded = false;
    bool touchesRemoved = false;
    bool validSingleTapAndLift = false;
    bool validSingleUiTapAndLift = false;
    bool validSingleTapObjectAndLift = false;

protected:
    /// Base initialisation; the slots and mask sets; listens for loaded and unloaded asset scenes.
    void OnInitialise() override;
    /// The per-frame pass (see the top of this header).
    void FrameStep() override;

private:
    void UpdateTouchSlots();
    bool IsTouchOverUi(int fingerId);
    void SingleTouchStep(TouchData& touch);
    void UiTapStep(TouchData& touch);
    void TwoFingerGestures();
    void DropGestures();
    void RegisterTouchables(const Engine::Ref<Engine::SceneObject>& sceneObject);
    void DeregisterTouchables(const Engine::Ref<Engine::SceneObject>& sceneObject);
    void RebuildLayerMasks();
    void OnAssetSceneLoaded(NotificationAssetSceneLoaded& notification);
    void OnAssetSceneUnloaded(NotificationAssetSceneUnloaded& notification);
    /// The touchable objects of the manager, non-persistent first.
    std::vector<Engine::Ref<TouchableObject>> TouchableObjects() const;
    /// Reacting to a tap on a touchable object (the interfaces, else the touched notification).
    void React(TouchableObject& touchable, const TouchData& touch, const Engine::RaycastHit& hit);
    /// Triggers the touchable object's notification of that generic definition for its behaviour's
    /// class (or the parent class it names); nothing when that class's notifications are not registered.
    void TriggerInteraction(const char* notificationDefinition, TouchableObject& touchable, EngineWrapper::EngineBehaviour& behaviour);

    Engine::Event<TouchData&> onTouchBegin;
    Engine::Event<TouchData&> onTouchContinues;
    Engine::Event<TouchData&> onTouchEnd;
    Engine::Ref<Engine::Camera> rayCamera;
    std::shared_ptr<InputTiltData> tiltData_;
    std::shared_ptr<InputZoomData> zoomData_;
    std::shared_ptr<InputRotateData> rotateData_;
    float inactivityTime_ = 0.0f;
    std::set<std::int32_t> currentLayerMasks_;
    std::set<std::int32_t> checkLayerMasks;
    std::array<std::shared_ptr<TouchData>, maxTouches> touches{};
    TouchDataList nonNullTouches_;
    Engine::Vector2 touchOffset_;
    std::shared_ptr<InputSwipeData> swipeData;
    bool initialised_ = false;
};

} // namespace Kestrune
