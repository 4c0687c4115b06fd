#pragma once
// Resolving the clips' exposed references to components that implement a target interface, and the
// clips' guarded fraction.

#include "engine/animation/timeline/ExposedReference.h"
#include "engine/animation/timeline/IExposedPropertyTable.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"

namespace Kestrune::Timeline {

/// A component and its target interface, valid while the component lives.
template <typename TTarget>
class TargetRef {
public:
    TargetRef() = default;
    TargetRef(Engine::Ref<Engine::Component> component, TTarget* target) : component_(std::move(component)), target_(target) {}

    /// The component resolved for `reference` when it implements TTarget; empty otherwise.
    static TargetRef Resolve(const Engine::ExposedReference& reference, const Engine::IExposedPropertyTable& resolver) {
        return Of(reference.Resolve<Engine::Component>(resolver));
    }
    static TargetRef Of(const Engine::Ref<Engine::Component>& component) {
        if (auto* target = dynamic_cast<TTarget*>(component.TryGet())) return TargetRef(component, target);
        return {};
    }
    /// The first component on the object that implements TTarget.
    static TargetRef On(const Engine::Ref<Engine::SceneObject>& sceneObject) {
        if (sceneObject)
            for (const Engine::Ref<Engine::Component>& component : sceneObject->GetComponents<Engine::Component>())
                if (TargetRef found = Of(component)) return found;
        return {};
    }

    explicit operator bool() const { return static_cast<bool>(component_); }
    TTarget* operator->() const { return component_ ? target_ : nullptr; }
    const Engine::Ref<Engine::Component>& Component() const { return component_; }
    /// The scene object above the component's own, or empty.
    Engine::Ref<Engine::SceneObject> ParentSceneObject() const {
        if (!component_) return nullptr;
        const Engine::Ref<Engine::Transform> parent = component_->transform()->parent();
        return parent ? parent->sceneObject() : Engine::Ref<Engine::SceneObject>();
    }

private:
    Engine::Ref<Engine::Component> component_;
    TTarget* target_ = nullptr;
};

/// The scene object an exposed reference names, directly or through one of its components.
inline Engine::Ref<Engine::SceneObject> ResolveSceneObject(const Engine::ExposedReference& reference, const Engine::IExposedPropertyTable& resolver) {
    if (Engine::Ref<Engine::SceneObject> sceneObject = reference.Resolve<Engine::SceneObject>(resolver)) return sceneObject;
    if (const Engine::Ref<Engine::Component> component = reference.Resolve<Engine::Component>(resolver)) return component->sceneObject();
    return nullptr;
}

/// numerator / denominator; a zero denominator means the move is complete (1), never NaN.
inline float CompleteFraction(float numerator, float denominator) { return denominator == 0.0f ? 1.0f : numerator / denominator; }

} // namespace Kestrune::Timeline
