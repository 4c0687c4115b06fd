/*
 * Formats a ray as text, leaving the number format to Vector3's own ToString.
 */
#include "engine/math/Ray.h"

namespace Engine {

std::string Ray::ToString() const { return ToString("F2"); }

std::string Ray::ToString(std::string_view format) const {
    return "Origin: " + origin_.ToString(format) + ", Dir: " + direction_.ToString(format);
}

} // namespace Engine
