#pragma once
// The shared base of the views that spawn an object template chosen by an object-template node
// (registered as the generic "UiArchetypePopulator`1"): every frame it spawns, re-spawns and
// re-parents the one instance as the node's template and parent change.
//   - another template: the old instance is destroyed (Destroy) and, when the new template is
//     present, the parent is resolved and the new instance made (Spawn, then Attach); a non-empty
//     `id` is then reported to the node (OnArchetypeChanged), also when the template became none;
//   - another parent (root or child name): the existing instance is placed again (Attach).
// Attach gives the instance the template's local position, rotation and scale and puts it under
// the parent keeping them; with `firstSibling` it becomes the parent's first child. The view does
// not destroy its instance when it is destroyed itself: the instance goes with its parent.

#include <memory>
#include <string>
#include <type_traits>

#include "engine/lang/Reflected.h"
#include "engine/lang/Registry.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/object/Object.h"
#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneObjectTemplate.h"
#include "engine/ui/core/RectTransform.h"
#include "ui/data/UiDataStorageNodeArchetype.h"
#include "ui/view/UiPopulator.h"

namespace Kestrune::Ui {

/// Spawns the object template of an object-template node (see the top of this header).
template <typename TData>
class UiArchetypePopulatorBase : public UiPopulator {
    static_assert(std::is_base_of_v<UiDataStorageNodeArchetype, TData>, "UiArchetypePopulatorBase needs an object-template node");
    ENGINE_COMPONENT(UiArchetypePopulatorBase, UiPopulator)

public:
    /// The template the current instance was made from, or none.
    Engine::Ref<Engine::SceneObjectTemplate> archetypeReference;
    /// The parent description the instance was placed under.
    UiDataStorageNode::RectTransformChild parentReference;
    /// The parent resolved from parentReference.
    Engine::Ref<Engine::UI::RectTransform> parentTransform;
    /// Reported to the node when the template changes (authored).
    std::string id;
    /// The instance becomes its parent's first child (authored).
    bool firstSibling = false;
    /// The spawned instance, or none.
    Engine::Ref<Engine::SceneObject> archetypeInstance;
    Engine::Ref<TData> archetypeData;

    Engine::Ref<UiDataStorageNode> Node() const override { return archetypeData; }
    void Register(const Engine::Ref<UiDataStorageNode>& node) override { archetypeData = node.As<TData>(); }
    /// Needs the node; then Initialise.
    bool Setup() override {
        if (!archetypeData) return MissingReference("archetypeData");
        Initialise();
        return true;
    }
    void Refresh() override {
        if (!archetype || !parent) return;
        const Engine::Ref<Engine::SceneObjectTemplate> chosen = archetype->Value();
        if (chosen.TryGet() != archetypeReference.TryGet()) {
            archetypeReference = chosen;
            if (archetypeInstance) Destroy();
            if (archetypeReference) {
                parentReference = parent->Value();
                parentTransform = parentReference.RectTransform();
                Spawn();
            }
            if (!id.empty())
                if (TData* node = archetypeData.TryGet()) node->OnArchetypeChanged(id);
        }
        if (!SameElement(parent->Value(), parentReference)) {
            parentReference = parent->Value();
            if (archetypeInstance) {
                parentTransform = parentReference.RectTransform();
                Attach();
            }
        }
    }
    /// Subscriptions of observer mode (no member uses it).
    void RegisterObservers() override {
        if (archetype) RegisterForObservation(*archetype);
        if (parent) RegisterForObservation(*parent);
    }
    void UnregisterObservers() override {
        if (archetype) UnregisterForObservation(*archetype);
        if (parent) UnregisterForObservation(*parent);
    }

    // The member's operations, in slot order.
    /// Builds the element values: the node's template (default the current instance's, none) and
    /// parent (default this object's rect transform, no child name).
    virtual void Initialise() {
        const Engine::Ref<UiDataStorageNodeArchetype> node(archetypeData.TryGet());
        archetype = std::make_unique<ArchetypeValue>(node, &UiDataStorageNodeArchetype::archetype, Engine::Ref<Engine::SceneObjectTemplate>());
        parent = std::make_unique<RectTransformChildValue>(node, &UiDataStorageNodeArchetype::parent, transform().As<Engine::UI::RectTransform>());
    }
    /// Destroys the instance and forgets it.
    virtual void Destroy() {
        if (archetypeInstance) Engine::Object::Destroy(archetypeInstance);
        archetypeInstance = nullptr;
    }
    /// Makes the instance (no parent yet) and places it.
    virtual void Spawn() {
        archetypeInstance = Engine::Resources::Instantiate(archetypeReference);
        if (const Engine::Transform* made = archetypeInstance ? archetypeInstance->transform().TryGet() : nullptr) {
            templatePosition = made->localPosition();
            templateRotation = made->localRotation();
            templateScale = made->localScale();
        }
        Attach();
    }
    /// The template's local pose under the parent (see the top of this header).
    virtual void Attach() {
        Engine::SceneObject* instance = archetypeInstance.TryGet();
        if (instance == nullptr) return;
        Engine::Transform& placed = *instance->transform();
        placed.SetLocalPosition(templatePosition);
        placed.SetLocalRotation(templateRotation);
        placed.SetLocalScale(templateScale);
        placed.SetParent(parentTransform, false);
        if (firstSibling) placed.SetAsFirstSibling();
    }

protected:
    UiArchetypePopulatorBase() = default;

    std::unique_ptr<ArchetypeValue> archetype;
    std::unique_ptr<RectTransformChildValue> parent;

private:
    static void Reflect(Engine::TypeBuilder<UiArchetypePopulatorBase>& builder) {
        builder.Field("id", &UiArchetypePopulatorBase::id);
        builder.Field("firstSibling", &UiArchetypePopulatorBase::firstSibling);
        builder.Field("archetypeData", &UiArchetypePopulatorBase::archetypeData);
    }

    Engine::Vector3 templatePosition;
    Engine::Quaternion templateRotation = Engine::Quaternion::identity();
    Engine::Vector3 templateScale = Engine::Vector3(1.0f, 1.0f, 1.0f);
};

} // namespace Kestrune::Ui
