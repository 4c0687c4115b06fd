#include "framework/core/maths/EulerAngles.h"

#include "engine/lang/Registry.h"

namespace Kestrune::Maths {

Engine::Quaternion EulerAngles::ToQuaternion() const {
    return Engine::Quaternion::Euler(x_.ToDegrees(), y_.ToDegrees(), z_.ToDegrees());
}

std::string EulerAngles::ToString() const {
    return "{" + x_.ToString() + ", " + y_.ToString() + ", " + z_.ToString() + "}";
}

void EulerAngles::Reflect(Engine::TypeBuilder<EulerAngles>& builder) {
    builder.Property("x", &EulerAngles::x, &EulerAngles::SetX);
    builder.Property("y", &EulerAngles::y, &EulerAngles::SetY);
    builder.Property("z", &EulerAngles::z, &EulerAngles::SetZ);
}

} // namespace Kestrune::Maths
