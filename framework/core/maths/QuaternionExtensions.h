#pragma once

#include "engine/math/Quaternion.h"
#include "framework/core/maths/Normal.h"

namespace Kestrune::Maths {

/// Directions of a rotation as Normals.
class QuaternionExtensions {
public:
    QuaternionExtensions() = delete;

    /// The forward axis (0, 0, 1) turned by the rotation.
    static Normal GetForward(const Engine::Quaternion& quaternion);
    /// The right axis (1, 0, 0) turned by the rotation.
    static Normal GetRight(const Engine::Quaternion& quaternion);
};

} // namespace Kestrune::Maths
