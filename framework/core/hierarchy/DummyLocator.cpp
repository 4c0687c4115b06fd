/*
 * Keeps a pose as three independent values with no scene object behind them. The shorter
 * constructors fill in defaults and pass on to the longest one, which alone sets the fields.
 */
#include "framework/core/hierarchy/DummyLocator.h"

#include "framework/core/maths/QuaternionExtensions.h"

namespace Kestrune::Hierarchy {

DummyLocator::DummyLocator(const Engine::Vector3& position)
    : DummyLocator(position, Engine::Quaternion::identity(), Engine::Vector3::one()) {}

DummyLocator::DummyLocator(const Engine::Vector3& position, const Engine::Quaternion& rotation)
    : DummyLocator(position, rotation, Engine::Vector3::one()) {}

DummyLocator::DummyLocator(const Engine::Vector3& position, const Engine::Quaternion& rotation, const Engine::Vector3& scale)
    : position_(position), rotation_(rotation), scale_(scale) {}

void DummyLocator::SetPosition(const Engine::Vector3& value) { position_ = value; }
void DummyLocator::SetRotation(const Engine::Quaternion& value) { rotation_ = value; }
void DummyLocator::SetScale(const Engine::Vector3& value) { scale_ = value; }
Engine::Vector3 DummyLocator::position() const { return position_; }
Engine::Quaternion DummyLocator::rotation() const { return rotation_; }
Engine::Vector3 DummyLocator::scale() const { return scale_; }
// Worked out from the rotation at each call and not stored, so it follows SetRotation at once;
// position and scale play no part.
Maths::Normal DummyLocator::forward() const { return Maths::QuaternionExtensions::GetForward(rotation_); }

} // namespace Kestrune::Hierarchy
