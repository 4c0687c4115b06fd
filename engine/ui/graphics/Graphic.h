#pragma once
// The base of everything the UI draws: a colour, a material, a mesh built into the object's canvas
// renderer, and what a raycaster needs (raycast target flag and padding, the canvas and the place
// in its draw order).
//
// Dirty flags: setters mark only what they affect (vertices, material, layout) and only on a real
// change; a graphic with dirty vertices or material queues itself once with its root canvas, which
// rebuilds it at its next update (Rebuild: OnPopulateMesh into the shared VertexHelper, the mesh
// modifiers on the object in component order, then the canvas renderer's mesh; the material and
// texture). A layout change (SetLayoutDirty) is counted and handed to the layout system at once
// (LayoutRebuilder::MarkLayoutForRebuild), which clears the flag; an inactive graphic keeps the flag
// until it is enabled. Disabling a graphic marks its layout too.

#include <cstdint>

#include "engine/math/Colour.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector4.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/ui/core/UIBehaviour.h"

namespace Engine::UI {

class Canvas;
class CanvasRenderer;
class RectTransform;
class VertexHelper;

/// A drawn UI element (see the top of this header).
class Graphic : public UIBehaviour {
    ENGINE_COMPONENT(Graphic, UIBehaviour)
    static void Reflect(::Engine::TypeBuilder<Graphic>& builder);

public:
    /// The material used when none is assigned (made on first use, one for every graphic).
    static Ref<Material> defaultGraphicMaterial();
    /// The texture drawn without one: a 1 x 1 white texture (made on first use).
    static Ref<Texture> whiteTexture();

    virtual Colour color() const { return m_Color; }
    virtual void SetColor(const Colour& value);
    /// The assigned material, else the default one.
    virtual Ref<Material> material() const;
    virtual void SetMaterial(const Ref<Material>& value);
    /// The texture drawn: the material's main texture, else white.
    virtual Ref<Texture> mainTexture() const;
    bool raycastTarget() const { return m_RaycastTarget; }
    void SetRaycastTarget(bool value);
    /// Insets (left, bottom, right, top) of the rectangle a raycast tests; negative values grow it.
    Vector4 raycastPadding() const { return m_RaycastPadding; }
    void SetRaycastPadding(const Vector4& value);

    Ref<RectTransform> rectTransform() const;
    /// The nearest enabled canvas above or at this object (empty without one).
    Ref<Canvas> canvas() const { return canvas_; }
    /// The object's canvas renderer (added when missing).
    Ref<CanvasRenderer> canvasRenderer();
    /// The place in the canvas' draw order (-1 when not drawn).
    std::int32_t depth() const;

    void SetAllDirty();
    void SetLayoutDirty();
    void SetVerticesDirty();
    void SetMaterialDirty();
    bool verticesDirty() const { return vertsDirty_; }
    bool materialDirty() const { return materialDirty_; }
    bool layoutDirty() const { return layoutDirty_; }
    void ClearLayoutDirty() { layoutDirty_ = false; }
    /// The number of times the layout was marked dirty.
    std::uint64_t layoutDirtyCount() const { return layoutDirtyCount_; }

    /// Rebuilds what is dirty (called by the canvas update).
    void Rebuild();
    /// The rectangle in local space (the pixel-perfect adjustment is the identity headless).
    Rect GetPixelAdjustedRect() const;
    /// Sizes the rectangle to the content's natural size (nothing for a plain graphic).
    virtual void SetNativeSize() {}
    /// Whether the graphic is drawn and may be hit: active, enabled, on a canvas.
    bool IsDrawn() const;

    /// Applies the inherited alpha of canvas groups to the renderer.
    void OnCanvasGroupChanged() override;
    void OnRectTransformDimensionsChange() override;
    void OnTransformParentChanged() override;
    void OnCanvasHierarchyChanged() override;

protected:
    Graphic() = default;

    /// Fills the helper with the mesh; the plain graphic draws its rectangle in its colour.
    virtual void OnPopulateMesh(VertexHelper& helper);
    virtual void UpdateGeometry();
    virtual void UpdateMaterial();

    void EnableStep() override;
    void DisableStep() override;

    Colour m_Color = Colour::white();
    Ref<Material> m_Material;
    bool m_RaycastTarget = true;
    Vector4 m_RaycastPadding;

private:
    friend class Canvas;
    void Queue();
    void AttachToCanvas();
    void DetachFromCanvas();

    Ref<Canvas> canvas_;
    bool vertsDirty_ = true;
    bool materialDirty_ = true;
    bool layoutDirty_ = true;
    bool queued_ = false;
    std::uint64_t layoutDirtyCount_ = 0;
};

} // namespace Engine::UI
