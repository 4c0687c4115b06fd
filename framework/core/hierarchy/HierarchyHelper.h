#pragma once
// Making scene objects, finding root objects by name, the persistent root object and its children,
// and null-safe destruction.
//
// Forms of CreateSceneObject and CreateSceneObjectWithComponent<T>:
//   (name)                            under the root object "Game Objects" of the active scene (made
//                                     when missing); the component is added after parenting
//   (name, parent)                    under `parent` with the default local pose; the component is
//                                     added before parenting, so its creation step sees no parent
//   (name, position, rotation)        a root object of the active scene at that world pose (set
//                                     after the component was added)
//   (name, position, rotation, parent) the same pose, then under `parent` keeping the world pose
// The WithComponent forms return the component, the others the scene object.

#include <string>

#include "engine/lang/TypeOf.h"
#include "engine/lang/Type.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/render/Material.h"
#include "engine/scene/Scene.h"
#include "framework/core/hierarchy/KestruneRoot.h"

namespace Kestrune::Hierarchy {

/// Scene-object helpers (see the top of this header).
class HierarchyHelper {
public:
    HierarchyHelper() = delete;

    /// The persistent root: the instance when one lives, otherwise a new scene object "Kestrune"
    /// kept across scene loads with a new KestruneRoot on it.
    static Engine::Ref<KestruneRoot> kestruneRoot();

    /// The first TComponent on the root object or its active descendants (depth first); when there
    /// is none, a new child of the root named after TComponent's short type name, carrying one.
    template <typename TComponent>
    static Engine::Ref<TComponent> GetChildOfKestruneRoot() {
        const Engine::Ref<KestruneRoot> root = kestruneRoot();
        if (Engine::Ref<TComponent> found = root->template GetComponentInChildren<TComponent>(false)) return found;
        return CreateSceneObjectWithComponent<TComponent>(Engine::TypeOf<TComponent>().Name(), root->transform());
    }

    /// A new scene object under "Game Objects" of the active scene.
    static Engine::Ref<Engine::SceneObject> CreateSceneObject(const std::string& name);
    /// A new scene object under `parent`.
    static Engine::Ref<Engine::SceneObject> CreateSceneObject(const std::string& name, const Engine::Ref<Engine::Transform>& parent);
    /// A new root object of the active scene at that world pose.
    static Engine::Ref<Engine::SceneObject> CreateSceneObject(const std::string& name, const Engine::Vector3& position,
                                                              const Engine::Quaternion& rotation);
    /// A new scene object at that world pose, then under `parent` keeping it.
    static Engine::Ref<Engine::SceneObject> CreateSceneObject(const std::string& name, const Engine::Vector3& position,
                                                              const Engine::Quaternion& rotation,
                                                              const Engine::Ref<Engine::Transform>& parent);

    /// A new scene object under "Game Objects" with a TComponent added after parenting.
    template <typename TComponent>
    static Engine::Ref<TComponent> CreateSceneObjectWithComponent(const std::string& name) {
        const Engine::Ref<Engine::SceneObject> sceneObject = CreateSceneObject(name);
        return sceneObject->template AddComponent<TComponent>();
    }
    /// A new scene object with a TComponent, then under `parent`.
    template <typename TComponent>
    static Engine::Ref<TComponent> CreateSceneObjectWithComponent(const std::string& name, const Engine::Ref<Engine::Transform>& parent) {
        const Engine::Ref<Engine::SceneObject> sceneObject = Engine::SceneObject::Create(name);
        const Engine::Ref<TComponent> component = sceneObject->template AddComponent<TComponent>();
        sceneObject->transform()->SetParent(parent, false);
        return component;
    }
    /// A new root object with a TComponent, then at that world pose.
    template <typename TComponent>
    static Engine::Ref<TComponent> CreateSceneObjectWithComponent(const std::string& name, const Engine::Vector3& position,
                                                                  const Engine::Quaternion& rotation) {
        const Engine::Ref<Engine::SceneObject> sceneObject = Engine::SceneObject::Create(name);
        const Engine::Ref<TComponent> component = sceneObject->template AddComponent<TComponent>();
        sceneObject->transform()->SetPositionAndRotation(position, rotation);
        return component;
    }
    /// A new scene object with a TComponent, then at that world pose, then under `parent` keeping it.
    template <typename TComponent>
    static Engine::Ref<TComponent> CreateSceneObjectWithComponent(const std::string& name, const Engine::Vector3& position,
                                                                  const Engine::Quaternion& rotation,
                                                                  const Engine::Ref<Engine::Transform>& parent) {
        const Engine::Ref<Engine::SceneObject> sceneObject = Engine::SceneObject::Create(name);
        const Engine::Ref<TComponent> component = sceneObject->template AddComponent<TComponent>();
        sceneObject->transform()->SetPositionAndRotation(position, rotation);
        sceneObject->transform()->SetParent(parent, true);
        return component;
    }

    /// Destroys the scene object at the end of the frame; nothing for null or a destroyed one.
    static void Destroy(const Engine::Ref<Engine::SceneObject>& sceneObject);
    /// Destroys the component at the end of the frame; nothing for null or a destroyed one.
    static void Destroy(const Engine::Ref<Engine::Component>& component);
    /// Destroys the material at the end of the frame; nothing for null or a destroyed one.
    static void Destroy(const Engine::Ref<Engine::Material>& material);

private:
    static constexpr const char* kGameObjectsName = "Game Objects";

    /// The first root object of the scene, in its order, named exactly `name`.
    static bool TryGetRootSceneObject(const Engine::Scene& scene, const std::string& name, Engine::Ref<Engine::SceneObject>& sceneObject);
    /// That root object, or a new one of that name at the root of the active scene.
    static Engine::Ref<Engine::SceneObject> AcquireRootSceneObject(const Engine::Scene& scene, const std::string& name);
    /// The transform of AcquireRootSceneObject(active scene, name).
    static Engine::Ref<Engine::Transform> AcquireRootTransformInCurrentScene(const std::string& name);
};

} // namespace Kestrune::Hierarchy
