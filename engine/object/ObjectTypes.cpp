#include "engine/object/ObjectTypes.h"

#include "engine/lang/Registry.h"
#include "engine/object/Behaviour.h"
#include "engine/object/DataObject.h"
#include "engine/object/PersistentEvent.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/runtime/AsyncOperation.h"
#include "engine/scene/LoadSceneMode.h"
#include "engine/scene/Scene.h"

namespace Engine {

void Object::Reflect(TypeBuilder<Object>& builder) { builder.Property("name", &Object::name, &Object::SetName); }

void SceneObject::Reflect(TypeBuilder<SceneObject>& builder) {
    builder.Property("activeSelf", &SceneObject::activeSelf, &SceneObject::SetActive).Stored();
    builder.Property("layer", &SceneObject::layer, &SceneObject::SetLayer).Stored();
    builder.Property("tag", &SceneObject::tag, &SceneObject::SetTag).Stored();
    // Reachable by name: scene files bind buttons to it through persistent calls.
    builder.Method("SetActive", &SceneObject::SetActive);
}

void Transform::Reflect(TypeBuilder<Transform>& builder) {
    // Made only with its scene object, never by reflection.
    builder.NoDefaultConstructor();
    builder.Property("localPosition", &Transform::localPosition, &Transform::SetLocalPosition).Stored();
    builder.Property("localRotation", &Transform::localRotation, &Transform::SetLocalRotation).Stored();
    builder.Property("localScale", &Transform::localScale, &Transform::SetLocalScale).Stored();
}

void Behaviour::Reflect(TypeBuilder<Behaviour>& builder) {
    builder.Property("enabled", &Behaviour::enabled, &Behaviour::SetEnabled).Stored();
}

void AsyncOperation::Reflect(TypeBuilder<AsyncOperation>& builder) {
    builder.Property("isDone", &AsyncOperation::isDone);
    builder.Property("progress", &AsyncOperation::progress);
    builder.Property("failed", &AsyncOperation::failed);
    builder.Property("error", &AsyncOperation::error);
    builder.Property("allowSceneActivation", &AsyncOperation::allowSceneActivation, &AsyncOperation::SetAllowSceneActivation);
}

void Scene::Reflect(TypeBuilder<Scene>& builder) {
    builder.Property("name", &Scene::name);
    builder.Property("handle", &Scene::handle);
    builder.Property("isLoaded", &Scene::isLoaded);
}

void RegisterObjectTypes(Registry& registry) {
    registry.Class<Object>();
    registry.Class<SceneObject>();
    registry.Class<Component>();
    registry.Class<Transform>();
    registry.Class<Behaviour>();
    registry.Class<DataObject>();
    registry.Class<AsyncOperation>();
    registry.Enum<LoadSceneMode>(ENGINE_ENUM_NAMES(Single, Additive));
    registry.Struct<Scene>();
    registry.Enum<CallArgument>(ENGINE_ENUM_NAMES(None, Bool, Int, Float, String, Object));
    registry.Struct<PersistentCall>();
    registry.Class<PersistentEvent>();
}

} // namespace Engine
