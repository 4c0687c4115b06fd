/*
 * Keeps a queue of ready-made copies for each template, keyed by the template's instance id, and
 * hands them out in rotation. CreatePool fills a queue; a ReuseObject call takes the front entry,
 * moves it to the back and has it place, activate and restart its copy. Users do not give copies
 * back: once the rotation comes round, a copy is handed out again even if it is still showing, so
 * the pool's size limits how many can be in use at once. Destroyed copies are replaced when they
 * reach the front.
 */
#include "game/simulation/PoolManager.h"

#include <string>

#include "engine/lang/Exception.h"
#include "engine/log/Logger.h"
#include "engine/math/Quaternion.h"
#include "engine/object/Object.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneObjectTemplate.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/sprites/Image.h"
#include "game/simulation/PooledObject.h"

namespace Game {

namespace {

constexpr const char* kLogCategory = "Game.PoolManager";
/// The size of the pool the world-position reuse makes for a template without one.
constexpr std::int32_t kDefaultPoolSize = 4;

} // namespace

// ---- Entries ----

PoolManager::poolObjectInstance::poolObjectInstance(const Engine::Ref<Engine::SceneObject>& objectInstance)
    : pooledObjectScript(objectInstance->GetComponent<PooledObject>()),
      sceneobject(objectInstance),
      transform(objectInstance->transform()),
      rectTransform(objectInstance->transform().As<Engine::UI::RectTransform>()) {
    // A new copy rests inactive until its first ReUse. The initialisers above read through
    // objectInstance, so it must not be empty.
    objectInstance->SetActive(false);
}

void PoolManager::poolObjectInstance::Create() {
    // Called once per copy, by MakeEntry, when the constructor has already switched the copy off.
    if (pooledObjectScript) pooledObjectScript->OnCreate();
}

void PoolManager::poolObjectInstance::Restart() {
    if (pooledObjectScript) {
        pooledObjectScript->OnReUse();
        return;
    }
    // A copy without its component still restarts as the component would restart it.
    sceneobject->SetActive(false);
    sceneobject->SetActive(true);
}

void PoolManager::poolObjectInstance::ReUse(const Engine::Vector3& position, const Engine::Vector3& rotation) {
    // The copy is placed before it is activated, so whatever reacts to the activation finds it at
    // its new position.
    transform->SetPositionAndRotation(position, Engine::Quaternion::Euler(rotation));
    sceneobject->SetActive(true);
    Restart();
}

void PoolManager::poolObjectInstance::ReUse(float x, float y, const Engine::Vector3& rotation) {
    // rectTransform is empty for a copy that is not a UI element, and the plain transform is used
    // then. The depth is set to 0 in both cases.
    const Engine::Ref<Engine::Transform> placed = rectTransform ? Engine::Ref<Engine::Transform>(rectTransform) : transform;
    placed->SetPositionAndRotation(Engine::Vector3(x, y, 0.0f), Engine::Quaternion::Euler(rotation));
    sceneobject->SetActive(true);
    Restart();
}

void PoolManager::poolObjectInstance::ReUse(float x, float y, const Engine::Vector3& rotation, const Engine::Colour& colour) {
    const Engine::Ref<Engine::Transform> placed = rectTransform ? Engine::Ref<Engine::Transform>(rectTransform) : transform;
    placed->SetPositionAndRotation(Engine::Vector3(x, y, 0.0f), Engine::Quaternion::Euler(rotation));
    // The colour is applied before the copy is switched on again, replacing what an earlier use
    // left on its images.
    for (const Engine::Ref<Engine::UI::Image>& image : sceneobject->GetComponentsInChildren<Engine::UI::Image>(true))
        image->SetColor(colour);
    // Switching off first makes the activation a real change even when the copy is still active
    // from an earlier use.
    sceneobject->SetActive(false);
    sceneobject->SetActive(true);
    Restart();
}

void PoolManager::poolObjectInstance::Disable() {
    if (sceneobject) sceneobject->SetActive(false);
}

// ---- The manager ----

PoolManager::~PoolManager() = default;

void PoolManager::DestructionStep() {
    // Clears the shared reference if it points at this manager; destroying a second manager leaves
    // the first one registered.
    if (_poolManager.TryGetObject() == this) _poolManager = {};
    Behaviour::DestructionStep();
}

Engine::Ref<PoolManager> PoolManager::poolManager() {
    // The search runs while nothing is cached. If it finds no manager the cache stays empty, so
    // the next call searches again.
    if (!_poolManager) {
        const std::vector<Engine::Ref<PoolManager>> found = Engine::Object::FindObjectsOfType<PoolManager>();
        _poolManager = found.empty() ? Engine::Ref<PoolManager>() : found.front();
    }
    return _poolManager;
}

PoolManager::Pool* PoolManager::FindPool(const Template& objectTemplate) {
    // An empty template counts as one without a pool, so the lookups built on this need no check
    // of their own.
    if (!objectTemplate) return nullptr;
    const auto found = poolDictionary.find(objectTemplate->GetInstanceID());
    return found == poolDictionary.end() ? nullptr : &found->second;
}

const PoolManager::Pool* PoolManager::FindPool(const Template& objectTemplate) const {
    return const_cast<PoolManager*>(this)->FindPool(objectTemplate);
}

PoolManager::poolObjectInstance PoolManager::MakeEntry(const Template& objectTemplate, const Engine::Ref<Engine::Transform>& parent) const {
    Engine::Ref<Engine::SceneObject> copy;
    // A template is either an asset or an object already in a scene, and each needs its own
    // Instantiate. CreatePool has refused anything else before a pool exists.
    if (const auto asset = objectTemplate.As<Engine::SceneObjectTemplate>())
        copy = Engine::Resources::Instantiate(asset, parent);
    else
        copy = Engine::Resources::Instantiate(objectTemplate.As<Engine::SceneObject>(), parent);
    poolObjectInstance entry(copy);
    entry.Create();
    return entry;
}

void PoolManager::CreatePool(const Template& objectTemplate, std::int32_t size, const Engine::Ref<Engine::Transform>& parent) {
    if (!objectTemplate) throw Engine::ArgumentNullException("objectTemplate");
    // The arguments are checked before the dictionary is touched, so a refused call leaves no
    // empty pool behind.
    if (!objectTemplate.As<Engine::SceneObjectTemplate>() && !objectTemplate.As<Engine::SceneObject>())
        throw Engine::ArgumentException("A pooled template must be an object template or a scene object: " + objectTemplate->name(),
                                        "objectTemplate");
    if (size < 0) throw Engine::ArgumentOutOfRangeException("size", "A pool cannot hold a negative number of copies");
    // For an existing pool the requested size is not applied: one with at most one entry gains a
    // single copy, a larger one stays as it is. Asking for 10 on a pool of 1 gives 2.
    if (Pool* pool = FindPool(objectTemplate)) {
        if (pool->entries.size() <= 1) IncreasePool(objectTemplate, 1, parent);
        return;
    }
    Pool& pool = poolDictionary[objectTemplate->GetInstanceID()];
    // Template and parent are stored so that RepairFront can make replacements later without the
    // caller supplying them.
    pool.objectTemplate = objectTemplate;
    pool.parent = parent;
    for (std::int32_t index = 0; index < size; ++index) pool.entries.push_back(MakeEntry(objectTemplate, parent));
    // Checking the first entry is enough, since the copies all come from the same template.
    if (!pool.entries.empty() && !pool.entries.front().pooledObjectScript)
        Engine::Logger::Default().Log(Engine::LogType::Warning, kLogCategory,
                                      "The pooled template " + objectTemplate->name() + " carries no PooledObject", this);
}

void PoolManager::IncreasePool(const Template& objectTemplate, std::int32_t count, const Engine::Ref<Engine::Transform>& parent) {
    Pool* pool = FindPool(objectTemplate);
    if (pool == nullptr) return;
    // New copies go to the front, so they are handed out before older ones that may still be in
    // use.
    for (std::int32_t index = 0; index < count; ++index) pool->entries.push_front(MakeEntry(objectTemplate, parent));
}

void PoolManager::RepairFront(Pool& pool, bool growEmpty) const {
    // Destroyed copies at the front are dropped and one fresh copy takes the first place, so a dead
    // copy is never handed out and no copy is handed out twice in a row because of one.
    bool replace = growEmpty && pool.entries.empty();
    // Checks stop at the first living copy; dead ones further back wait until they reach the
    // front. Two dead copies followed by A and B become one fresh copy, A and B, so the pool
    // shrinks by one.
    while (!pool.entries.empty() && !pool.entries.front().Alive()) {
        pool.entries.pop_front();
        replace = true;
    }
    if (replace) pool.entries.push_front(MakeEntry(pool.objectTemplate, pool.parent));
}

PoolManager::poolObjectInstance* PoolManager::TakeNext(const Template& objectTemplate) {
    Pool* pool = FindPool(objectTemplate);
    if (pool == nullptr) return nullptr;
    // Growing an empty pool here guarantees a front entry for the lines below, even for a pool
    // created with size 0.
    RepairFront(*pool, true);
    // From A, B, C this hands out A and leaves B, C, A. The returned pointer refers to the entry
    // inside the pool, so it is for immediate use, before the pool changes again.
    pool->entries.push_back(pool->entries.front());
    pool->entries.pop_front();
    return &pool->entries.back();
}

Engine::Ref<Engine::SceneObject> PoolManager::ReuseObject(const Template& objectTemplate, float x, float y, float z, float rotationX,
                                                          float rotationY, float rotationZ,
                                                          const Engine::Ref<Engine::Transform>& parent) {
    // This overload creates a missing pool, so TakeNext cannot answer null below; an empty
    // template throws in CreatePool. The parent matters at that creation alone and is ignored for
    // an existing pool.
    if (!FindPool(objectTemplate)) CreatePool(objectTemplate, kDefaultPoolSize, parent);
    poolObjectInstance* entry = TakeNext(objectTemplate);
    entry->ReUse(Engine::Vector3(x, y, z), Engine::Vector3(rotationX, rotationY, rotationZ));
    return entry->Return();
}

Engine::Ref<Engine::SceneObject> PoolManager::ReuseObject(const Template& objectTemplate, float x, float y, float rotationX,
                                                          float rotationY, float rotationZ) {
    poolObjectInstance* entry = TakeNext(objectTemplate);
    // Unlike the overload with a depth, this one does not create a missing pool and answers with
    // an empty reference.
    if (entry == nullptr) return {};
    entry->ReUse(x, y, Engine::Vector3(rotationX, rotationY, rotationZ));
    return entry->Return();
}

Engine::Ref<Engine::SceneObject> PoolManager::ReuseObject(const Template& objectTemplate, float x, float y, float rotationX,
                                                          float rotationY, float rotationZ, const Engine::Colour& colour) {
    poolObjectInstance* entry = TakeNext(objectTemplate);
    if (entry == nullptr) return {};
    entry->ReUse(x, y, Engine::Vector3(rotationX, rotationY, rotationZ), colour);
    return entry->Return();
}

Engine::Ref<Engine::SceneObject> PoolManager::FindObject(const Template& objectTemplate) {
    Pool* pool = FindPool(objectTemplate);
    if (pool == nullptr) return {};
    // Looks at the front without rotating, so the next ReuseObject hands out this same copy. An
    // empty pool stays empty, but a dead front copy is still replaced.
    RepairFront(*pool, false);
    return pool->entries.empty() ? Engine::Ref<Engine::SceneObject>() : pool->entries.front().Return();
}

void PoolManager::DisableObjects(const Template& objectTemplate) {
    Pool* pool = FindPool(objectTemplate);
    if (pool == nullptr) return;
    // The entries keep their places, so a later ReuseObject carries on with the rotation and
    // activates the copies again.
    for (poolObjectInstance& entry : pool->entries) entry.Disable();
}

std::size_t PoolManager::PoolSize(const Template& objectTemplate) const {
    const Pool* pool = FindPool(objectTemplate);
    // Destroyed copies that have not yet reached the front are still counted.
    return pool == nullptr ? 0 : pool->entries.size();
}

bool PoolManager::HasPool(const Template& objectTemplate) const { return FindPool(objectTemplate) != nullptr; }

} // namespace Game
