/*
 * Lays a rectangle over the root canvas once per frame. Fit first reads the root canvas and the
 * parent's world scale, gives up before writing anything if the numbers are unusable, then writes
 * just the values that differ and renews the tracker entry. Disabling the component clears that
 * entry.
 */
#include "ui/widgets/FullScreenTransform.h"

#include <cmath>

#include "engine/lang/Registry.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/core/RectTransform.h"

namespace Kestrune::Ui {

namespace {

constexpr Engine::UI::DrivenTransformProperties kAllProperties =
    Engine::UI::DrivenTransformProperties::AnchoredPositionX | Engine::UI::DrivenTransformProperties::AnchoredPositionY |
    Engine::UI::DrivenTransformProperties::AnchorMinX | Engine::UI::DrivenTransformProperties::AnchorMinY |
    Engine::UI::DrivenTransformProperties::AnchorMaxX | Engine::UI::DrivenTransformProperties::AnchorMaxY |
    Engine::UI::DrivenTransformProperties::SizeDeltaX | Engine::UI::DrivenTransformProperties::SizeDeltaY |
    Engine::UI::DrivenTransformProperties::PivotX | Engine::UI::DrivenTransformProperties::PivotY;

bool Finite(const Engine::Vector3& value) { return std::isfinite(value.x) && std::isfinite(value.y) && std::isfinite(value.z); }

} // namespace

void FullScreenTransform::FrameStep() {
    UIBehaviour::FrameStep();
    Fit();
}

bool FullScreenTransform::Fit() {
    if (!isActiveAndEnabled() || !canvas) return false;
    const Engine::Ref<Engine::UI::Canvas> root = canvas->rootCanvas();
    const Engine::Ref<Engine::UI::RectTransform> rect = GetComponent<Engine::UI::RectTransform>();
    if (!root || !rect) return false;
    const Engine::Ref<Engine::UI::RectTransform> rootRect = root->rectTransform();
    if (!rootRect) return false;
    const float scaleFactor = root->scaleFactor();
    // The root canvas' pixel rectangle: its rectangle in canvas units times its scale factor.
    const Engine::Rect rootUnits = rootRect->rect();
    // A root of 1280 by 720 units at scale factor 1.5 gives 1920 by 1080 pixels here; below, the
    // size becomes 1280 by 720 again and the position (960, 540).
    const float w = rootUnits.width() * scaleFactor;
    const float h = rootUnits.height() * scaleFactor;
    const Engine::Vector3 rootScale = rootRect->localScale();
    const Engine::Ref<Engine::Transform> parent = rect->parent();
    const Engine::Vector3 parentScale = parent ? parent->lossyScale() : Engine::Vector3(1.0f, 1.0f, 1.0f);
    // With a root scale of 1.5 under a parent of world scale 3 the local scale is 0.5, which
    // multiplies back to 1.5. A parent scale of 0 yields an infinity or NaN here, which the finite
    // test below catches.
    const Engine::Vector3 scale(rootScale.x / parentScale.x, rootScale.y / parentScale.y, rootScale.z / parentScale.z);
    // A zero scale (parent or root) has no covering placement: keep the last one until it returns.
    if (!(scaleFactor != 0.0f) || !std::isfinite(w) || !std::isfinite(h) || !Finite(scale)) return false;

    const Engine::Vector2 centre(0.5f, 0.5f);
    if (rect->anchorMin() != centre) rect->SetAnchorMin(centre);
    if (rect->anchorMax() != centre) rect->SetAnchorMax(centre);
    if (rect->pivot() != centre) rect->SetPivot(centre);
    const Engine::Vector2 size(w / scaleFactor, h / scaleFactor);
    if (rect->sizeDelta() != size) rect->SetSizeDelta(size);
    if (rect->localScale() != scale) rect->SetLocalScale(scale);
    if (rect->rotation() != Engine::Quaternion::identity()) rect->SetRotation(Engine::Quaternion::identity());
    // The position is written last, since it depends on the anchors, pivot and size set above.
    const Engine::Vector3 position(w / 2.0f, h / 2.0f, 0.0f);
    if (rect->position() != position) rect->SetPosition(position);

    // Cleared before adding so that the tracker holds one entry instead of gaining one per frame.
    // A paused fit returns earlier and so leaves the previous entry in place.
    tracker.Clear();
    tracker.Add(*this, *rect, kAllProperties);
    return true;
}

void FullScreenTransform::DisableStep() {
    tracker.Clear();
    UIBehaviour::DisableStep();
}

void FullScreenTransform::Reflect(Engine::TypeBuilder<FullScreenTransform>& builder) { builder.Field("canvas", &FullScreenTransform::canvas); }

} // namespace Kestrune::Ui
