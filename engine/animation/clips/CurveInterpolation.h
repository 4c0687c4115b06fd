#pragma once

namespace Engine {

/// How a curve goes from one key to the next: along the keys' tangents (cubic Hermite), in a
/// straight line (tangents ignored), or holding the left key's value.
enum class CurveInterpolation { Hermite, Linear, Constant };

} // namespace Engine
