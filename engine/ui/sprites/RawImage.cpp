/*
 * Draws one texture as a quad over the component's pixel-adjusted rectangle. Each setter returns
 * early on an equal value; otherwise it stores the value and marks what depends on it dirty, and
 * OnPopulateMesh later reads the stored uv rectangle.
 */
#include "engine/ui/sprites/RawImage.h"

#include "engine/ui/core/RectTransform.h"
#include "engine/ui/graphics/VertexHelper.h"

namespace Engine::UI {

void RawImage::SetTexture(const Ref<Texture>& value) {
    if (m_Texture == value) return;
    m_Texture = value;
    SetVerticesDirty();
    SetMaterialDirty();
}

void RawImage::SetUVRect(const Rect& value) {
    if (m_UVRect == value) return;
    m_UVRect = value;
    // The uv rectangle goes into the vertices alone, so the material is left as it is.
    SetVerticesDirty();
}

Ref<Texture> RawImage::mainTexture() const { return m_Texture ? m_Texture : MaskableGraphic::mainTexture(); }

void RawImage::SetNativeSize() {
    const Ref<Texture> shown = mainTexture();
    const Ref<RectTransform> rt = rectTransform();
    if (!shown || !rt) return;
    // The anchors are brought together before the size is set. A texture 256 pixels wide with a uv
    // width of 0.5 gives a width of 128.
    rt->SetAnchorMax(rt->anchorMin());
    rt->SetSizeDelta(Vector2(static_cast<float>(shown->width) * m_UVRect.width(), static_cast<float>(shown->height) * m_UVRect.height()));
}

void RawImage::OnPopulateMesh(VertexHelper& helper) {
    const Rect r = GetPixelAdjustedRect();
    const Colour32 colour(color());
    const Rect uv = m_UVRect;
    helper.Clear();
    helper.AddVert(Vector3(r.xMin(), r.yMin(), 0.0f), colour, Vector2(uv.xMin(), uv.yMin()));
    helper.AddVert(Vector3(r.xMin(), r.yMax(), 0.0f), colour, Vector2(uv.xMin(), uv.yMax()));
    helper.AddVert(Vector3(r.xMax(), r.yMax(), 0.0f), colour, Vector2(uv.xMax(), uv.yMax()));
    helper.AddVert(Vector3(r.xMax(), r.yMin(), 0.0f), colour, Vector2(uv.xMax(), uv.yMin()));
    // The vertices run lower left, upper left, upper right, lower right; both triangles share the
    // diagonal from 0 to 2.
    helper.AddTriangle(0, 1, 2);
    helper.AddTriangle(2, 3, 0);
}

} // namespace Engine::UI
