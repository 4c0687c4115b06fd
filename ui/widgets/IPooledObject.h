#pragma once
// What the object pool needs of the component on a pooled copy's root object: the key of its pool,
// and calls when it is handed out and when it goes back.

#include <cstdint>

#include "engine/object/Ref.h"

namespace Engine {
class Object;
class Transform;
} // namespace Engine

namespace Template {

/// A poolable component (see the top of this header).
class IPooledObject {
public:
    virtual ~IPooledObject() = default;
    /// The key of the pool the object belongs to.
    virtual std::int32_t ArchetypeKey() const = 0;
    virtual void SetArchetypeKey(std::int32_t value) = 0;
    /// Called each time the object is handed out for `archetype`.
    virtual void Reuse(const Engine::Ref<Engine::Object>& archetype) = 0;
    /// Called when it goes back to the pool.
    virtual void Recycle() = 0;
    virtual Engine::Ref<Engine::Transform> GetTransform() const = 0;
};

} // namespace Template
