/*
 * Turns a fixed axis by the quaternion; Normal's operator* normalises the result, removing
 * rounding in its length.
 */
#include "framework/core/maths/QuaternionExtensions.h"

namespace Kestrune::Maths {

Normal QuaternionExtensions::GetForward(const Engine::Quaternion& quaternion) { return quaternion * Normal::forward; }

Normal QuaternionExtensions::GetRight(const Engine::Quaternion& quaternion) { return quaternion * Normal::right; }

} // namespace Kestrune::Maths
