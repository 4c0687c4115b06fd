#pragma once
// Keeps a UI element (an arrow, say) on the screen edge in the direction of a world object that the
// camera does not see, and hides it while the object is in view. Configured in the scene; nothing in
// the game calls it. After every frame: the target's viewport point decides visibility; otherwise
// the direction from the view centre gives an angle (0 up, 90 right, mirrored for a target behind
// the camera), which places the element on the canvas edge and, with Rotate, turns it.
//
// A missing camera or target hides the element. A target whose direction from the view centre is
// undefined (dead centre, or a point the camera cannot project) counts as straight up: angle 0 in
// front, the bottom edge behind, never a NaN on the element.

#include <vector>

#include "engine/lang/Reflected.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace Engine {
class Camera;
class Transform;
} // namespace Engine
namespace Engine::UI {
class Graphic;
class RectTransform;
} // namespace Engine::UI

namespace Game {

/// An edge arrow toward an off-screen world object (see the top of this header).
class UiOffscreenTargetIndicator : public Engine::Behaviour {
    ENGINE_COMPONENT(UiOffscreenTargetIndicator, Engine::Behaviour)
    static void Reflect(Engine::TypeBuilder<UiOffscreenTargetIndicator>& builder);

public:
    Engine::Ref<Engine::Transform> worldTransform;
    Engine::Ref<Engine::Camera> worldCamera;
    /// The canvas; its size defines the screen edges in canvas units.
    Engine::Ref<Engine::UI::RectTransform> canvasRectTransform;
    /// The indicator element, anchored at the canvas centre.
    Engine::Ref<Engine::UI::RectTransform> uiElementRectTransform;
    /// Every graphic on the indicator element and its children, taken at creation.
    std::vector<Engine::Ref<Engine::UI::Graphic>> graphicComponents;
    /// The indicator turns to point at the target.
    bool Rotate = false;

    virtual void DisplayElement(bool display);
    /// Inside the viewport and in front of the camera.
    virtual bool IsTargetVisible(Engine::Vector3 rawViewportValue);
    /// The target's world position in the camera's viewport coordinates (zero without both).
    virtual Engine::Vector3 GetTargetViewportValue();
    /// The element's anchored position on the canvas edge for a direction in degrees (0 up, 90 right).
    Engine::Vector3 GetEdgeAnchordPosition(float angle);
    /// The direction angle of a viewport point that is not visible (see the top of this header).
    static float DirectionAngle(Engine::Vector3 viewport);

protected:
    void CreationStep() override;
    void AfterFrameStep() override;
};

} // namespace Game
