/*
 * Reports whether a stencil mask is in force, tests points against its rectangle, and marks the
 * graphic and canvas dirty when the mask changes. The clipping itself happens in
 * MaskableGraphic::UpdateClipping, which asks MaskEnabled of the masks above a graphic.
 */
#include "engine/ui/graphics/Mask.h"

#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasRenderer.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/graphics/Graphic.h"

namespace Engine::UI {

void Mask::SetShowMaskGraphic(bool value) {
    if (m_ShowMaskGraphic == value) return;
    m_ShowMaskGraphic = value;
    if (const Ref<Graphic> own = graphic()) own->SetMaterialDirty();
}

Ref<Graphic> Mask::graphic() const { return GetComponent<Graphic>(); }

bool Mask::MaskEnabled() const {
    const Ref<Graphic> own = graphic();
    return isActiveAndEnabled() && own && own->isActiveAndEnabled();
}

bool Mask::IsRaycastLocationValid(const Vector3& worldPoint) const {
    // A disabled mask, or one without a rect transform, restricts nothing, so the point passes.
    if (!isActiveAndEnabled()) return true;
    const auto* rt = dynamic_cast<const RectTransform*>(transform().TryGet());
    if (rt == nullptr) return true;
    const Vector2 p(rt->InverseTransformPoint(worldPoint));
    const Rect r = rt->rect();
    return p.x >= r.xMin() && p.x <= r.xMax() && p.y >= r.yMin() && p.y <= r.yMax();
}

void Mask::EnableStep() {
    UIBehaviour::EnableStep();
    MarkCanvas();
}

void Mask::DisableStep() {
    MarkCanvas();
    UIBehaviour::DisableStep();
}

// Without a graphic there is nothing to mark, which agrees with MaskEnabled being false in that
// case.
void Mask::MarkCanvas() const {
    if (const Ref<Graphic> own = graphic()) {
        own->SetMaterialDirty();
        if (own->canvas()) own->canvas()->rootCanvas()->MarkLayoutDirty();
    }
}

} // namespace Engine::UI
