/*
 * Builds quads and cuts them to shape for the image graphics. Everything ends in AddQuad, which
 * appends to the helper and never clears it, so callers can combine pieces and must clear first
 * themselves. The radial fills split the rectangle into one, two or four parts, give each its
 * share of the sweep and let RadialCut trim it. Corners are numbered clockwise from the bottom
 * left, and the next and previous corner steps rely on that order.
 */
#include "engine/ui/sprites/ImageMesh.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"
#include "engine/ui/graphics/VertexHelper.h"

namespace Engine::UI::ImageMesh {

// Both vectors hold (xMin, yMin, xMax, yMax), so z and w are the far edges and not a size.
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
    // Indices count from the vertices already present, so earlier quads stay intact. The two
    // triangles share the diagonal from corner 0 to corner 2.
    const std::int32_t start = helper.currentVertCount();
    for (int i = 0; i < 4; ++i) helper.AddVert(Vector3(q.xy[i].x, q.xy[i].y, 0.0f), colour, q.uv[i]);
    helper.AddTriangle(start, start + 1, start + 2);
    helper.AddTriangle(start + 2, start + 3, start);
}

void AddQuad(VertexHelper& helper, const Vector2& posMin, const Vector2& posMax, const Colour32& colour, const Vector2& uvMin,
             const Vector2& uvMax) {
    AddQuad(helper, MakeQuad({posMin.x, posMin.y, posMax.x, posMax.y}, {uvMin.x, uvMin.y, uvMax.x, uvMax.y}), colour);
}

// A point of the quad is written as s along the edge to the previous corner and t along the edge to
// the next.
bool RadialCut(Quad& q, float value, bool fromNext, int corner) {
    // Near 0 nothing visible is left, and near 1 the quad is kept untouched, which also keeps the
    // tangent away from 90 degrees, where it grows without bound.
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
        // Up to 45 degrees the sweep line leaves through the side opposite the corner's next edge,
        // and the kept part is a triangle. Two slots share a point, so one of the quad's triangles
        // has no area. At value 0.5 the tangent is 1 and that point is the far corner.
        st[far] = {1.0f, tanAngle};
        st[next] = {1.0f, tanAngle};
    } else {
        st[far] = {1.0f, 1.0f};
        // Past 45 degrees the far corner is inside the sweep and the line meets the opposite edge
        // at 1 / tan: at 60 degrees about 0.58 of the way along.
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
    // A copy is needed, as each new corner is worked out from the old ones while q is overwritten.
    // Positions and texture coordinates use the same s and t, so the picture is cut and not
    // distorted.
    const Quad source = q;
    for (int i = 0; i < 4; ++i) {
        const float s = st[i].x, t = st[i].y;
        q.xy[i] = source.xy[c] + (source.xy[prev] - source.xy[c]) * s + (source.xy[next] - source.xy[c]) * t;
        q.uv[i] = source.uv[c] + (source.uv[prev] - source.uv[c]) * s + (source.uv[next] - source.uv[c]) * t;
    }
    return true;
}

void AddNineSlice(VertexHelper& helper, const float (&xs)[4], const float (&ys)[4], const float (&us)[4], const float (&vs)[4],
                  const Colour32& colour, bool fillCenter) {
    for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 3; ++y) {
            if (!fillCenter && x == 1 && y == 1) continue;
            AddQuad(helper, {xs[x], ys[y]}, {xs[x + 1], ys[y + 1]}, colour, {us[x], vs[y]}, {us[x + 1], vs[y + 1]});
        }
}

