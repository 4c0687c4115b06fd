/*
 * Creates, finds and destroys scene objects and keeps no state of its own. Creating by name alone
 * goes through the private lookups, which search the active scene's root objects for the shared
 * parent and make it when none matches. The persistent root is remembered by KestruneRoot itself,
 * so it is asked first and built only when it has no live instance.
 */
#include "framework/core/hierarchy/HierarchyHelper.h"

#include "engine/scene/SceneRegistry.h"

namespace Kestrune::Hierarchy {

Engine::Ref<KestruneRoot> HierarchyHelper::kestruneRoot() {
    // A second KestruneRoot would throw in its creation step, so a live one must be returned
    // before anything is made.
    if (Engine::Ref<KestruneRoot> instance = KestruneRoot::Instance()) return instance;
    const Engine::Ref<Engine::SceneObject> sceneObject = Engine::SceneObject::Create("Kestrune");
    const Engine::Ref<KestruneRoot> root = sceneObject->AddComponent<KestruneRoot>();
    Engine::Object::DontDestroyOnLoad(sceneObject);
    return root;
}

Engine::Ref<Engine::SceneObject> HierarchyHelper::CreateSceneObject(const std::string& name) {
    const Engine::Ref<Engine::Transform> parent = AcquireRootTransformInCurrentScene(kGameObjectsName);
    return CreateSceneObject(name, parent);
}

Engine::Ref<Engine::SceneObject> HierarchyHelper::CreateSceneObject(const std::string& name, const Engine::Ref<Engine::Transform>& parent) {
    const Engine::Ref<Engine::SceneObject> sceneObject = Engine::SceneObject::Create(name);
    // With false the local pose stays and the world pose changes: a new object under a parent at
    // (5, 0, 0) ends up at (5, 0, 0).
    sceneObject->transform()->SetParent(parent, false);
    return sceneObject;
}

Engine::Ref<Engine::SceneObject> HierarchyHelper::CreateSceneObject(const std::string& name, const Engine::Vector3& position,
                                                                    const Engine::Quaternion& rotation) {
    const Engine::Ref<Engine::SceneObject> sceneObject = Engine::SceneObject::Create(name);
    sceneObject->transform()->SetPositionAndRotation(position, rotation);
    return sceneObject;
}

Engine::Ref<Engine::SceneObject> HierarchyHelper::CreateSceneObject(const std::string& name, const Engine::Vector3& position,
                                                                    const Engine::Quaternion& rotation,
                                                                    const Engine::Ref<Engine::Transform>& parent) {
    const Engine::Ref<Engine::SceneObject> sceneObject = CreateSceneObject(name, position, rotation);
    // With true the world pose stays: an object at (2, 0, 0) under an unrotated, unscaled parent
    // at (5, 0, 0) gets the local position (-3, 0, 0).
    sceneObject->transform()->SetParent(parent, true);
    return sceneObject;
}

void HierarchyHelper::Destroy(const Engine::Ref<Engine::SceneObject>& sceneObject) { Engine::Object::Destroy(sceneObject); }

void HierarchyHelper::Destroy(const Engine::Ref<Engine::Component>& component) { Engine::Object::Destroy(component); }

void HierarchyHelper::Destroy(const Engine::Ref<Engine::Material>& material) { Engine::Object::Destroy(material); }

bool HierarchyHelper::TryGetRootSceneObject(const Engine::Scene& scene, const std::string& name,
                                            Engine::Ref<Engine::SceneObject>& sceneObject) {
    for (const Engine::Ref<Engine::SceneObject>& root : scene.GetRootSceneObjects()) {
        // Empty references are skipped before the name is read. With duplicate names the first in
        // scene order wins.
        if (root && root->name() == name) {
            sceneObject = root;
            return true;
        }
    }
    // Clears the result so that a caller's earlier reference does not survive a failed search.
    sceneObject = nullptr;
    return false;
}

Engine::Ref<Engine::SceneObject> HierarchyHelper::AcquireRootSceneObject(const Engine::Scene& scene, const std::string& name) {
    Engine::Ref<Engine::SceneObject> sceneObject;
    if (TryGetRootSceneObject(scene, name, sceneObject)) return sceneObject;
    // Create places the object in the active scene, not in the scene passed in; the two agree
    // because the only caller passes the active scene.
    return Engine::SceneObject::Create(name);
}

Engine::Ref<Engine::Transform> HierarchyHelper::AcquireRootTransformInCurrentScene(const std::string& name) {
    return AcquireRootSceneObject(Engine::SceneRegistry::GetActiveScene(), name)->transform();
}

} // namespace Kestrune::Hierarchy
