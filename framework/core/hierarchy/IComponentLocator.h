#pragma once

#include "engine/lang/Reflected.h"
#include "engine/lang/TypeOf.h"
#include "engine/object/Component.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "framework/core/hierarchy/IMutableLocator.h"

namespace Kestrune::Hierarchy {

/// A locator that stands for a place in the hierarchy: children can be instantiated and linked
/// under it and components acquired on it.
class IComponentLocator : public IMutableLocator {
    ENGINE_INTERFACES(IMutableLocator);

public:
    /// A new instance of the object template as a child; returns the new scene object.
    virtual Engine::Ref<Engine::SceneObject> InstantiateChild(const Engine::Ref<Engine::SceneObject>& archetype) = 0;
    /// The same, at a position and rotation.
    virtual Engine::Ref<Engine::SceneObject> InstantiateChild(const Engine::Ref<Engine::SceneObject>& archetype,
                                                              const Engine::Vector3& position,
                                                              const Engine::Quaternion& rotation) = 0;
    /// The component of that registry type, added when missing.
    virtual Engine::Ref<Engine::Component> AcquireComponent(const Engine::Type& componentType) = 0;
    /// The component of class TComponent, added when missing.
    template <typename TComponent>
    Engine::Ref<TComponent> AcquireComponent() {
        return AcquireComponent(Engine::TypeOf<TComponent>()).template As<TComponent>();
    }
    /// Makes the transform a child of this place.
    virtual void LinkChild(const Engine::Ref<Engine::Transform>& childTransform) = 0;
};

} // namespace Kestrune::Hierarchy
