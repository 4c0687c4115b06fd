#include "engine/world/physics/Rigidbody.h"

#include "engine/object/SceneObject.h"
#include "engine/world/physics/PhysicsWorld.h"

namespace Engine {

// Any coming or going of a body changes which colliders have one; the world looks them up again.
void Rigidbody::Attached(const Detail::ComponentTraits&) { Detail::PhysicsWorld::BodiesChanged(sceneObject()->activeInHierarchy()); }

void Rigidbody::ObjectActivityChanged() { Detail::PhysicsWorld::BodiesChanged(sceneObject()->activeInHierarchy()); }

void Rigidbody::BeginDestruction() { Detail::PhysicsWorld::BodiesChanged(false); }

} // namespace Engine
