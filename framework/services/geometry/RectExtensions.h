#pragma once
// Rectangle helpers. Edges are read as they stand (xMax = x + width), never reordered, so a
// rectangle with a negative size keeps it.

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace Kestrune {

/// Extension functions on rectangles (static).
class RectExtensions {
public:
    RectExtensions() = delete;

    /// The rectangle from its own edges: equal to the input, a negative size included.
    static Engine::Rect NonInverted(const Engine::Rect& rectangle);
    /// The smallest rectangle around both (from the outermost edges).
    static Engine::Rect Union(const Engine::Rect& rectangle, const Engine::Rect& otherRectangle);
    /// Always writes the overlap's edges into `intersection`; true when it is not inverted (touching
    /// rectangles intersect with a zero width or height).
    static bool Intersect(const Engine::Rect& rectangle, const Engine::Rect& otherRectangle, Engine::Rect& intersection);
    /// The rectangle grown to take in the point.
    static Engine::Rect AddPoint(const Engine::Rect& rectangle, const Engine::Vector2& point);
    /// The rectangle moved by the offset.
    static Engine::Rect Offset(const Engine::Rect& rectangle, const Engine::Vector2& offset);
};

} // namespace Kestrune
