#include "engine/object/Object.h"

#include "engine/lang/Exception.h"
#include "engine/lang/Registry.h"
#include "engine/object/Component.h"
#include "engine/object/DataObject.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/scene/SceneData.h"
#include "engine/scene/SceneRegistry.h"

namespace Engine {

namespace {

std::int32_t nextInstanceId = 1;
std::vector<Detail::ObjectIdentity> deferredDestructions;

std::string ShortCppName(const std::type_info& type) {
    std::string name = CppTypeName(type);
    if (name.find('<') == std::string::npos) {
        const std::size_t colon = name.rfind("::");
        if (colon != std::string::npos) name.erase(0, colon + 2);
    }
    return name;
}

void RefuseTransformAlone(const Object& object) {
    if (dynamic_cast<const Transform*>(&object) != nullptr)
        throw InvalidOperationException("A Transform cannot be destroyed alone; destroy its scene object instead.");
}

} // namespace

Object::Object() : instanceId_(nextInstanceId++) {}

Object::~Object() = default;

std::string Object::ToString() const {
    const Type* type = FindTypeOf(typeid(*this));
    return name() + " (" + (type ? type->FullName() : CppTypeName(typeid(*this))) + ")";
}

void Object::Destroy(Object* object) {
    if (object == nullptr || object->IsDestroyed() || object->destroyQueued_ || object->destroying_) return;
    RefuseTransformAlone(*object);
    object->destroyQueued_ = true;
    deferredDestructions.push_back(object->identity_);
}

void Object::DestroyImmediate(Object* object) {
    if (object == nullptr || object->IsDestroyed() || object->destroying_) return;
    RefuseTransformAlone(*object);
    object->DestroyNow();
}

void Object::DontDestroyOnLoad(Object* object) {
    if (object == nullptr || object->IsDestroyed()) return;
    SceneObject* sceneObject = dynamic_cast<SceneObject*>(object);
    if (sceneObject == nullptr)
        if (auto* component = dynamic_cast<Component*>(object)) sceneObject = component->sceneObject_;
    if (sceneObject == nullptr) return;
    if (sceneObject->Parent() != nullptr)
        throw ArgumentException("DontDestroyOnLoad only works for root scene objects.", "object");
    SceneRegistry::KeepAcrossLoads(*sceneObject);
}

std::vector<Object*> Object::CollectLiveObjects(bool includeInactive) {
    std::vector<Object*> found;
    std::vector<SceneObject*> hierarchy;
    for (Detail::SceneData* scene : Detail::WorldScenes()) {
        for (SceneObject* root : scene->roots) {
            hierarchy.clear();
            root->CollectHierarchy(hierarchy);
            for (SceneObject* sceneObject : hierarchy) {
                if (!includeInactive && !sceneObject->activeInHierarchy_) continue;
                found.push_back(sceneObject);
                for (Component* component : sceneObject->components_) found.push_back(component);
            }
        }
    }
    DataObject::CollectLive(found);
    return found;
}

std::vector<Ref<Object>> Object::FindObjectsOfType(const Type& type, bool includeInactive) {
    std::vector<Ref<Object>> found;
    for (Object* object : CollectLiveObjects(includeInactive)) {
        const Type* own = FindTypeOf(typeid(*object));
        if (own != nullptr && type.IsAssignableFrom(*own)) found.emplace_back(object);
    }
    return found;
}

namespace Detail {

void ThrowNullReference(ObjectIdentity identity, const std::type_info& declared) {
    if (identity.generation == 0) throw NullReferenceException();
    std::string name = ObjectTable::DeadTypeName(identity);
    if (name.empty()) {
        const Type* type = FindTypeOf(declared);
        name = type ? type->Name() : ShortCppName(declared);
    }
    throw NullReferenceException("The object of type '" + name + "' has been destroyed but you are still trying to access it.");
}

void RunDeferredDestructions() {
    while (!deferredDestructions.empty()) {
        const std::vector<ObjectIdentity> batch = std::exchange(deferredDestructions, {});
        for (const ObjectIdentity& identity : batch) {
            Object* object = ObjectTable::Find(identity);
            if (object != nullptr && !object->destroying_) object->DestroyNow();
        }
    }
}

void DropDeferredDestructions() { deferredDestructions.clear(); }

} // namespace Detail
} // namespace Engine
