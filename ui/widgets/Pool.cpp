/*
 * Keeps spent scene objects for reuse, grouped by their template's instance id. A request goes
 * through Prepare, which makes sure that the root and the template's list exist, then TakeIdle,
 * and reaches MakeCopy only when no live idle copy is left; HandOut finishes both paths. Recycle
 * finds the list again through the key stored on the copy, so that key must be set before the copy
 * is first returned.
 */
#include "ui/widgets/Pool.h"

#include <algorithm>

#include "engine/object/Object.h"
#include "engine/object/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneObjectTemplate.h"

namespace Template {

void Pool::Initialise() {
    pool.clear();
    const Engine::Ref<Engine::SceneObject> root = Engine::SceneObject::Create("ObjectPool");
    Engine::Object::DontDestroyOnLoad(root);
    poolRoot = root->transform();
    poolRoot->SetPosition(Engine::Vector3());
    initialised = true;
}

// Initialise has to run before the key is looked up, because it clears the map and would discard a
// list found earlier.
std::int32_t Pool::Prepare(const Engine::Ref<Engine::Object>& archetype) {
    // The root goes with an engine reset; the copies under it went with it.
    if (!initialised || !poolRoot) Initialise();
    if (!archetype) throw Engine::ArgumentNullException("archetype");
    const std::int32_t key = archetype->GetInstanceID();
    if (!pool.contains(key)) CreatePoolList(archetype);
    return key;
}

Pool::PoolList& Pool::CreatePoolList(const Engine::Ref<Engine::Object>& archetype) {
    if (!initialised || !poolRoot) Initialise();
    if (!archetype) throw Engine::ArgumentNullException("archetype");
    const Engine::Ref<Engine::SceneObject> holder = Engine::SceneObject::Create(archetype->name());
    holder->transform()->SetParent(poolRoot, false);
    // References to unordered_map elements survive later insertions, so the returned list stays
    // usable until its entry is erased or the map is cleared.
    PoolList& created = pool[archetype->GetInstanceID()];
    created = PoolList{};
    created.root = holder->transform();
    return created;
}

Engine::Ref<IPooledObject> Pool::TakeIdle(std::int32_t key) {
    std::deque<Engine::Ref<IPooledObject>>& idle = pool.at(key).list;
    // Dead entries met on the way to the first live one are dropped for good.
    while (!idle.empty()) {
        Engine::Ref<IPooledObject> oldest = idle.front();
        idle.pop_front();
        if (oldest) return oldest;
    }
    return {};
}

void Pool::HandOut(const Engine::Ref<IPooledObject>& instance, const Engine::Ref<Engine::Object>& archetype,
                   const Engine::Ref<Engine::Transform>& parent, const Engine::Vector3& position, const Engine::Quaternion& rotation) {
    const Engine::Ref<Engine::Transform> transform = instance->GetTransform();
    transform->SetParent(parent, true);
    // Placed after re-parenting, so the requested pose holds whatever the parent's own pose is,
    // and before activation, so an idle copy does not wake up at its old place.
    transform->SetPositionAndRotation(position, rotation);
    transform->sceneObject()->SetActive(true);
    instance->Reuse(archetype);
}

Engine::Ref<Engine::SceneObject> Pool::MakeCopy(const Engine::Ref<Engine::Object>& archetype, const Engine::Ref<Engine::Transform>& parent) {
    if (const auto asset = archetype.As<Engine::SceneObjectTemplate>()) return Engine::Resources::Instantiate(asset, parent);
    if (const auto object = archetype.As<Engine::SceneObject>()) return Engine::Resources::Instantiate(object, parent);
    throw Engine::ArgumentException("A pooled template must be an object template or a scene object: " + archetype->name(), "archetype");
}

void Pool::ThrowMissingComponent(const Engine::Ref<Engine::SceneObject>& copy, const Engine::Ref<Engine::Object>& archetype,
                                 const std::string& typeName) {
    // Without this the unusable copy would stay in the scene under its parent, with no caller
    // holding it.
    Engine::Object::DestroyImmediate(copy);
    throw Engine::InvalidOperationException("The template " + archetype->name() + " has no " + typeName + " on its root object.");
}

void Pool::Recycle(const Engine::Ref<IPooledObject>& instance) {
    if (!instance) throw Engine::ArgumentNullException("instance");
    const auto found = initialised && poolRoot ? pool.find(instance->ArchetypeKey()) : pool.end();
    if (found == pool.end())
        throw Engine::KeyNotFoundException("No pool has the archetype key " + std::to_string(instance->ArchetypeKey()) + ".");
    PoolList& poolList = found->second;
    instance->Recycle();
    // A second entry would let the same copy go out to two callers. New entries join the back
    // while TakeIdle takes from the front, which keeps the oldest first.
    if (std::find(poolList.list.begin(), poolList.list.end(), instance) == poolList.list.end()) poolList.list.push_back(instance);
    instance->GetTransform()->SetParent(poolList.root, true);
}

} // namespace Template
