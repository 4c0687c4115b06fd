/*
 * Keeps an element's mesh, material and texture in the canvas renderer up to date with as little
 * rebuilding as possible. Setters raise dirty flags, and the flagged work waits until Rebuild
 * runs. The link to the nearest usable canvas decides whether a graphic can queue at all:
 * enabling, reparenting and canvas changes look it up again, and disabling drops it. Flags raised
 * without a canvas stay set and are queued once one is attached.
 */
#include "engine/ui/graphics/Graphic.h"

#include "engine/object/SceneObject.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/CanvasRenderer.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/graphics/BaseMeshEffect.h"
#include "engine/ui/graphics/VertexHelper.h"
#include "engine/ui/layout/LayoutRebuilder.h"

namespace Engine::UI {

namespace {

// Shared by every rebuild: the canvas update rebuilds one graphic at a time on the main thread.
VertexHelper& SharedHelper() {
    static VertexHelper helper;
    return helper;
}

bool SameColour(const Colour& a, const Colour& b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

} // namespace

Ref<Material> Graphic::defaultGraphicMaterial() {
    static Ref<Material> material;
    // Tested on each call and not just set up once, so the material is made again if the reference
    // has become empty.
    if (!material) {
        material = Material::Create("Default UI Material");
        material->SetShaderName("UI/Default");
    }
    return material;
}

Ref<Texture> Graphic::whiteTexture() {
    static Ref<Texture> texture;
    if (!texture) {
        texture = Texture::Create("WhiteTexture", 1, 1);
        texture->SetPixels({Colour32(255, 255, 255, 255)});
    }
    return texture;
}

void Graphic::SetColor(const Colour& value) {
    if (SameColour(m_Color, value)) return;
    m_Color = value;
    SetVerticesDirty();
}

Ref<Material> Graphic::material() const { return m_Material ? m_Material : defaultGraphicMaterial(); }

void Graphic::SetMaterial(const Ref<Material>& value) {
    if (m_Material == value) return;
    m_Material = value;
    SetMaterialDirty();
}

Ref<Texture> Graphic::mainTexture() const {
    const Ref<Material> used = material();
    if (used && used->mainTexture()) return used->mainTexture();
    return whiteTexture();
}

void Graphic::SetRaycastTarget(bool value) {
    if (m_RaycastTarget == value) return;
    m_RaycastTarget = value;
    if (canvas_) canvas_->MarkLayoutDirty();
}

void Graphic::SetRaycastPadding(const Vector4& value) {
    m_RaycastPadding = value;
    if (canvas_) canvas_->MarkLayoutDirty();
}

// Empty when the object's transform is not a RectTransform, so callers have to check it.
Ref<RectTransform> Graphic::rectTransform() const { return Ref<RectTransform>(dynamic_cast<RectTransform*>(transform().TryGet())); }

Ref<CanvasRenderer> Graphic::canvasRenderer() {
    Ref<CanvasRenderer> renderer = GetComponent<CanvasRenderer>();
    if (!renderer) renderer = sceneObject()->AddComponent<CanvasRenderer>();
    return renderer;
}

std::int32_t Graphic::depth() const {
    const Ref<CanvasRenderer> renderer = GetComponent<CanvasRenderer>();
    return renderer ? renderer->absoluteDepth() : -1;
}

void Graphic::SetAllDirty() {
    SetLayoutDirty();
    SetVerticesDirty();
    SetMaterialDirty();
}

void Graphic::SetLayoutDirty() {
    layoutDirty_ = true;
    // Counted before the active check, so marks on an inactive graphic count as well.
    ++layoutDirtyCount_;
    // An inactive graphic keeps the flag until it is enabled (which marks it again).
    if (!isActiveAndEnabled()) return;
    LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
    layoutDirty_ = false;
}

void Graphic::SetVerticesDirty() {
    vertsDirty_ = true;
    Queue();
}

void Graphic::SetMaterialDirty() {
    materialDirty_ = true;
    Queue();
}

void Graphic::Queue() {
    // `queued_` keeps several changes in one frame down to one queue entry. When this returns for
    // lack of a canvas, the dirty flags remain and AttachToCanvas queues them later.
    if (queued_ || !canvas_ || !isActiveAndEnabled()) return;
    const Ref<Canvas> root = canvas_->rootCanvas();
    if (!root) return;
    queued_ = true;
    root->QueueRebuild(*this);
}

void Graphic::Rebuild() {
    // Reset even if nothing is drawn, so that a later change can queue again; in that case the
    // dirty flags stay set.
    queued_ = false;
    if (!IsDrawn()) return;
    if (vertsDirty_) {
        UpdateGeometry();
        vertsDirty_ = false;
    }
    if (materialDirty_) {
        UpdateMaterial();
        materialDirty_ = false;
    }
}

void Graphic::UpdateGeometry() {
    VertexHelper& helper = SharedHelper();
    helper.Clear();
    // A rectangle of negative size gets no base mesh, while one of zero size still does. The
    // modifiers run either way, and the result replaces the old mesh even when it is empty.
    if (rectTransform() && GetPixelAdjustedRect().width() >= 0.0f && GetPixelAdjustedRect().height() >= 0.0f) OnPopulateMesh(helper);
    for (const Ref<BaseMeshEffect>& effect : GetComponents<BaseMeshEffect>())
        if (effect->isActiveAndEnabled()) effect->ModifyMesh(helper);
    canvasRenderer()->SetMesh(helper.vertices(), helper.indices());
    helper.Clear();
}

void Graphic::UpdateMaterial() {
    const Ref<CanvasRenderer> renderer = canvasRenderer();
    renderer->SetMaterial(material());
    renderer->SetTexture(mainTexture());
}

void Graphic::OnPopulateMesh(VertexHelper& helper) {
    const Rect r = GetPixelAdjustedRect();
    const Colour32 colour(color());
    helper.Clear();
    // Corners run from the bottom left by way of the top left. For a rectangle from (-50, -20) to
    // (50, 20) they are 0 (-50, -20), 1 (-50, 20), 2 (50, 20) and 3 (50, -20); the two triangles
    // share the diagonal from 0 to 2.
    helper.AddVert(Vector3(r.xMin(), r.yMin(), 0.0f), colour, Vector2(0.0f, 0.0f));
    helper.AddVert(Vector3(r.xMin(), r.yMax(), 0.0f), colour, Vector2(0.0f, 1.0f));
    helper.AddVert(Vector3(r.xMax(), r.yMax(), 0.0f), colour, Vector2(1.0f, 1.0f));
    helper.AddVert(Vector3(r.xMax(), r.yMin(), 0.0f), colour, Vector2(1.0f, 0.0f));
    helper.AddTriangle(0, 1, 2);
    helper.AddTriangle(2, 3, 0);
}

Rect Graphic::GetPixelAdjustedRect() const {
    const Ref<RectTransform> rt = rectTransform();
    return rt ? rt->rect() : Rect();
}

bool Graphic::IsDrawn() const { return isActiveAndEnabled() && canvas_; }

void Graphic::OnCanvasGroupChanged() {
    if (!isActiveAndEnabled()) return;
    // Set on the renderer and not in the vertex colours, so fading a group needs no mesh rebuild.
    canvasRenderer()->SetInheritedAlpha(CanvasGroup::InheritedAlpha(*transform()));
}

void Graphic::OnRectTransformDimensionsChange() {
    if (!isActiveAndEnabled()) return;
    SetVerticesDirty();
    SetLayoutDirty();
}

void Graphic::OnTransformParentChanged() {
    if (!isActiveAndEnabled()) return;
    AttachToCanvas();
    SetAllDirty();
}

void Graphic::OnCanvasHierarchyChanged() {
    if (!isActiveAndEnabled()) return;
    AttachToCanvas();
}

void Graphic::EnableStep() {
    UIBehaviour::EnableStep();
    // Called for its side effect of adding a missing renderer, which the steps below use.
    // Attaching has to precede SetAllDirty, because Queue does nothing without a canvas.
    canvasRenderer();
    AttachToCanvas();
    OnCanvasGroupChanged();
    SetAllDirty();
}

void Graphic::DisableStep() {
    // A group around it lays out without it.
    LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
    DetachFromCanvas();
    if (const Ref<CanvasRenderer> renderer = GetComponent<CanvasRenderer>()) {
        renderer->Clear();
        // Makes depth() report -1, its value for a graphic that is not drawn.
        renderer->SetAbsoluteDepth(-1);
    }
    queued_ = false;
    UIBehaviour::DisableStep();
}

void Graphic::AttachToCanvas() {
    Ref<Canvas> found;
    // Starts at the object itself, so a canvas on the same object wins over one further up.
    // Unusable canvases are passed over and the search goes on.
    for (Transform* t = transform().TryGet(); t != nullptr; t = t->parent().TryGet()) {
        for (const Ref<Canvas>& candidate : t->GetComponents<Canvas>())
            if (candidate->isUsable()) {
                found = candidate;
                break;
            }
        if (found) break;
    }
    // With the same canvas nothing is registered twice, and a pending queue entry stays as it is.
    if (found == canvas_) return;
    DetachFromCanvas();
    canvas_ = found;
    if (canvas_) {
        canvas_->RegisterGraphic(*this);
        // An entry with the former canvas does not count for the new one; left true, the flag
        // would make Queue return at once.
        queued_ = false;
        if (vertsDirty_ || materialDirty_) Queue();
    }
}

void Graphic::DetachFromCanvas() {
    if (canvas_) canvas_->UnregisterGraphic(*this);
    canvas_ = Ref<Canvas>();
}

} // namespace Engine::UI
