/*
 * Turns a sprite and its drawing settings into vertices. The setters store a value and mark the
 * graphic dirty; OnPopulateMesh later picks one generator by type, and each generator clears the
 * helper before it adds quads through ImageMesh. Sizes in sprite pixels become canvas units by
 * division by pixelsPerUnit(), which sliced and tiled drawing also scale by the multiplier. The
 * generators read m_Sprite unchecked, so they may only run after the test in OnPopulateMesh.
 */
#include "engine/ui/sprites/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/graphics/VertexHelper.h"
#include "engine/ui/sprites/ImageMesh.h"

namespace Engine::UI {

using ImageMesh::AddQuad;
using ImageMesh::MakeQuad;

void Image::SetSprite(const Ref<Sprite>& value) {
    if (m_Sprite == value) return;
    m_Sprite = value;
    // Marks more than the vertices, since mainTexture() depends on the sprite as well.
    SetAllDirty();
}

void Image::SetType(Type value) {
    if (m_Type == value) return;
    m_Type = value;
    SetVerticesDirty();
}

void Image::SetPreserveAspect(bool value) {
    if (m_PreserveAspect == value) return;
    m_PreserveAspect = value;
    SetVerticesDirty();
}

void Image::SetFillCenter(bool value) {
    if (m_FillCenter == value) return;
    m_FillCenter = value;
    SetVerticesDirty();
}

void Image::SetFillMethod(FillMethod value) {
    if (m_FillMethod == value) return;
    m_FillMethod = value;
    // The same number names another place under each method: 1 is the right edge for Horizontal
    // but the top-left corner for Radial90. Callers must therefore set the origin after the
    // method.
    m_FillOrigin = 0;
    SetVerticesDirty();
}

void Image::SetFillAmount(float value) {
    // Clamped before the comparison, so asking for 1.5 when the amount is already 1 causes no
    // rebuild.
    value = std::clamp(value, 0.0f, 1.0f);
    if (m_FillAmount == value) return;
    m_FillAmount = value;
    SetVerticesDirty();
}

void Image::SetFillClockwise(bool value) {
    if (m_FillClockwise == value) return;
    m_FillClockwise = value;
    SetVerticesDirty();
}

void Image::SetFillOrigin(std::int32_t value) {
    if (m_FillOrigin == value) return;
    // Stored as given; AddFilled clamps it to 0..3 for the radial methods, and for the straight
    // ones takes any value but 1 as the low edge.
    m_FillOrigin = value;
    SetVerticesDirty();
}

void Image::SetPixelsPerUnitMultiplier(float value) {
    // The lower bound keeps the multiplier, which becomes part of a divisor, above zero.
    m_PixelsPerUnitMultiplier = std::max(0.01f, value);
    SetVerticesDirty();
}

float Image::pixelsPerUnit() const {
    const float spritePixels = m_Sprite ? m_Sprite->pixelsPerUnit() : 100.0f;
    const float reference = canvas() ? canvas()->referencePixelsPerUnit() : 100.0f;
    // A sprite of 200 pixels per unit on a canvas with a reference of 100 gives 2, so two sprite
    // pixels cover one canvas unit. Without a canvas, or with a reference of 0 or less, 100 stands
    // in.
    return reference > 0.0f ? spritePixels / reference : spritePixels / 100.0f;
}

bool Image::hasBorder() const {
    if (!m_Sprite) return false;
    const Vector4 b = m_Sprite->border();
    return b.x * b.x + b.y * b.y + b.z * b.z + b.w * b.w > 0.0f;
}

Ref<Texture> Image::mainTexture() const {
    if (m_Sprite && m_Sprite->texture()) return m_Sprite->texture();
    return MaskableGraphic::mainTexture();
}

void Image::SetNativeSize() {
    if (!m_Sprite) return;
    const Ref<RectTransform> rt = rectTransform();
    if (!rt) return;
    const float ppu = pixelsPerUnit();
    // The anchors are brought together first, so that the size delta is the whole size and not a
    // difference from a stretched span. At 2 pixels per unit a 64 x 32 sprite becomes 32 x 16.
    rt->SetAnchorMax(rt->anchorMin());
    rt->SetSizeDelta(m_Sprite->rect().size() / ppu);
    SetAllDirty();
}

void Image::OnPopulateMesh(VertexHelper& helper) {
    if (!m_Sprite) {
        MaskableGraphic::OnPopulateMesh(helper);
        return;
    }
    switch (m_Type) {
    case Type::Simple: GenerateSimple(helper); break;
    case Type::Sliced: GenerateSliced(helper); break;
    case Type::Tiled: GenerateTiled(helper); break;
    case Type::Filled: GenerateFilled(helper); break;
    }
}

Vector4 Image::DrawingDimensions(bool preserveAspect) const {
    Rect r = GetPixelAdjustedRect();
    const Vector2 size(std::round(m_Sprite->rect().width()), std::round(m_Sprite->rect().height()));
    // Every length must be positive, as both ratios divide by a height and the fit divides by the
    // sprite's ratio.
    if (preserveAspect && size.x > 0.0f && size.y > 0.0f && r.width() > 0.0f && r.height() > 0.0f) {
        const float spriteRatio = size.x / size.y;
        const float rectRatio = r.width() / r.height();
        const Vector2 pivot = rectTransform()->pivot();
        if (spriteRatio > rectRatio) {
            // The sprite is relatively wider, so the width stays and the height shrinks. A 200 x
            // 100 sprite in a 100 x 100 rectangle gets height 50, and the 50 left over are split
            // by the pivot: at 0.5 the image moves up by 25.
            const float old = r.height();
            r.SetHeight(r.width() / spriteRatio);
            r.SetY(r.y() + (old - r.height()) * pivot.y);
        } else {
            const float old = r.width();
            r.SetWidth(r.height() * spriteRatio);
            r.SetX(r.x() + (old - r.width()) * pivot.x);
        }
    }
    return {r.xMin(), r.yMin(), r.xMax(), r.yMax()};
}

void Image::GenerateSimple(VertexHelper& helper) const {
    helper.Clear();
    AddQuad(helper, MakeQuad(DrawingDimensions(m_PreserveAspect), m_Sprite->outerUV()), Colour32(color()));
}

void Image::GenerateSliced(VertexHelper& helper) const {
    // Without a border there is no grid to build, and one quad over the full rectangle is enough;
    // preserveAspect plays no part here.
    if (!hasBorder()) {
        helper.Clear();
        AddQuad(helper, MakeQuad(DrawingDimensions(false), m_Sprite->outerUV()), Colour32(color()));
        return;
    }
    const Vector4 outer = m_Sprite->outerUV();
    const Vector4 inner = m_Sprite->innerUV();
    const Rect r = GetPixelAdjustedRect();
    Vector4 border = m_Sprite->border();
    const float ppu = pixelsPerUnit() * m_PixelsPerUnitMultiplier;
    border = Vector4(border.x / ppu, border.y / ppu, border.z / ppu, border.w / ppu);
    // Borders wider than the rectangle shrink in proportion.
    for (int axis = 0; axis < 2; ++axis) {
        const float size = axis == 0 ? r.width() : r.height();
        float& low = axis == 0 ? border.x : border.y;
        float& high = axis == 0 ? border.z : border.w;
        const float sum = low + high;
        // Borders of 30 and 10 in a width of 20 become 15 and 5. Both inner grid lines then meet
        // at 15 and do not cross, leaving the middle column with no width.
        if (sum > size && sum != 0.0f) {
            low = low / sum * size;
            high = high / sum * size;
        }
    }
    const float xs[4] = {r.xMin(), r.xMin() + border.x, r.xMax() - border.z, r.xMax()};
    const float ys[4] = {r.yMin(), r.yMin() + border.y, r.yMax() - border.w, r.yMax()};
    const float us[4] = {outer.x, inner.x, inner.z, outer.z};
    const float vs[4] = {outer.y, inner.y, inner.w, outer.w};
    const Colour32 colour(color());
    helper.Clear();
    ImageMesh::AddNineSlice(helper, xs, ys, us, vs, colour, m_FillCenter);
}

void Image::GenerateTiled(VertexHelper& helper) const {
    const Vector4 outer = m_Sprite->outerUV();
    const Vector4 inner = m_Sprite->innerUV();
    const Rect r = GetPixelAdjustedRect();
    const float ppu = pixelsPerUnit() * m_PixelsPerUnitMultiplier;
    Vector4 border = m_Sprite->border();
    const Vector2 spriteSize = m_Sprite->rect().size();
    // The tile is what remains between the borders: 64 pixels with borders of 8 and 8 at 2 pixels
    // per unit make a tile of 24 units.
    float tileWidth = (spriteSize.x - border.x - border.z) / ppu;
    float tileHeight = (spriteSize.y - border.y - border.w) / ppu;
    border = Vector4(border.x / ppu, border.y / ppu, border.z / ppu, border.w / ppu);
    const float xMin = border.x, yMin = border.y, xMax = r.width() - border.z, yMax = r.height() - border.w;
    // A sprite that is all border has no inner part, so one tile spans the whole centre. If the
    // centre is empty too, the size stays at 0 or less and the checks below skip the tiling, whose
    // loops could not advance.
    if (tileWidth <= 0.0f) tileWidth = xMax - xMin;
    if (tileHeight <= 0.0f) tileHeight = yMax - yMin;
    const Colour32 colour(color());
    helper.Clear();
    const Vector2 origin = r.position();
    // Too many tiles would make an unbounded mesh: cap the count and grow the tiles instead.
    constexpr double kMaxTiles = 16250.0;
    if (tileWidth > 0.0f && tileHeight > 0.0f) {
        const double columns = std::ceil((xMax - xMin) / tileWidth), rows = std::ceil((yMax - yMin) / tileHeight);
        if (columns * rows > kMaxTiles) {
            // Keeps the proportion of columns to rows. For 300 x 100 tiles the ratio is 3, giving
            // 220 columns and 73 rows, 16060 in all.
            const double ratio = columns / std::max(rows, 1.0);
            const double targetColumns = std::max(1.0, std::floor(std::sqrt(kMaxTiles * ratio)));
            const double targetRows = std::max(1.0, std::floor(kMaxTiles / targetColumns));
            tileWidth = static_cast<float>((xMax - xMin) / targetColumns);
            tileHeight = static_cast<float>((yMax - yMin) / targetRows);
        }
    }
    // A repeating texture draws the whole centre as one quad whose coordinates run past the sprite.
    if (!hasBorder() && !m_Sprite->packed() && m_Sprite->wrapMode() == TextureWrapMode::Repeat) {
        if (m_FillCenter && tileWidth > 0.0f && tileHeight > 0.0f) {
            // A centre 250 wide with tiles of 100 repeats 2.5 times. This needs a sprite that is
            // not packed, as coordinates beyond a packed one would reach its neighbours in the
            // shared texture.
            const Vector2 repeat((xMax - xMin) / tileWidth, (yMax - yMin) / tileHeight);
            AddQuad(helper, Vector2(xMin, yMin) + origin, Vector2(xMax, yMax) + origin, colour, {inner.x, inner.y},
                    {inner.x + (inner.z - inner.x) * repeat.x, inner.y + (inner.w - inner.y) * repeat.y});
        }
        return;
    }
    if (m_FillCenter && tileWidth > 0.0f && tileHeight > 0.0f) {
        for (float y = yMin; y < yMax; y += tileHeight) {
            const float y2 = std::min(y + tileHeight, yMax);
            // The last row and column are cut, not squeezed: a span of 100 with tiles of 40 ends
            // in one of 20, which takes half of the inner texture range.
            const float v2 = inner.y + (inner.w - inner.y) * (y2 - y) / tileHeight;
            for (float x = xMin; x < xMax; x += tileWidth) {
                const float x2 = std::min(x + tileWidth, xMax);
                const float u2 = inner.x + (inner.z - inner.x) * (x2 - x) / tileWidth;
                AddQuad(helper, Vector2(x, y) + origin, Vector2(x2, y2) + origin, colour, {inner.x, inner.y}, {u2, v2});
            }
        }
    }
    if (!hasBorder()) return;
    // Corners and the edge strips, stretched along their edge.
    const float xs[4] = {0.0f, xMin, xMax, r.width()};
    const float ys[4] = {0.0f, yMin, yMax, r.height()};
    const float us[4] = {outer.x, inner.x, inner.z, outer.z};
    const float vs[4] = {outer.y, inner.y, inner.w, outer.w};
    for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 3; ++y) {
            if (x == 1 && y == 1) continue;
            // A side without a border gives a cell of no width or height, which is left out.
            if (xs[x + 1] <= xs[x] || ys[y + 1] <= ys[y]) continue;
            AddQuad(helper, Vector2(xs[x], ys[y]) + origin, Vector2(xs[x + 1], ys[y + 1]) + origin, colour, {us[x], vs[y]}, {us[x + 1], vs[y + 1]});
        }
}

void Image::GenerateFilled(VertexHelper& helper) const {
    helper.Clear();
    ImageMesh::AddFilled(helper, DrawingDimensions(m_PreserveAspect), m_Sprite->outerUV(), Colour32(color()), m_FillMethod, m_FillOrigin,
                         m_FillAmount, m_FillClockwise);
}

} // namespace Engine::UI
