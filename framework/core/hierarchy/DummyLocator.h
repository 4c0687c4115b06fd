#pragma once

#include "engine/lang/Reflected.h"
#include "framework/core/hierarchy/IMutableLocator.h"

namespace Kestrune::Hierarchy {

/// A free-standing position, rotation and scale.
class DummyLocator : public IMutableLocator {
    ENGINE_INTERFACES(IMutableLocator, ILocator);

public:
    /// At a position, with the identity rotation and scale (1, 1, 1).
    explicit DummyLocator(const Engine::Vector3& position);
    /// At a position and rotation, with scale (1, 1, 1).
    DummyLocator(const Engine::Vector3& position, const Engine::Quaternion& rotation);
    /// At a position, rotation and scale.
    DummyLocator(const Engine::Vector3& position, const Engine::Quaternion& rotation, const Engine::Vector3& scale);

    // The interfaces' accessors.

    void SetPosition(const Engine::Vector3& value) override;
    void SetRotation(const Engine::Quaternion& value) override;
    void SetScale(const Engine::Vector3& value) override;
    Engine::Vector3 position() const override;
    Engine::Quaternion rotation() const override;
    Engine::Vector3 scale() const override;
    /// The rotation applied to the forward axis.
    Maths::Normal forward() const override;

private:
    Engine::Vector3 position_;
    Engine::Quaternion rotation_;
    Engine::Vector3 scale_;
};

} // namespace Kestrune::Hierarchy
