#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "framework/core/maths/Normal.h"

namespace Kestrune::Hierarchy {

/// A position, rotation and scale that can be read.
class ILocator {
public:
    virtual ~ILocator() = default;
    /// The position.
    virtual Engine::Vector3 position() const = 0;
    /// The rotation.
    virtual Engine::Quaternion rotation() const = 0;
    /// The scale.
    virtual Engine::Vector3 scale() const = 0;
    /// The forward axis turned by the rotation.
    virtual Maths::Normal forward() const = 0;
};

} // namespace Kestrune::Hierarchy