void AddFilled(VertexHelper& helper, const Vector4& v, const Vector4& outer, const Colour32& colour, Image::FillMethod method,
               std::int32_t fillOrigin, float amount, bool clockwise) {
    using FillMethod = Image::FillMethod;
    if (amount < 0.001f) return;
    Vector4 xy = v, uv = outer;
    if (method == FillMethod::Horizontal || method == FillMethod::Vertical) {
        const bool horizontal = method == FillMethod::Horizontal;
        const int lowIndex = horizontal ? 0 : 1;
        float* pos[4] = {&xy.x, &xy.y, &xy.z, &xy.w};
        float* tex[4] = {&uv.x, &uv.y, &uv.z, &uv.w};
        const int highIndex = lowIndex + 2;
        // Position and texture shrink by the same share. With amount 0.25 over x from 0 to 100,
        // origin 1 keeps 75 to 100 and any other origin keeps 0 to 25.
        const float posSpan = (*pos[highIndex] - *pos[lowIndex]) * amount;
        const float texSpan = (*tex[highIndex] - *tex[lowIndex]) * amount;
        if (fillOrigin == 1) {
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
    // A full radial fill needs no split, so one quad replaces up to four.
    if (amount >= 1.0f) {
        AddQuad(helper, whole, colour);
        return;
    }
    // A part of the whole quad between fractions of x and y.
    auto part = [&](float x0, float y0, float x1, float y1) {
        auto lerp = [](float a, float b, float t) { return a + (b - a) * t; };
        return MakeQuad({lerp(v.x, v.z, x0), lerp(v.y, v.w, y0), lerp(v.x, v.z, x1), lerp(v.y, v.w, y1)},
                        {lerp(outer.x, outer.z, x0), lerp(outer.y, outer.w, y0), lerp(outer.x, outer.z, x1), lerp(outer.y, outer.w, y1)});
    };
    if (method == FillMethod::Radial90) {
        Quad q = whole;
        // Clockwise sweeps start on the edge to the next corner, because the corners themselves
        // run clockwise.
        if (RadialCut(q, amount, clockwise, std::clamp(fillOrigin, 0, 3))) AddQuad(helper, q, colour);
        return;
    }
    if (method == FillMethod::Radial180) {
        // The two halves in clockwise sweep order, each with the corner at the origin edge's middle.
        struct Half {
            float x0, y0, x1, y1;
            int corner;
        };
        Half halves[2];
        switch (std::clamp(fillOrigin, 0, 3)) {
        case 0: halves[0] = {0.0f, 0.0f, 0.5f, 1.0f, 3}; halves[1] = {0.5f, 0.0f, 1.0f, 1.0f, 0}; break;  // Bottom
        case 1: halves[0] = {0.0f, 0.5f, 1.0f, 1.0f, 0}; halves[1] = {0.0f, 0.0f, 1.0f, 0.5f, 1}; break;  // Left
        case 2: halves[0] = {0.5f, 0.0f, 1.0f, 1.0f, 1}; halves[1] = {0.0f, 0.0f, 0.5f, 1.0f, 2}; break;  // Top
        default: halves[0] = {0.0f, 0.0f, 1.0f, 0.5f, 2}; halves[1] = {0.0f, 0.5f, 1.0f, 1.0f, 3}; break; // Right
        }
        for (int s = 0; s < 2; ++s) {
            // The second half fills only once the first is full: amount 0.75 gives 1.5, clamped to
            // 1, and then 0.5. Going the other way visits the halves in reverse.
            const Half& h = halves[clockwise ? s : 1 - s];
            Quad q = part(h.x0, h.y0, h.x1, h.y1);
            if (RadialCut(q, std::clamp(2.0f * amount - static_cast<float>(s), 0.0f, 1.0f), clockwise, h.corner)) AddQuad(helper, q, colour);
        }
        return;
    }
    // Radial360: quadrants bottom-left, top-left, top-right, bottom-right around the centre.
    const float quadrants[4][4] = {{0.0f, 0.0f, 0.5f, 0.5f}, {0.0f, 0.5f, 0.5f, 1.0f}, {0.5f, 0.5f, 1.0f, 1.0f}, {0.5f, 0.0f, 1.0f, 0.5f}};
    const int origin = std::clamp(fillOrigin, 0, 3);
    for (int i = 0; i < 4; ++i) {
        // The place of this quadrant in the sweep, 0 being filled first. From the bottom,
        // clockwise starts with the bottom-left one and counter-clockwise with the bottom-right
        // one.
        const int order = clockwise ? (i + origin) % 4 : 3 - (i + origin) % 4;
        Quad q = part(quadrants[i][0], quadrants[i][1], quadrants[i][2], quadrants[i][3]);
        // Amount 0.6 gives 2.4 quadrants: places 0 and 1 are whole, place 2 gets 0.4 and place 3
        // is dropped. The corner (i + 2) % 4 is the one opposite the quadrant's outer corner,
        // which is the centre of the image.
        if (RadialCut(q, std::clamp(4.0f * amount - static_cast<float>(order), 0.0f, 1.0f), clockwise, (i + 2) % 4)) AddQuad(helper, q, colour);
    }
}

} // namespace Engine::UI::ImageMesh
