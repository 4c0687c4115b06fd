/*
 * Turns three axis angles into a quaternion or text and describes them to reflection.
 */
#include "framework/core/maths/EulerAngles.h"

#include "engine/lang/Registry.h"

namespace Kestrune::Maths {

Engine::Quaternion EulerAngles::ToQuaternion() const {
    // Quaternion::Euler expects degrees, whereas the angles hold radians.
    return Engine::Quaternion::Euler(x_.ToDegrees(), y_.ToDegrees(), z_.ToDegrees());
}

std::string EulerAngles::ToString() const {
    std::string text = "{";
    text.append(x_.ToString()).append(", ").append(y_.ToString()).append(", ").append(z_.ToString()).append("}");
    return text;
}

void EulerAngles::Reflect(Engine::TypeBuilder<EulerAngles>& builder) {
    // Registered as getter and setter pairs, so the names carry no trailing underscore as the
    // fields do.
    builder.Property("x", &EulerAngles::x, &EulerAngles::SetX);
    builder.Property("y", &EulerAngles::y, &EulerAngles::SetY);
    builder.Property("z", &EulerAngles::z, &EulerAngles::SetZ);
}

} // namespace Kestrune::Maths
