/*
 * Computes a rectangular mask's clip area, tests points against it, and marks the root canvas for
 * layout when the mask is enabled, disabled, resized or padded anew. RootAbove finds that canvas
 * for all of these. MaskableGraphic::UpdateClipping builds the same padded box by itself from
 * padding(), so a change to how padding applies here has to be made there as well.
 */
#include "engine/ui/graphics/RectMask2D.h"

#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/core/RectTransform.h"

namespace Engine::UI {

namespace {

// The search includes the object itself and passes over canvases that are not usable; the result
// is empty when no usable one is found.
Ref<Canvas> RootAbove(const Transform& at) {
    for (const Transform* t = &at; t != nullptr; t = t->parent().TryGet())
        for (const Ref<Canvas>& canvas : t->GetComponents<Canvas>())
            if (canvas->isUsable()) return canvas->rootCanvas();
    return Ref<Canvas>();
}

} // namespace

void RectMask2D::SetPadding(const Vector4& value) {
    m_Padding = value;
    MarkCanvas();
}

Rect RectMask2D::canvasRect() const {
    const auto* rt = dynamic_cast<const RectTransform*>(transform().TryGet());
    const Ref<Canvas> root = RootAbove(*transform());
    if (rt == nullptr) return Rect();
    const Rect r = rt->rect();
    // Without a root canvas the corners stay in world space. IsRaycastLocationValid falls back the
    // same way, so point and rectangle are compared in one space.
    const Transform* space = root ? root->transform().TryGet() : nullptr;
    Vector2 low(Mathf::Infinity, Mathf::Infinity), high(Mathf::NegativeInfinity, Mathf::NegativeInfinity);
    // Padding moves the edges inwards before the transform, so it is in the mask's local units: x
    // 0..100 with left 10 and right 20 becomes 10..80.
    const Vector3 corners[4] = {{r.xMin() + m_Padding.x, r.yMin() + m_Padding.y, 0.0f},
                                {r.xMin() + m_Padding.x, r.yMax() - m_Padding.w, 0.0f},
                                {r.xMax() - m_Padding.z, r.yMax() - m_Padding.w, 0.0f},
                                {r.xMax() - m_Padding.z, r.yMin() + m_Padding.y, 0.0f}};
    for (const Vector3& corner : corners) {
        const Vector3 world = rt->TransformPoint(corner);
        const Vector2 p(space != nullptr ? space->InverseTransformPoint(world) : world);
        low = Vector2::Min(low, p);
        high = Vector2::Max(high, p);
    }
    return Rect::MinMaxRect(low.x, low.y, high.x, high.y);
}

bool RectMask2D::IsRaycastLocationValid(const Vector3& worldPoint) const {
    if (!isActiveAndEnabled()) return true;
    const Ref<Canvas> root = RootAbove(*transform());
    const Vector2 p(root ? root->transform()->InverseTransformPoint(worldPoint) : worldPoint);
    const Rect r = canvasRect();
    return p.x >= r.xMin() && p.x <= r.xMax() && p.y >= r.yMin() && p.y <= r.yMax();
}

// A resize changes the clip of graphics below even when their own rectangles stay the same, so the
// canvas has to be told from here.
void RectMask2D::OnRectTransformDimensionsChange() { MarkCanvas(); }

void RectMask2D::EnableStep() {
    UIBehaviour::EnableStep();
    MarkCanvas();
}

void RectMask2D::DisableStep() {
    MarkCanvas();
    UIBehaviour::DisableStep();
}

void RectMask2D::MarkCanvas() const {
    if (const Ref<Canvas> root = RootAbove(*transform())) root->MarkLayoutDirty();
}

} // namespace Engine::UI
