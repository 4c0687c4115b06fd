/*
 * Tracks the colliders in one shared state, answers ray casts against their shapes and turns
 * trigger overlaps into enter, stay and exit calls. A collider's worldIndex_ and the tree's item
 * numbers are both positions in the entries vector, so moving an entry means correcting the index
 * and marking the tree dirty. Step first runs Sync, which prunes and refreshes the entries and
 * rebuilds the tree, then compares the contacts found with those of the last step and delivers the
 * differences. Raycast does not refresh entries itself, so a moved transform counts only after a
 * refresh.
 */
#include "engine/world/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/object/Behaviour.h"
#include "engine/object/SceneObject.h"
#include "engine/object/StructureChanges.h"
#include "engine/object/Transform.h"
#include "engine/runtime/EngineError.h"
#include "engine/world/physics/Collider.h"
#include "engine/world/physics/ITriggerListener.h"
#include "engine/runtime/Application.h"
#include "engine/world/physics/Rigidbody.h"

namespace Engine::Detail {

namespace {

// The values index kStepNames in Deliver, so both must keep the same order.
enum ContactKind { kEnter = 0, kStay = 1, kExit = 2 };

constexpr std::string_view kStepNames[] = {"OnTriggerEnter", "OnTriggerStay", "OnTriggerExit"};

} // namespace

PhysicsWorld::State& PhysicsWorld::World() {
    static State state;
    return state;
}

// The serial records the order of entering and, unlike the index, stays with the entry when Remove
// moves it. The index is taken before the push, when the vector's size is the position the new
// entry will get. A new entry starts dirty, so Refresh computes its shape at once.
void PhysicsWorld::Enter(Collider& collider) {
    State& world = World();
    Entry entry;
    entry.collider = Ref<Collider>(&collider);
    entry.serial = world.nextSerial++;
    collider.worldIndex_ = static_cast<std::int32_t>(world.entries.size());
    world.entries.push_back(std::move(entry));
    Refresh(world.entries.back());
    world.treeDirty = true;
}

void PhysicsWorld::Leave(Collider& collider) {
    // A negative index means the collider is not in the world, which makes a second Leave do
    // nothing.
    if (collider.worldIndex_ < 0) return;
    const auto index = static_cast<std::size_t>(collider.worldIndex_);
    collider.worldIndex_ = -1;
    Remove(index);
}

void PhysicsWorld::Changed(Collider& collider) {
    if (collider.worldIndex_ < 0) return;
    Entry& entry = World().entries[static_cast<std::size_t>(collider.worldIndex_)];
    // Refresh compares only the layer and the transforms; without this flag a new radius or
    // trigger setting would go unnoticed.
    entry.dirty = true;
    Refresh(entry);
}

void PhysicsWorld::BodiesChanged(bool ensureDriver) {
    // Entries whose epoch differs look up their body again in the next Step. A new entry has epoch
    // 0 while the world starts at 1, so it is looked up too.
    ++World().bodyEpoch;
    if (ensureDriver) Application::SetContactStep(&PhysicsWorld::Step);
}

// Fills the gap with the last entry instead of shifting the rest. With five entries, removing
// index 1 moves entry 4 there and sets its collider's worldIndex_ to 1. The order of entries
// therefore changes, and the tree's item numbers no longer fit until it is rebuilt.
void PhysicsWorld::Remove(std::size_t index) {
    State& world = World();
    if (index + 1 != world.entries.size()) {
        world.entries[index] = std::move(world.entries.back());
        if (Collider* moved = world.entries[index].collider.TryGet()) moved->worldIndex_ = static_cast<std::int32_t>(index);
    }
    world.entries.pop_back();
    world.treeDirty = true;
}

// Returns true only when the entry was recomputed. The saved chain holds the local pose of the
// collider's transform and of each ancestor, so moving any parent is noticed without computing a
// world pose.
bool PhysicsWorld::Refresh(Entry& entry) {
    Collider* collider = entry.collider.TryGet();
    if (collider == nullptr) return false;
    // A live collider keeps its object and transform, so the pointers seen last are still good.
    if (!entry.dirty && entry.object != nullptr && !entry.chain.empty() && entry.object->layer() == entry.layer) {
        bool same = true;
        std::size_t depth = 0;
        for (const Transform* link = entry.chain.front().transform; link != nullptr; link = link->parent().TryGet(), ++depth) {
            if (depth >= entry.chain.size()) {
                same = false;
                break;
            }
            const Link& seen = entry.chain[depth];
            if (seen.transform != link || !seen.position.Equals(link->localPosition()) || !seen.rotation.Equals(link->localRotation()) ||
                !seen.scale.Equals(link->localScale())) {
                same = false;
                break;
            }
        }
        // The depth test catches a chain that became shorter. If three links were saved and the
        // transform is now a root with the same local pose, the loop ends at depth 1 with no
        // mismatch, but 1 is not 3.
        if (same && depth == entry.chain.size()) return false;
    }

    const SceneObject* object = collider->sceneObject().TryGet();
    if (object == nullptr) return false;
    entry.object = object;
    entry.chain.clear();
    for (const Transform* link = collider->transform().TryGet(); link != nullptr; link = link->parent().TryGet())
        entry.chain.push_back(Link{link, link->localPosition(), link->localRotation(), link->localScale()});
    entry.shape = collider->WorldShape();
    entry.bounds = entry.shape.WorldBounds();
    entry.layer = object->layer();
    entry.trigger = collider->isTrigger();
    entry.dirty = false;
    World().treeDirty = true;
    return true;
}

void PhysicsWorld::Sync() {
    State& world = World();
    // The index stays put after a removal, because the last entry has just moved into that slot
    // and still needs its turn.
    for (std::size_t i = 0; i < world.entries.size();) {
        Entry& entry = world.entries[i];
        if (!entry.collider) {
            Remove(i);
            continue;
        }
        Refresh(entry);
        ++i;
    }
    if (world.treeDirty) {
        world.boxes.clear();
        world.boxes.reserve(world.entries.size());
        // One box per entry, in the same order, is what lets an item number from the tree be used
        // as an index into entries.
        for (const Entry& entry : world.entries) world.boxes.push_back(entry.bounds);
        world.tree.Build(world.boxes);
        world.treeDirty = false;
    }
}

std::size_t PhysicsWorld::Count() {
    State& world = World();
    for (std::size_t i = 0; i < world.entries.size();) {
        if (!world.entries[i].collider) Remove(i);
        else ++i;
    }
    return world.entries.size();
}

bool PhysicsWorld::HitFilter(const Entry& entry, std::int32_t layerMask, bool hitTriggers) {
    // Bit n of the mask admits layer n. Mask 5 (binary 101) admits layer 2, as 5 >> 2 is 1, but
    // not layer 1, as 5 >> 1 is 2 and its lowest bit is 0. The shift is unsigned so that a mask
    // with the top bit set is not sign-extended.
    if ((static_cast<std::uint32_t>(layerMask) >> static_cast<std::uint32_t>(entry.layer) & 1u) == 0) return false;
    return hitTriggers || !entry.trigger;
}

bool PhysicsWorld::Raycast(const Ray& ray, float maxDistance, std::int32_t layerMask, bool hitTriggers, RaycastHit* closest,
                           std::vector<RaycastHit>* all) {
    // Written as a negated comparison so that a NaN distance is rejected along with a negative
    // one.
    if (!(maxDistance >= 0.0f) || ray.direction().sqrMagnitude() == 0.0f) return false;
    State& world = World();
    if (world.treeDirty) {
        // Called for its pruning: dead entries must go before the boxes are numbered.
        Count();
        world.boxes.clear();
        for (const Entry& entry : world.entries) world.boxes.push_back(entry.bounds);
        world.tree.Build(world.boxes);
        world.treeDirty = false;
    }
    struct Found {
        float distance;
        std::uint64_t serial;
        std::size_t item;
        Vector3 normal;
    };
    bool any = false;
    Found best{Mathf::Infinity, 0, 0, Vector3::zero()};
    std::vector<Found> found;
    world.tree.Raycast(ray, maxDistance, [&](std::int32_t item, float& reach) {
        const Entry& entry = world.entries[static_cast<std::size_t>(item)];
        if (!entry.collider || !HitFilter(entry, layerMask, hitTriggers)) return;
        float distance = 0.0f;
        Vector3 normal;
        if (!entry.shape.Raycast(ray, reach, distance, normal)) return;
        const Found hit{distance, entry.serial, static_cast<std::size_t>(item), normal};
        if (all != nullptr) {
            // At equal distance the collider that entered the world first wins, whatever order the
            // tree visits them in. When all hits are wanted, reach is left alone so that farther
            // ones are still found.
            found.push_back(hit);
        } else if (!any || distance < best.distance || (distance == best.distance && entry.serial < best.serial)) {
            best = hit;
            reach = distance; // nothing farther can be nearer
        }
        any = true;
    });
    auto record = [&](const Found& hit) {
        RaycastHit out;
        out.point = ray.GetPoint(hit.distance);
        out.normal = hit.normal;
        out.distance = hit.distance;
        out.collider = world.entries[hit.item].collider;
        return out;
    };
    if (all != nullptr) {
        std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
            return a.distance < b.distance || (a.distance == b.distance && a.serial < b.serial);
        });
        all->clear();
        for (const Found& hit : found) all->push_back(record(hit));
        if (closest != nullptr && !found.empty()) *closest = all->front();
    } else if (any && closest != nullptr) {
        *closest = record(best);
    }
    return any;
}

