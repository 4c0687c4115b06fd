/*
 * Builds a live object from a template when the component is created and hangs it under the
 * component's own object. CreationStep starts InstantiateVirtualChild, which clears the old
 * children, makes and names the instance, and hands it to SetObjectAsChild for parenting and
 * scaling. The shared state is instantiatedObject_: SetObjectAsChild fills it, CreationStep tests
 * it to avoid a second build, and DestroyInstantiatedObject clears it.
 */
#include "framework/services/virtualarchetype/VirtualArchetypeChild.h"

#include <vector>

#include "engine/lang/Registry.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/object/Transform.h"
#include "engine/resources/Resources.h"
#include "framework/core/hierarchy/HierarchyHelper.h"
#include "framework/core/hierarchy/SceneNestedObject.h"

namespace Kestrune::VirtualArchetypeManagement {

VirtualArchetypeChild::VirtualArchetypeChild() = default;
VirtualArchetypeChild::~VirtualArchetypeChild() = default;

void VirtualArchetypeChild::Reflect(Engine::TypeBuilder<VirtualArchetypeChild>& builder) {
    builder.Field("childArchetype", &VirtualArchetypeChild::childArchetype).Private().Stored();
}

void VirtualArchetypeChild::CreationStep() {
    EngineBehaviour::CreationStep();
    if (!HasInstantiatedObject()) InstantiateVirtualChild();
}

void VirtualArchetypeChild::InstantiateVirtualChild() {
    const Engine::Ref<Engine::Transform> own = transform();
    std::vector<Engine::Ref<Engine::SceneObject>> children;
    // The children are gathered before the first is destroyed, so the walk by index does not
    // depend on what destroying does to the list.
    for (std::int32_t index = 0; index < own->childCount(); ++index) children.push_back(own->GetChild(index)->sceneObject());
    for (const Engine::Ref<Engine::SceneObject>& child : children) Hierarchy::HierarchyHelper::Destroy(child);
    // Cleared before the template test, so that without a template HasInstantiatedObject reports
    // false.
    instantiatedObject_ = nullptr;
    if (!childArchetype) {
        sceneObject()->SetName(std::string(virtualPrefix) + "NoChildAssigned");
        return;
    }
    const Engine::Ref<Engine::SceneObject> instance = Engine::Resources::Instantiate(childArchetype);
    instance->transform()->SetPosition(Engine::Vector3::zero());
    instance->transform()->SetRotation(Engine::Quaternion::identity());
    instance->SetName(childArchetype->name());
    // A template named "Tree" makes this object "Virtual_Tree".
    sceneObject()->SetName(std::string(virtualPrefix) + instance->name());
    SetObjectAsChild(instance);
    instance->AddComponent<Hierarchy::SceneNestedObject>();
}

void VirtualArchetypeChild::SetObjectAsChild(const Engine::Ref<Engine::SceneObject>& go) {
    const Engine::Ref<Engine::Transform> child = go->transform();
    child->SetParent(transform(), false);
    child->SetLocalPosition(Engine::Vector3::zero());
    child->SetLocalRotation(Engine::Quaternion::identity());
    Engine::Vector3 scale = Engine::Vector3::one();
    // The product takes in this object, then each parent up to the root. With scale 2 here and 3
    // on the root it is 6, so a child with local scale 0.5 ends at 3.
    for (Engine::Ref<Engine::Transform> step = transform(); step; step = step->parent()) scale = Engine::Vector3::Scale(scale, step->localScale());
    child->SetLocalScale(Engine::Vector3::Scale(child->localScale(), scale));
    instantiatedObject_ = go;
}

void VirtualArchetypeChild::DestroyInstantiatedObject() {
    if (!instantiatedObject_) return;
    Engine::Object::DestroyImmediate(instantiatedObject_);
    // Without this the next call would try to destroy the same object again.
    instantiatedObject_ = nullptr;
}

} // namespace Kestrune::VirtualArchetypeManagement
