#include "engine/object/ObjectTypes.h"

#include "engine/lang/Registry.h"
#include "engine/object/Behaviour.h"
#include "engine/object/DataObject.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/runtime/AsyncOperation.h"
#include "engine/scene/LoadSceneMode.h"
#include "engine/scene/Scene.h"

namespace Engine {

void RegisterObjectTypes(Registry& registry) {
    registry.Class<Object>("Engine.Object").Property("name", &Object::name, &Object::SetName);
    {
        auto b = registry.Class<SceneObject>("Engine.SceneObject");
        b.Property("activeSelf", &SceneObject::activeSelf, &SceneObject::SetActive).Stored();
        b.Property("layer", &SceneObject::layer, &SceneObject::SetLayer).Stored();
        b.Property("tag", &SceneObject::tag, &SceneObject::SetTag).Stored();
    }
    registry.Class<Component>("Engine.Component");
    {
        // Made only with its scene object, never by reflection.
        auto b = registry.Class<Transform>("Engine.Transform");
        b.NoDefaultConstructor();
        b.Property("localPosition", &Transform::localPosition, &Transform::SetLocalPosition).Stored();
        b.Property("localRotation", &Transform::localRotation, &Transform::SetLocalRotation).Stored();
        b.Property("localScale", &Transform::localScale, &Transform::SetLocalScale).Stored();
    }
    registry.Class<Behaviour>("Engine.Behaviour").Property("enabled", &Behaviour::enabled, &Behaviour::SetEnabled).Stored();
    registry.Class<DataObject>("Engine.DataObject");
    {
        auto b = registry.Class<AsyncOperation>("Engine.AsyncOperation");
        b.Property("isDone", &AsyncOperation::isDone);
        b.Property("progress", &AsyncOperation::progress);
        b.Property("failed", &AsyncOperation::failed);
        b.Property("error", &AsyncOperation::error);
        b.Property("allowSceneActivation", &AsyncOperation::allowSceneActivation, &AsyncOperation::SetAllowSceneActivation);
    }
    registry.Enum<LoadSceneMode>("Engine.LoadSceneMode", {{"Single", LoadSceneMode::Single}, {"Additive", LoadSceneMode::Additive}});
    {
        auto b = registry.Struct<Scene>("Engine.Scene");
        b.Property("name", &Scene::name);
        b.Property("handle", &Scene::handle);
        b.Property("isLoaded", &Scene::isLoaded);
    }
}

} // namespace Engine