void PhysicsWorld::Step() {
    State& world = World();
    Sync();
    for (Entry& entry : world.entries) {
        // After Sync the entries left have a live collider, so it can be used without a check.
        // Bodies are looked up only after BodiesChanged or for a new entry.
        if (entry.bodyEpoch == world.bodyEpoch) continue;
        entry.body = entry.collider->attachedRigidbody();
        entry.bodyEpoch = world.bodyEpoch;
    }

    // A contact needs a trigger and a body on either side; colliders of one body never touch.
    // Box overlap is symmetric, so a pair of two entries that both look for contacts is taken
    // from the lower one only.
    std::vector<Keyed> now;
    now.reserve(world.contacts.size());
    for (std::size_t i = 0; i < world.entries.size(); ++i) {
        const Entry& a = world.entries[i];
        if (!a.trigger && !a.body) continue;
        world.tree.Overlap(a.bounds, [&](std::int32_t item) {
            const std::size_t j = static_cast<std::size_t>(item);
            const Entry& b = world.entries[j];
            // With entries 2 and 5 both searching, the pair comes from 2 and is skipped here for
            // 5. If 2 has neither trigger nor body it ran no search, so 5 must take the pair.
            if (j == i || (j < i && (b.trigger || b.body))) return;
            if (!(a.trigger || b.trigger) || !(a.body || b.body)) return;
            if (a.body && a.body == b.body) return;
            if (!ColliderShape::Overlap(a.shape, b.shape)) return;
            // The contact is stored in the same order as its key, lower serial first, so a pair
            // gets the same key in each step even if its entries have changed places.
            now.push_back(Keyed{std::minmax(a.serial, b.serial), a.serial < b.serial ? Contact{a.collider, b.collider} : Contact{b.collider, a.collider}});
        });
    }
    std::sort(now.begin(), now.end(), [](const Keyed& x, const Keyed& y) { return x.key < y.key; });

    struct Call {
        Contact contact;
        int kind;
    };
    std::vector<Call> calls;
    calls.reserve(std::max(now.size(), world.contacts.size()));
    auto old = world.contacts.begin();
    auto next = now.begin();
    // Merges two lists sorted by key. Old keys (1,2), (1,4) and new keys (1,4), (2,3) give exit
    // for (1,2), stay for (1,4) and enter for (2,3).
    while (old != world.contacts.end() || next != now.end()) {
        if (next == now.end() || (old != world.contacts.end() && old->key < next->key)) {
            calls.push_back({old->contact, kExit});
            ++old;
        } else if (old == world.contacts.end() || next->key < old->key) {
            calls.push_back({next->contact, kEnter});
            ++next;
        } else {
            calls.push_back({next->contact, kStay});
            ++old;
            ++next;
        }
    }
    // The new contacts are stored before any listener runs, and the loop below reads only calls,
    // so listeners that add or remove colliders do not disturb it.
    world.contacts = std::move(now);

    // The listeners of the last step may belong to colliders freed since.
    world.listeners.clear();
    world.listenersSeen = StructureChangeCount();
    for (const Call& call : calls) {
        Deliver(call.contact.first, call.contact.second, call.kind);
        Deliver(call.contact.second, call.contact.first, call.kind);
    }
    world.listeners.clear();
}

