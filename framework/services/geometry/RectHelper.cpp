/*
 * Blends two rectangles edge by edge rather than by position and size: x edges 0..10 towards
 * 20..40 at alpha 0.5 give 10..25.
 */
#include "framework/services/geometry/RectHelper.h"

#include "engine/math/Mathf.h"

namespace Kestrune {

Engine::Rect RectHelper::Lerp(const Engine::Rect& source, const Engine::Rect& destination, float alpha) {
    const float t = Engine::Mathf::Clamp01(alpha);
    const auto edge = [t](float s, float d) { return s + (d - s) * t; };
    return Engine::Rect::MinMaxRect(edge(source.xMin(), destination.xMin()), edge(source.yMin(), destination.yMin()),
                                    edge(source.xMax(), destination.xMax()), edge(source.yMax(), destination.yMax()));
}

} // namespace Kestrune
