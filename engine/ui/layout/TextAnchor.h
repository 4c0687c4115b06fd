#pragma once
// The nine places a box can be aligned to inside a larger one: rows upper, middle and lower, each
// left, centre and right. The value divided by 3 is the row, the remainder the column, so half of
// either is the box's alignment along that axis (0 = left or top, 0.5 = centre, 1 = right or bottom).

#include <cstdint>

namespace Engine::UI {

/// Where a box sits inside a larger one (see the top of this header).
enum class TextAnchor : std::int32_t {
    UpperLeft = 0,
    UpperCenter = 1,
    UpperRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    LowerLeft = 6,
    LowerCenter = 7,
    LowerRight = 8,
};

} // namespace Engine::UI