void PhysicsWorld::Deliver(const Ref<Collider>& receiver, const Ref<Collider>& other, int kind) {
    const Collider* collider = receiver.TryGet();
    if (collider == nullptr) return;
    // Who listens follows from the component lists of the collider's object and its body's, and
    // from the parents; while none of these changed, the list found for an earlier contact holds.
    State& world = World();
    if (world.listenersSeen != StructureChangeCount()) {
        world.listeners.clear();
        world.listenersSeen = StructureChangeCount();
    }
    auto [found, fresh] = world.listeners.try_emplace(collider);
    // An empty list is cached as well, so a collider without listeners is searched only once while
    // the structure stays the same.
    if (fresh) {
        std::vector<Ref<Behaviour>> behaviours = collider->GetComponents<Behaviour>();
        // When the body sits on the collider's own object, its behaviours are already in the list,
        // and adding them again would call each listener twice.
        if (const Ref<Rigidbody> body = collider->attachedRigidbody(); body && body->sceneObject() != collider->sceneObject()) {
            std::vector<Ref<Behaviour>> more = body->GetComponents<Behaviour>();
            behaviours.insert(behaviours.end(), more.begin(), more.end());
        }
        for (const Ref<Behaviour>& behaviour : behaviours)
            if (auto* listener = dynamic_cast<ITriggerListener*>(behaviour.TryGet())) found->second.push_back(Listener{behaviour, listener});
    }
    // Only Deliver touches the cache, and contacts are never delivered from inside a delivery.
    for (const Listener& each : found->second) {
        Behaviour* live = each.behaviour.TryGet();
        // Checked right before each call, since an earlier listener may have disabled or destroyed
        // this one. The raw listener pointer is used only once the behaviour is known to be alive.
        if (live == nullptr || !live->isActiveAndEnabled()) continue;
        ITriggerListener* listener = each.listener;
        Guarded(live, kStepNames[kind], [&] {
            if (kind == kEnter) listener->OnTriggerEnter(other);
            else if (kind == kStay) listener->OnTriggerStay(other);
            else listener->OnTriggerExit(other);
        });
    }
}

} // namespace Engine::Detail
