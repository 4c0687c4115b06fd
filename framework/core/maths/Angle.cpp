/*
 * Does the trigonometry, comparison, text and reflection of an angle, working on the stored
 * radians throughout; degrees appear only in the text form.
 */
#include "framework/core/maths/Angle.h"

#include "framework/core/json/SerialiseIncludeAttribute.h"

#include "engine/lang/Registry.h"
#include "engine/lang/Text.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "framework/core/maths/Normal.h"

namespace Kestrune::Maths {

Angle Angle::Abs() const { return Angle(Engine::Mathf::Abs(radians)); }

float Angle::Normalise(Angle unit, bool clamp) const {
    // The sign survives: -270° over a unit of 180° gives -1.5, or -1 with clamp. A zero unit
    // divides by zero in floating point, giving an infinity or NaN rather than an exception.
    const float fraction = radians / unit.radians;
    return clamp ? Engine::Mathf::Clamp(fraction, -1.0f, 1.0f) : fraction;
}

float Angle::Cos() const { return Engine::Mathf::Cos(radians); }
float Angle::Sin() const { return Engine::Mathf::Sin(radians); }
float Angle::Tan() const { return Engine::Mathf::Tan(radians); }

Angle Angle::Acos(float value) { return Angle(Engine::Mathf::Acos(value)); }
Angle Angle::Asin(float value) { return Angle(Engine::Mathf::Asin(value)); }
Angle Angle::Atan(float value) { return Angle(Engine::Mathf::Atan(value)); }
// Taking y and x apart keeps the quadrant: y = 1, x = -1 gives 135°, while the one-argument form
// on their ratio -1 gives -45°.
Angle Angle::Atan(float y, float x) { return Angle(Engine::Mathf::Atan2(y, x)); }

// Halfway from 350° to 10° is 180°, not 0°, since the numbers are blended; a t of 1.5 counts as 1
// and gives the end angle.
Angle Angle::Lerp(Angle from, Angle to, float t) { return LerpUnclamped(from, to, Engine::Mathf::Clamp01(t)); }

Angle Angle::CalculateAngleBetween(const Normal& normal1, const Normal& normal2) {
    return Normal::AngleBetween(normal1, normal2);
}

Angle Angle::CalculateAngleBetween(const Engine::Vector3& vector1, const Engine::Vector2& vector2) {
    return CalculateAngleBetween(Normal::FromNonNormalisedVector(vector1),
                                 Normal::FromNonNormalisedVector(Engine::Vector3(vector2)));
}

// Differs from operator== for NaN, so the two can't be swapped freely.
bool Angle::Equals(const Angle& other) const { return Engine::Detail::FloatEquals(radians, other.radians); }

std::int32_t Angle::GetHashCode() const { return Engine::Detail::FloatHashCode(radians); }

std::string Angle::ToString() const { return Engine::Text::Format(ToDegrees(), "N1") + "\u00B0"; }

void Angle::Reflect(Engine::TypeBuilder<Angle>& builder) {
    // The JSON form keeps the radians although the field is private.
    builder.Field("radians", &Angle::radians).Private().With<SerialiseIncludeAttribute>();
}

} // namespace Kestrune::Maths
