/*
 * Works out how the masks around a graphic clip it and stores the result in its canvas renderer.
 * UpdateClipping walks from the graphic up to the root canvas, turns the masks it meets into boxes
 * in root canvas space and intersects them. IsClippedAt later reads the stored rectangle back, so
 * its answer is as recent as the last UpdateClipping.
 */
#include "engine/ui/graphics/MaskableGraphic.h"

#include <algorithm>

#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasRenderer.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/graphics/Mask.h"
#include "engine/ui/graphics/RectMask2D.h"

namespace Engine::UI {

namespace {

// The maximum is never let below the minimum, so disjoint inputs give an empty rectangle, not an
// inverted one: x ranges 0..10 and 20..30 give 20..20, a width of 0 that UpdateClipping culls.
Rect Intersect(const Rect& a, const Rect& b) {
    const float xMin = std::max(a.xMin(), b.xMin()), yMin = std::max(a.yMin(), b.yMin());
    const float xMax = std::max(xMin, std::min(a.xMax(), b.xMax())), yMax = std::max(yMin, std::min(a.yMax(), b.yMax()));
    return Rect::MinMaxRect(xMin, yMin, xMax, yMax);
}

// A rect transform's rectangle (with insets) as a box in the root canvas' space.
Rect BoxInRoot(const RectTransform& rt, const Transform& root, const Vector4& inset) {
    const Rect r = rt.rect();
    const Vector3 corners[4] = {{r.xMin() + inset.x, r.yMin() + inset.y, 0.0f},
                                {r.xMin() + inset.x, r.yMax() - inset.w, 0.0f},
                                {r.xMax() - inset.z, r.yMax() - inset.w, 0.0f},
                                {r.xMax() - inset.z, r.yMin() + inset.y, 0.0f}};
    // The bounds start inverted so that the first corner sets both. All four corners are needed
    // because under rotation any of them may be the extreme; the result is then the enclosing
    // upright box, larger than the rotated rectangle.
    Vector2 low(Mathf::Infinity, Mathf::Infinity), high(Mathf::NegativeInfinity, Mathf::NegativeInfinity);
    for (const Vector3& corner : corners) {
        const Vector2 p(root.InverseTransformPoint(rt.TransformPoint(corner)));
        low = Vector2::Min(low, p);
        high = Vector2::Max(high, p);
    }
    return Rect::MinMaxRect(low.x, low.y, high.x, high.y);
}

} // namespace

// Leaves the renderer's current clipping as it is; the new value takes effect when UpdateClipping
// next runs.
void MaskableGraphic::SetMaskable(bool value) {
    if (m_Maskable == value) return;
    m_Maskable = value;
    if (canvas()) canvas()->MarkLayoutDirty();
}

void MaskableGraphic::UpdateClipping() {
    const Ref<CanvasRenderer> renderer = canvasRenderer();
    const Ref<Canvas> own = canvas();
    const Ref<Canvas> root = own ? own->rootCanvas() : Ref<Canvas>();
    if (!m_Maskable || !root) {
        renderer->DisableRectClipping();
        renderer->SetStencilDepth(0);
        return;
    }
    const Transform& rootTransform = *root->transform();
    bool clipped = false;
    Rect clip;
    std::int32_t stencil = 0;
    // The first box is taken whole, because the default rectangle in clip does not mean
    // "unlimited"; the flag tells the two states apart.
    auto narrow = [&](const Rect& box) {
        clip = clipped ? Intersect(clip, box) : box;
        clipped = true;
    };
    // Starting at the graphic's own transform lets a rect mask on the same object count. The
    // root's transform is processed before the break, so masks on the root canvas count too.
    for (Transform* t = transform().TryGet(); t != nullptr; t = t->parent().TryGet()) {
        const auto* rt = dynamic_cast<const RectTransform*>(t);
        if (rt != nullptr) {
            for (const Ref<RectMask2D>& mask : t->GetComponents<RectMask2D>())
                if (mask->isActiveAndEnabled()) narrow(BoxInRoot(*rt, rootTransform, mask->padding()));
            // A stencil mask clips what is below it, not its own graphic.
            if (t != transform().TryGet())
                for (const Ref<Mask>& mask : t->GetComponents<Mask>())
                    if (mask->MaskEnabled()) {
                        // Depth counts masks while the clip keeps their overlap: two enabled masks
                        // above give depth 2 and the intersection of both rectangles.
                        ++stencil;
                        narrow(BoxInRoot(*rt, rootTransform, Vector4()));
                    }
        }
        if (t == &rootTransform) break;
    }
    renderer->SetStencilDepth(stencil);
    if (!clipped) {
        renderer->DisableRectClipping();
        return;
    }
    renderer->EnableRectClipping(clip);
    const Ref<RectTransform> self = rectTransform();
    if (self) {
        const Rect box = BoxInRoot(*self, rootTransform, Vector4());
        // The comparisons are inclusive, so a box that just touches the clip stays: x 0..10
        // against 10..30 is kept, against 20..30 it is culled. An empty clip needs its own test,
        // since a box lying across it would pass the overlap check.
        renderer->SetCull(!(box.xMax() >= clip.xMin() && box.xMin() <= clip.xMax() && box.yMax() >= clip.yMin() && box.yMin() <= clip.yMax()) ||
                          clip.width() <= 0.0f || clip.height() <= 0.0f);
    }
}

bool MaskableGraphic::IsClippedAt(const Vector3& worldPoint) const {
    const Ref<CanvasRenderer> renderer = GetComponent<CanvasRenderer>();
    const Ref<Canvas> own = canvas();
    if (!renderer || !own || !renderer->hasRectClipping()) return false;
    const Vector2 p(own->rootCanvas()->transform()->InverseTransformPoint(worldPoint));
    const Rect clip = renderer->clipRect();
    return !(p.x >= clip.xMin() && p.x <= clip.xMax() && p.y >= clip.yMin() && p.y <= clip.yMax());
}

} // namespace Engine::UI
