/*
 * Runs once per frame from AfterFrameStep: the target's viewport point is tested for visibility,
 * turned into an angle, and the angle into a position on the canvas edge. DirectionAngle and
 * GetEdgeAnchordPosition must therefore agree on the angle's range, -180 to 180, and its clockwise
 * sense. DisplayElement works on the graphics list gathered by CreationStep.
 */
#include "game/menus/UiOffscreenTargetIndicator.h"

#include <cmath>

#include "engine/lang/Registry.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/world/camera/Camera.h"

namespace Game {

void UiOffscreenTargetIndicator::Reflect(Engine::TypeBuilder<UiOffscreenTargetIndicator>& builder) {
    builder.Field("worldTransform", &UiOffscreenTargetIndicator::worldTransform);
    builder.Field("worldCamera", &UiOffscreenTargetIndicator::worldCamera);
    builder.Field("canvasRectTransform", &UiOffscreenTargetIndicator::canvasRectTransform);
    builder.Field("uiElementRectTransform", &UiOffscreenTargetIndicator::uiElementRectTransform);
    builder.Field("Rotate", &UiOffscreenTargetIndicator::Rotate);
}

void UiOffscreenTargetIndicator::CreationStep() {
    Behaviour::CreationStep();
    // Gathered once, so graphics added later are not switched by DisplayElement.
    graphicComponents = uiElementRectTransform ? uiElementRectTransform->GetComponentsInChildren<Engine::UI::Graphic>(true)
                                               : GetComponentsInChildren<Engine::UI::Graphic>(true);
}

void UiOffscreenTargetIndicator::DisplayElement(bool display) {
    for (const Engine::Ref<Engine::UI::Graphic>& graphic : graphicComponents)
        if (graphic) graphic->SetEnabled(display);
}

// Bounds are inclusive. A NaN coordinate fails its comparison and counts as not visible.
bool UiOffscreenTargetIndicator::IsTargetVisible(Engine::Vector3 v) {
    return v.x >= 0.0f && v.x <= 1.0f && v.y >= 0.0f && v.y <= 1.0f && v.z >= 0.0f;
}

Engine::Vector3 UiOffscreenTargetIndicator::GetTargetViewportValue() {
    // The zero vector would pass IsTargetVisible, so AfterFrameStep tests both references before
    // it calls this.
    if (!worldTransform || !worldCamera) return Engine::Vector3();
    return worldCamera->WorldToViewportPoint(worldTransform->position());
}

float UiOffscreenTargetIndicator::DirectionAngle(Engine::Vector3 v) {
    Engine::Vector3 direction(v.x - 0.5f, v.y - 0.5f, 0.0f);
    // A point the camera cannot project has no direction: treat it as the dead centre.
    if (!std::isfinite(direction.x) || !std::isfinite(direction.y)) direction = Engine::Vector3();
    // Counter-clockwise positive seen from the camera, 0 straight up.
    // Dead centre (in front it is visible, behind it has no side): straight up.
    if (direction.x == 0.0f && direction.y == 0.0f) return 0.0f;
    // For (0.9, 0.5) in front of the camera, a is -90 and the result 90, to the right. Behind it,
    // the same point gives -180 + 90 = -90, to the left.
    const float a = Engine::Vector3::SignedAngle(Engine::Vector3::up(), direction, Engine::Vector3::forward());
    if (!(v.z < 0.0f)) return -a;
    // Behind the camera the projection is mirrored.
    return a > 0.0f ? 180.0f - a : -180.0f - a;
}

// The position is linear in the angle, so 45 degrees reaches a corner whatever the canvas
// proportions. Pass -90 rather than 270 for the left: the edge tests wrap, but t on the left edge
// does not.
Engine::Vector3 UiOffscreenTargetIndicator::GetEdgeAnchordPosition(float angle) {
    using Engine::Mathf;
    const Engine::Vector2 element = uiElementRectTransform ? uiElementRectTransform->rect().size() : Engine::Vector2();
    const Engine::Vector2 canvas = canvasRectTransform ? canvasRectTransform->rect().size() : Engine::Vector2();
    const float hw = element.x / 2.0f;
    const float hh = element.y / 2.0f;
    const float cw = canvas.x / 2.0f;
    const float ch = canvas.y / 2.0f;
    float x = 0.0f;
    float y = 0.0f;
    // Inclusive bounds: an exact diagonal lands on its own corner instead of falling to the bottom edge.
    if (Mathf::Abs(Mathf::DeltaAngle(angle, 270.0f)) <= 45.0f) {
        const float t = (angle + 45.0f) / -90.0f;
        // Without Rotate the element sits one full width further in: on a canvas 800 wide, an
        // element 40 wide gets x -340 instead of -380.
        x = Rotate ? hw - cw : hw - cw + 2.0f * hw;
        y = Mathf::Lerp(ch, -ch, t) + Mathf::Lerp(-hh, hh, t);
    } else if (Mathf::Abs(Mathf::DeltaAngle(angle, 0.0f)) <= 45.0f) {
        const float t = (angle + 45.0f) / 90.0f;
        x = Mathf::Lerp(-cw, cw, t) + Mathf::Lerp(hw, -hw, t);
        y = ch - hh;
    } else if (Mathf::Abs(Mathf::DeltaAngle(angle, 90.0f)) <= 45.0f) {
        const float t = (angle - 45.0f) / 90.0f;
        x = Rotate ? cw - hw : cw - hw - 2.0f * hw;
        y = Mathf::Lerp(ch, -ch, t) + Mathf::Lerp(-hh, hh, t);
    } else {
        // This edge straddles the seam between 180 and -180, so t comes from the wrapped
        // difference: 135 gives t 0 (right corner), -135 gives t 1 (left corner).
        const float t = Mathf::InverseLerp(45.0f, -45.0f, Mathf::DeltaAngle(angle, 180.0f));
        x = Mathf::Lerp(cw, -cw, t) + Mathf::Lerp(-hw, hw, t);
        y = hh - ch;
    }
    return Engine::Vector3(x, y, 0.0f);
}

void UiOffscreenTargetIndicator::AfterFrameStep() {
    Behaviour::AfterFrameStep();
    // Nothing to point at, or nothing to point with.
    if (!worldTransform || !worldCamera || !uiElementRectTransform) {
        DisplayElement(false);
        return;
    }
    const Engine::Vector3 v = GetTargetViewportValue();
    if (IsTargetVisible(v)) {
        DisplayElement(false);
        return;
    }
    const float angle = DirectionAngle(v);
    const Engine::Vector3 edge = GetEdgeAnchordPosition(angle);
    uiElementRectTransform->SetAnchoredPosition(Engine::Vector2(edge.x, edge.y));
    // Resetting first keeps an old turn from staying when Rotate is switched off at run time.
    uiElementRectTransform->SetRotation(Engine::Quaternion::identity());
    if (Rotate) uiElementRectTransform->SetRotation(Engine::Quaternion::Euler(0.0f, 0.0f, -angle));
    DisplayElement(true);
}

} // namespace Game
