#pragma once

#include "engine/math/Vector3.h"
#include "framework/core/collections/Tuple.h"

namespace Kestrune::Maths {

/// A position (item1) with its velocity (item2).
using PositionVelocity = Collections::Generic::Tuple<Engine::Vector3, Engine::Vector3>;

} // namespace Kestrune::Maths
