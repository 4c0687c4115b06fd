#pragma once

#include "engine/lang/Reflected.h"
#include "framework/core/hierarchy/ILocator.h"

namespace Kestrune::Hierarchy {

/// A locator whose position, rotation and scale can also be set.
class IMutableLocator : public ILocator {
    ENGINE_INTERFACES(ILocator);

public:
    /// Sets the position.
    virtual void SetPosition(const Engine::Vector3& value) = 0;
    /// Sets the rotation.
    virtual void SetRotation(const Engine::Quaternion& value) = 0;
    /// Sets the scale.
    virtual void SetScale(const Engine::Vector3& value) = 0;
};

} // namespace Kestrune::Hierarchy
