#include "engine/ui/sprites/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/graphics/VertexHelper.h"

namespace Engine::UI {

namespace {

struct Quad {
    // Corners in the order bottom-left, top-left, top-right, bottom-right.
    Vector2 xy[4];
    Vector2 uv[4];
};

Quad MakeQuad(const Vector4& xy, const Vector4& uv) {
    Quad q;
    q.xy[0] = {xy.x, xy.y};
    q.xy[1] = {xy.x, xy.w};
    q.xy[2] = {xy.z, xy.w};
    q.xy[3] = {xy.z, xy.y};
    q.uv[0] = {uv.x, uv.y};
    q.uv[1] = {uv.x, uv.w};
    q.uv[2] = {uv.z, uv.w};
    q.uv[3] = {uv.z, uv.y};
    return q;
}

void AddQuad(VertexHelper& helper, const Quad& q, const Colour32& colour) {
    const std::int32_t start = helper.currentVertCount();
    for (int i = 0; i < 4; ++i) helper.AddVert(Vector3(q.xy[i].x, q.xy[i].y, 0.0f), colour, q.uv[i]);
    helper.AddTriangle(start, start + 1, start + 2);
    helper.AddTriangle(start + 2, start + 3, start);
}

void AddQuad(VertexHelper& helper, const Vector2& posMin, const Vector2& posMax, const Colour32& colour, const Vector2& uvMin,
             const Vector2& uvMax) {
    AddQuad(helper, MakeQuad({posMin.x, posMin.y, posMax.x, posMax.y}, {uvMin.x, uvMin.y, uvMax.x, uvMax.y}), colour);
}

// Keeps the part of a quad swept by `value` x 90 degrees around corner `corner`; the sweep starts
// along the edge to the next corner (clockwise, in corner order) or to the previous one. A point of
// the quad is written as s along the edge to the previous corner and t along the edge to the next.
// False when nothing is left.
bool RadialCut(Quad& q, float value, bool fromNext, int corner) {
    if (value < 0.001f) return false;
    if (value > 0.999f) return true;
    const int c = corner, next = (corner + 1) % 4, far = (corner + 2) % 4, prev = (corner + 3) % 4;
    const float angle = value * 90.0f * Mathf::Deg2Rad;
    const float tanAngle = std::tan(angle);
    // The kept polygon in (s, t) for a sweep from the previous edge, one point per corner slot.
    Vector2 st[4];
    st[c] = {0.0f, 0.0f};
    st[prev] = {1.0f, 0.0f};
    if (tanAngle <= 1.0f) {
        st[far] = {1.0f, tanAngle};
        st[next] = {1.0f, tanAngle};
    } else {
        st[far] = {1.0f, 1.0f};
        st[next] = {1.0f / tanAngle, 1.0f};
    }
    if (fromNext) {
        // The same shape mirrored: the roles of the two edges swap, and so do the slots.
        Vector2 mirrored[4];
        mirrored[c] = {st[c].y, st[c].x};
        mirrored[next] = {st[prev].y, st[prev].x};
        mirrored[far] = {st[far].y, st[far].x};
        mirrored[prev] = {st[next].y, st[next].x};
        for (int i = 0; i < 4; ++i) st[i] = mirrored[i];
    }
    const Quad source = q;
    for (int i = 0; i < 4; ++i) {
        const float s = st[i].x, t = st[i].y;
        q.xy[i] = source.xy[c] + (source.xy[prev] - source.xy[c]) * s + (source.xy[next] - source.xy[c]) * t;
        q.uv[i] = source.uv[c] + (source.uv[prev] - source.uv[c]) * s + (source.uv[next] - source.uv[c]) * t;
    }
    return true;
}

} // namespace

void Image::SetSprite(const Ref<Sprite>& value) {
    if (m_Sprite == value) return;
    m_Sprite = value;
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
    m_FillOrigin = 0;
    SetVerticesDirty();
}

void Image::SetFillAmount(float value) {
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
    m_FillOrigin = value;
    SetVerticesDirty();
}

void Image::SetPixelsPerUnitMultiplier(float value) {
    m_PixelsPerUnitMultiplier = std::max(0.01f, value);
    SetVerticesDirty();
}

float Image::pixelsPerUnit() const {
    const float spritePixels = m_Sprite ? m_Sprite->pixelsPerUnit() : 100.0f;
    const float reference = canvas() ? canvas()->referencePixelsPerUnit() : 100.0f;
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
    if (preserveAspect && size.x > 0.0f && size.y > 0.0f && r.width() > 0.0f && r.height() > 0.0f) {
        const float spriteRatio = size.x / size.y;
        const float rectRatio = r.width() / r.height();
        const Vector2 pivot = rectTransform()->pivot();
        if (spriteRatio > rectRatio) {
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
    for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 3; ++y) {
            if (!m_FillCenter && x == 1 && y == 1) continue;
            AddQuad(helper, {xs[x], ys[y]}, {xs[x + 1], ys[y + 1]}, colour, {us[x], vs[y]}, {us[x + 1], vs[y + 1]});
        }
}

void Image::GenerateTiled(VertexHelper& helper) const {
    const Vector4 outer = m_Sprite->outerUV();
    const Vector4 inner = m_Sprite->innerUV();
    const Rect r = GetPixelAdjustedRect();
    const float ppu = pixelsPerUnit() * m_PixelsPerUnitMultiplier;
    Vector4 border = m_Sprite->border();
    const Vector2 spriteSize = m_Sprite->rect().size();
    float tileWidth = (spriteSize.x - border.x - border.z) / ppu;
    float tileHeight = (spriteSize.y - border.y - border.w) / ppu;
    border = Vector4(border.x / ppu, border.y / ppu, border.z / ppu, border.w / ppu);
    const float xMin = border.x, yMin = border.y, xMax = r.width() - border.z, yMax = r.height() - border.w;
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
            const double ratio = columns / std::max(rows, 1.0);
            const double targetColumns = std::max(1.0, std::floor(std::sqrt(kMaxTiles * ratio)));
            const double targetRows = std::max(1.0, std::floor(kMaxTiles / targetColumns));
            tileWidth = static_cast<float>((xMax - xMin) / targetColumns);
            tileHeight = static_cast<float>((yMax - yMin) / targetRows);
        }
    }
    if (m_FillCenter && tileWidth > 0.0f && tileHeight > 0.0f) {
        for (float y = yMin; y < yMax; y += tileHeight) {
            const float y2 = std::min(y + tileHeight, yMax);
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
            if (xs[x + 1] <= xs[x] || ys[y + 1] <= ys[y]) continue;
            AddQuad(helper, Vector2(xs[x], ys[y]) + origin, Vector2(xs[x + 1], ys[y + 1]) + origin, colour, {us[x], vs[y]}, {us[x + 1], vs[y + 1]});
        }
}

void Image::GenerateFilled(VertexHelper& helper) const {
    helper.Clear();
    if (m_FillAmount < 0.001f) return;
    const Vector4 v = DrawingDimensions(m_PreserveAspect);
    const Vector4 outer = m_Sprite->outerUV();
    const Colour32 colour(color());
    Vector4 xy = v, uv = outer;
    if (m_FillMethod == FillMethod::Horizontal || m_FillMethod == FillMethod::Vertical) {
        const bool horizontal = m_FillMethod == FillMethod::Horizontal;
        const int lowIndex = horizontal ? 0 : 1;
        float* pos[4] = {&xy.x, &xy.y, &xy.z, &xy.w};
        float* tex[4] = {&uv.x, &uv.y, &uv.z, &uv.w};
        const int highIndex = lowIndex + 2;
        const float posSpan = (*pos[highIndex] - *pos[lowIndex]) * m_FillAmount;
        const float texSpan = (*tex[highIndex] - *tex[lowIndex]) * m_FillAmount;
        if (m_FillOrigin == 1) {
            *pos[lowIndex] = *pos[highIndex] - posSpan;
            *tex[lowIndex] = *tex[highIndex] - texSpan;
        } else {
            *pos[highIndex] = *pos[lowIndex] + posSpan;
            *tex[highIndex] = *tex[lowIndex] + texSpan;
        }
        AddQuad(helper, MakeQuad(xy, uv), colour);
        return;
    }
    const Quad whole = MakeQuad(v, outer);
    if (m_FillAmount >= 1.0f) {
        AddQuad(helper, whole, colour);
        return;
    }
    const bool clockwise = m_FillClockwise;
    // A part of the whole quad between fractions of x and y.
    auto part = [&](float x0, float y0, float x1, float y1) {
        auto lerp = [](float a, float b, float t) { return a + (b - a) * t; };
        return MakeQuad({lerp(v.x, v.z, x0), lerp(v.y, v.w, y0), lerp(v.x, v.z, x1), lerp(v.y, v.w, y1)},
                        {lerp(outer.x, outer.z, x0), lerp(outer.y, outer.w, y0), lerp(outer.x, outer.z, x1), lerp(outer.y, outer.w, y1)});
    };
    if (m_FillMethod == FillMethod::Radial90) {
        Quad q = whole;
        if (RadialCut(q, m_FillAmount, clockwise, std::clamp(m_FillOrigin, 0, 3))) AddQuad(helper, q, colour);
        return;
    }
    if (m_FillMethod == FillMethod::Radial180) {
        // The two halves in clockwise sweep order, each with the corner at the origin edge's middle.
        struct Half {
            float x0, y0, x1, y1;
            int corner;
        };
        Half halves[2];
        switch (std::clamp(m_FillOrigin, 0, 3)) {
        case 0: halves[0] = {0.0f, 0.0f, 0.5f, 1.0f, 3}; halves[1] = {0.5f, 0.0f, 1.0f, 1.0f, 0}; break;  // Bottom
        case 1: halves[0] = {0.0f, 0.5f, 1.0f, 1.0f, 0}; halves[1] = {0.0f, 0.0f, 1.0f, 0.5f, 1}; break;  // Left
        case 2: halves[0] = {0.5f, 0.0f, 1.0f, 1.0f, 1}; halves[1] = {0.0f, 0.0f, 0.5f, 1.0f, 2}; break;  // Top
        default: halves[0] = {0.0f, 0.0f, 1.0f, 0.5f, 2}; halves[1] = {0.0f, 0.5f, 1.0f, 1.0f, 3}; break; // Right
        }
        for (int s = 0; s < 2; ++s) {
            const Half& h = halves[clockwise ? s : 1 - s];
            Quad q = part(h.x0, h.y0, h.x1, h.y1);
            if (RadialCut(q, std::clamp(2.0f * m_FillAmount - static_cast<float>(s), 0.0f, 1.0f), clockwise, h.corner)) AddQuad(helper, q, colour);
        }
        return;
    }
    // Radial360: quadrants bottom-left, top-left, top-right, bottom-right around the centre.
    const float quadrants[4][4] = {{0.0f, 0.0f, 0.5f, 0.5f}, {0.0f, 0.5f, 0.5f, 1.0f}, {0.5f, 0.5f, 1.0f, 1.0f}, {0.5f, 0.0f, 1.0f, 0.5f}};
    const int origin = std::clamp(m_FillOrigin, 0, 3);
    for (int i = 0; i < 4; ++i) {
        const int order = clockwise ? (i + origin) % 4 : 3 - (i + origin) % 4;
        Quad q = part(quadrants[i][0], quadrants[i][1], quadrants[i][2], quadrants[i][3]);
        if (RadialCut(q, std::clamp(4.0f * m_FillAmount - static_cast<float>(order), 0.0f, 1.0f), clockwise, (i + 2) % 4)) AddQuad(helper, q, colour);
    }
}

} // namespace Engine::UI
