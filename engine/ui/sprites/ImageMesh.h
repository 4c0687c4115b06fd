#pragma once
// Mesh pieces both image graphics (the engine's Image and the framework's image) draw with: quads
// with texture coordinates, the radial cut of a fill, the 3 x 3 grid of a sliced sprite and the
// whole filled shape.

#include <cstdint>

#include "engine/math/Colour32.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"
#include "engine/ui/sprites/Image.h"

namespace Engine::UI {
class VertexHelper;
}

namespace Engine::UI::ImageMesh {

struct Quad {
    // Corners in the order bottom-left, top-left, top-right, bottom-right.
    Vector2 xy[4];
    Vector2 uv[4];
};

/// The quad over (xMin, yMin, xMax, yMax) with the texture rectangle uv laid the same way.
Quad MakeQuad(const Vector4& xy, const Vector4& uv);
/// Appends the quad as two triangles.
void AddQuad(VertexHelper& helper, const Quad& quad, const Colour32& colour);
void AddQuad(VertexHelper& helper, const Vector2& posMin, const Vector2& posMax, const Colour32& colour, const Vector2& uvMin,
             const Vector2& uvMax);
/// Keeps the part of a quad swept by `value` x 90 degrees around corner `corner`; the sweep starts
/// along the edge to the next corner (in corner order) when `fromNext`, else along the edge to the
/// previous one. False when nothing is left.
bool RadialCut(Quad& quad, float value, bool fromNext, int corner);
/// The nine cells between the grid lines (x and y in canvas units, u and v in texture space),
/// without the middle one unless `fillCenter`.
void AddNineSlice(VertexHelper& helper, const float (&xs)[4], const float (&ys)[4], const float (&us)[4], const float (&vs)[4],
                  const Colour32& colour, bool fillCenter);
/// The part of the quad (xy, uv) that `amount` fills by `method` from `origin` (Horizontal and
/// Vertical from the origin's edge, Radial90 around a corner, Radial180 around an edge's middle,
/// Radial360 around the centre; the sweep starts along the origin edge). Nothing below 0.001.
void AddFilled(VertexHelper& helper, const Vector4& xy, const Vector4& uv, const Colour32& colour, Image::FillMethod method,
               std::int32_t origin, float amount, bool clockwise);

} // namespace Engine::UI::ImageMesh
