#pragma once

#include "engine/math/Rect.h"

namespace Kestrune {

/// Rectangle interpolation (static).
class RectHelper {
public:
    RectHelper() = delete;

    /// Each edge interpolated on its own, with alpha limited to 0..1.
    static Engine::Rect Lerp(const Engine::Rect& source, const Engine::Rect& destination, float alpha);
};

} // namespace Kestrune
