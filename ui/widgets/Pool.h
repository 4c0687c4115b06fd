#pragma once
// A process-wide pool of scene objects made from templates (object template assets or live scene
// objects). A spent copy is not destroyed: Recycle deactivates it and keeps it under a hidden root,
// and the next request for the same template hands it out again, oldest idle copy first.
//
// Pools are keyed by the template's instance id, which the engine never gives to another object,
// so two templates of the same name have separate pools and a pool never serves a template made
// after its own was destroyed. The root "ObjectPool" (kept across scene loads, at the origin) holds
// one child per template, named like it, that holds its idle copies. When the root is gone (the
// engine was reset) the pool starts again, empty. An idle copy destroyed from outside is skipped.
//
// A handed-out copy belongs to the caller until it is recycled; a copy already idle is not listed
// again when it is recycled a second time.

#include <cstdint>
#include <deque>
#include <string>
#include <type_traits>
#include <unordered_map>

#include "engine/lang/Exception.h"
#include "engine/lang/Type.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"
#include "ui/widgets/IPooledObject.h"

namespace Engine {
class Object;
class Transform;
} // namespace Engine

namespace Template {

/// The object pool (static; see the top of this header).
class Pool {
public:
    Pool() = delete;

    /// The idle copies of one template and the object that holds them.
    class PoolList {
    public:
        /// Oldest first.
        std::deque<Engine::Ref<IPooledObject>> list;
        Engine::Ref<Engine::Transform> root;
    };

    /// Makes the empty map and the pool root.
    static void Initialise();

    /// A copy of `archetype` under `parent` at a world position and rotation, active, its Reuse
    /// called: an idle copy when there is one, else a new copy (which joins the pool when it is
    /// recycled). ArgumentNullException for an empty or dead template; InvalidOperationException
    /// when a new copy has no T on its root object (the copy is destroyed again).
    template <typename T>
        requires std::is_base_of_v<IPooledObject, T> && std::is_base_of_v<Engine::Component, T>
    static Engine::Ref<T> GetObject(const Engine::Ref<Engine::Object>& archetype, const Engine::Ref<Engine::Transform>& parent,
                                    const Engine::Vector3& position = Engine::Vector3(),
                                    const Engine::Quaternion& rotation = Engine::Quaternion::identity()) {
        const std::int32_t key = Prepare(archetype);
        if (const Engine::Ref<IPooledObject> idle = TakeIdle(key)) {
            const Engine::Ref<T> typed = idle.template As<T>();
            if (!typed) throw Engine::InvalidCastException("An idle copy of " + archetype->name() + " is not a " + TypeName<T>() + ".");
            HandOut(idle, archetype, parent, position, rotation);
            return typed;
        }
        const Engine::Ref<Engine::SceneObject> copy = MakeCopy(archetype, parent);
        const Engine::Ref<T> component = Require<T>(copy, archetype);
        component->SetArchetypeKey(key);
        HandOut(Engine::Ref<IPooledObject>(component.Get()), archetype, parent, position, rotation);
        return component;
    }

    /// Makes `number` idle copies in advance, unless the pool holds `number` or more already or
    /// `number` is not positive (so a pool holding fewer grows by `number`). Exceptions as GetObject.
    template <typename T>
        requires std::is_base_of_v<IPooledObject, T> && std::is_base_of_v<Engine::Component, T>
    static void Precache(const Engine::Ref<Engine::Object>& archetype, std::int32_t number) {
        const std::int32_t key = Prepare(archetype);
        PoolList& poolList = pool.at(key);
        if (number <= 0 || static_cast<std::int32_t>(poolList.list.size()) >= number) return;
        for (std::int32_t i = 0; i < number; ++i) {
            const Engine::Ref<Engine::SceneObject> copy = MakeCopy(archetype, poolList.root);
            const Engine::Ref<T> component = Require<T>(copy, archetype);
            component->SetArchetypeKey(key);
            copy->SetActive(false);
            poolList.list.emplace_back(component.Get());
        }
    }

    /// Puts a copy back: its Recycle, then the end of its pool's idle list, under that list's
    /// root. ArgumentNullException for an empty or dead copy; KeyNotFoundException naming the key
    /// when no pool has it (nothing changes then).
    static void Recycle(const Engine::Ref<IPooledObject>& instance);

    /// Makes the pool of a template (replacing an earlier one of the same key) with its root.
    static PoolList& CreatePoolList(const Engine::Ref<Engine::Object>& archetype);

    /// Pools by template key.
    static inline std::unordered_map<std::int32_t, PoolList> pool;
    static inline bool initialised = false;
    static inline Engine::Ref<Engine::Transform> poolRoot;

private:
    /// Initialises when needed, checks the template and makes its pool when it has none; the key.
    static std::int32_t Prepare(const Engine::Ref<Engine::Object>& archetype);
    /// The oldest live idle copy of the pool, taken out of it (empty when there is none).
    static Engine::Ref<IPooledObject> TakeIdle(std::int32_t key);
    /// Re-parents, places, activates and calls Reuse.
    static void HandOut(const Engine::Ref<IPooledObject>& instance, const Engine::Ref<Engine::Object>& archetype,
                        const Engine::Ref<Engine::Transform>& parent, const Engine::Vector3& position, const Engine::Quaternion& rotation);
    static Engine::Ref<Engine::SceneObject> MakeCopy(const Engine::Ref<Engine::Object>& archetype, const Engine::Ref<Engine::Transform>& parent);
    [[noreturn]] static void ThrowMissingComponent(const Engine::Ref<Engine::SceneObject>& copy, const Engine::Ref<Engine::Object>& archetype,
                                                   const std::string& typeName);

    template <typename T>
    static std::string TypeName() {
        return T::StaticType().FullName();
    }

    template <typename T>
    static Engine::Ref<T> Require(const Engine::Ref<Engine::SceneObject>& copy, const Engine::Ref<Engine::Object>& archetype) {
        Engine::Ref<T> component = copy->GetComponent<T>();
        if (!component) ThrowMissingComponent(copy, archetype, TypeName<T>());
        return component;
    }
};

} // namespace Template
