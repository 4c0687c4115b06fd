#pragma once
// Rings of reusable copies of object templates (coin labels, money pop-ups, effects). Per template
// the pool keeps a list used as a ring: the entry handed out is always the first and moves to the
// end at once, so copies are reused least recently used first. A copy is never given back: it stays
// where it was, playing out, until it is handed out again.
//
// A template is either an object template asset or a live scene object, keyed by its instance id.
// A copy destroyed from outside is replaced by a fresh copy when its turn comes (under the parent its
// pool was made with), and a ring left empty grows by one copy, so a reuse never hands out a dead
// object and never fails on an empty ring.

#include <cstdint>
#include <deque>
#include <unordered_map>

#include "engine/lang/Reflected.h"
#include "engine/math/Colour.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace Engine {
class Object;
class SceneObject;
class Transform;
} // namespace Engine

namespace Engine::UI {
class RectTransform;
} // namespace Engine::UI

namespace Game {

class PooledObject;

/// The scene's pool manager (see the top of this header).
class PoolManager : public Engine::Behaviour {
    ENGINE_COMPONENT(PoolManager, Engine::Behaviour)

public:
    /// One copy in a ring: made inactive when wrapped.
    class poolObjectInstance {
    public:
        explicit poolObjectInstance(const Engine::Ref<Engine::SceneObject>& objectInstance);

        Engine::Ref<PooledObject> pooledObjectScript;
        Engine::Ref<Engine::SceneObject> sceneobject;
        Engine::Ref<Engine::Transform> transform;
        /// Empty unless the copy lives on a canvas.
        Engine::Ref<Engine::UI::RectTransform> rectTransform;

        /// The copy's OnCreate.
        void Create();
        /// At the world position, rotated by the Euler angles (degrees); activated, then restarted.
        void ReUse(const Engine::Vector3& position, const Engine::Vector3& rotation);
        /// The rectangle transform at (x, y, 0) (screen space on a canvas), rotated; activated, then restarted.
        void ReUse(float x, float y, const Engine::Vector3& rotation);
        /// As the previous form; every image below the copy takes the colour, and the copy is
        /// deactivated and activated again before it restarts.
        void ReUse(float x, float y, const Engine::Vector3& rotation, const Engine::Colour& colour);
        void Disable();
        Engine::Ref<Engine::SceneObject> Return() const { return sceneobject; }
        /// The copy still exists.
        bool Alive() const { return static_cast<bool>(sceneobject); }

    private:
        void Restart();
    };

    using Template = Engine::Ref<Engine::Object>;

    ~PoolManager() override;

    /// The stored pool manager; when none is stored or it was destroyed, the first one in the scene
    /// (stored then). Empty when the scene has none.
    static Engine::Ref<PoolManager> poolManager();

    /// A template without a pool gets one of `size` copies under `parent`. A pool of at most one copy
    /// grows by one; a larger one is left as it is. ArgumentNullException for an empty template,
    /// ArgumentException for one that is neither an object template nor a scene object,
    /// ArgumentOutOfRangeException for a negative size.
    void CreatePool(const Template& objectTemplate, std::int32_t size, const Engine::Ref<Engine::Transform>& parent = {});
    /// `count` more copies under `parent`, each put first in the ring (handed out next). Nothing for
    /// a template without a pool.
    void IncreasePool(const Template& objectTemplate, std::int32_t count, const Engine::Ref<Engine::Transform>& parent = {});
    /// The next copy, at the world position with the rotation (Euler angles, degrees); a template
    /// without a pool first gets one of 4 copies under `parent`.
    Engine::Ref<Engine::SceneObject> ReuseObject(const Template& objectTemplate, float x, float y, float z, float rotationX,
                                                 float rotationY, float rotationZ, const Engine::Ref<Engine::Transform>& parent);
    /// The next copy with its rectangle transform at (x, y, 0); empty for a template without a pool.
    Engine::Ref<Engine::SceneObject> ReuseObject(const Template& objectTemplate, float x, float y, float rotationX, float rotationY,
                                                 float rotationZ);
    /// As the previous form, with every image below the copy in the colour.
    Engine::Ref<Engine::SceneObject> ReuseObject(const Template& objectTemplate, float x, float y, float rotationX, float rotationY,
                                                 float rotationZ, const Engine::Colour& colour);
    /// The copy handed out next (a destroyed one replaced first); empty without a pool or copies.
    Engine::Ref<Engine::SceneObject> FindObject(const Template& objectTemplate);
    /// Deactivates every live copy of the template.
    void DisableObjects(const Template& objectTemplate);

    /// The number of entries in the template's ring (0 without a pool).
    std::size_t PoolSize(const Template& objectTemplate) const;
    /// Whether the template has a pool.
    bool HasPool(const Template& objectTemplate) const;

protected:
    void DestructionStep() override;

private:
    struct Pool {
        Template objectTemplate;
        /// Where replacement copies go: the parent the pool was made with.
        Engine::Ref<Engine::Transform> parent;
        std::deque<poolObjectInstance> entries;
    };

    static inline Engine::Ref<PoolManager> _poolManager;

    Pool* FindPool(const Template& objectTemplate);
    const Pool* FindPool(const Template& objectTemplate) const;
    /// A new wrapped copy (inactive), its OnCreate called.
    poolObjectInstance MakeEntry(const Template& objectTemplate, const Engine::Ref<Engine::Transform>& parent) const;
    /// The front entry after replacing it when it was destroyed and growing an empty ring; the ring is
    /// turned so that it is last. Null without a pool.
    poolObjectInstance* TakeNext(const Template& objectTemplate);
    /// Replaces a destroyed front entry; grows an empty ring when `growEmpty`.
    void RepairFront(Pool& pool, bool growEmpty) const;

    std::unordered_map<std::int32_t, Pool> poolDictionary;
};

} // namespace Game
