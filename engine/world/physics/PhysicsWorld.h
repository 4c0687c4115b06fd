#pragma once
// The physics world behind Physics and the colliders: the colliders in it with their shapes as of
// the last synchronisation, the broad phase over their bounds and the trigger contacts. A collider
// is held by Ref, so one dropped without its steps (an engine reset) is simply pruned. The contacts
// are found and reported in the frame loop's physics step (Application::SetContactStep). Main
// thread only.

#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "engine/world/physics/BoundingVolumeTree.h"
#include "engine/world/physics/ColliderShape.h"
#include "engine/world/physics/RaycastHit.h"

namespace Engine {

class Behaviour;
class Collider;
class ITriggerListener;
class Rigidbody;
class SceneObject;
class Transform;

namespace Detail {

/// The physics world (see the top of this header).
class PhysicsWorld {
public:
    /// The collider is enabled on an active object.
    static void Enter(Collider& collider);
    /// The collider is disabled, inactive or being destroyed.
    static void Leave(Collider& collider);
    /// The collider's shape parameters or trigger flag changed.
    static void Changed(Collider& collider);
    /// A rigid body came or went: every collider's body is looked up again. With `ensureDriver` (a
    /// body on an active object) the world's step joins the frame loop's physics step.
    static void BodiesChanged(bool ensureDriver);

    /// Brings every shape up to date with its transform (see Physics.h).
    static void Sync();
    /// The hits along the ray: the nearest into `closest` (when given), all into `all` (when given).
    static bool Raycast(const Ray& ray, float maxDistance, std::int32_t layerMask, bool hitTriggers, RaycastHit* closest,
                        std::vector<RaycastHit>* all);
    /// The physics step: synchronise, find the trigger contacts, report enter, stay and exit.
    static void Step();
    /// The number of colliders in the world (pruned).
    static std::size_t Count();

private:
    struct Link {
        const Transform* transform = nullptr;
        Vector3 position;
        Quaternion rotation;
        Vector3 scale;
    };
    struct Entry {
        Ref<Collider> collider;
        /// The collider's object (its transform is chain[0]); read only while the collider lives.
        const SceneObject* object = nullptr;
        std::uint64_t serial = 0;
        ColliderShape shape;
        Bounds bounds;
        std::int32_t layer = 0;
        bool trigger = false;
        bool dirty = true;
        std::vector<Link> chain;
        Ref<Rigidbody> body;
        std::uint64_t bodyEpoch = 0;
    };
    struct Contact {
        Ref<Collider> first;
        Ref<Collider> second;
    };
    /// A contact under the pair of serials (lower first).
    struct Keyed {
        std::pair<std::uint64_t, std::uint64_t> key;
        Contact contact;
    };
    /// The trigger listeners a collider's contacts go to, as of one structure count.
    struct Listener {
        Ref<Behaviour> behaviour;
        ITriggerListener* listener = nullptr;
    };
    struct State {
        std::vector<Entry> entries;
        std::uint64_t nextSerial = 1;
        std::uint64_t bodyEpoch = 1;
        bool treeDirty = true;
        BoundingVolumeTree tree;
        std::vector<Bounds> boxes;
        /// The contacts of the last step, sorted by the pair of serials.
        std::vector<Keyed> contacts;
        /// Each receiving collider's listeners, valid while StructureChangeCount()
        /// is `listenersSeen` (component lists and parents decide who listens).
        std::unordered_map<const Collider*, std::vector<Listener>> listeners;
        std::uint64_t listenersSeen = 0;
    };

    static State& World();
    static void Remove(std::size_t index);
    /// Whether the entry's transform chain and layer still match what it saw; refreshes them when not.
    static bool Refresh(Entry& entry);
    static bool HitFilter(const Entry& entry, std::int32_t layerMask, bool hitTriggers);
    static void Deliver(const Ref<Collider>& receiver, const Ref<Collider>& other, int kind);
};

} // namespace Detail
} // namespace Engine
