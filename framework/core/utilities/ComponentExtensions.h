#pragma once

#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace Engine {
class Type;
} // namespace Engine

namespace Kestrune {

/// Component queries relative to a component's own scene object.
class ComponentExtensions {
public:
    ComponentExtensions() = delete;

    /// Whether the component's scene object has a component of the type.
    static bool HasComponent(const Engine::Component& component, const Engine::Type& type);
    /// Whether the component's scene object has a TComponent.
    template <typename TComponent>
    static bool HasComponent(const Engine::Component& component) {
        return static_cast<bool>(component.GetComponent<TComponent>());
    }

    /// With `includeSelf`, the engine's upward search from the component's own object; without it,
    /// the first component of the type on the nearest parent that has one. Empty when none has.
    static Engine::Ref<Engine::Component> GetComponentInParent(const Engine::Component& component, const Engine::Type& type,
                                                               bool includeSelf);
    /// The same for a TComponent.
    template <typename TComponent>
    static Engine::Ref<TComponent> GetComponentInParent(const Engine::Component& component, bool includeSelf) {
        if (includeSelf) return component.GetComponentInParent<TComponent>();
        for (Engine::Ref<Engine::Transform> parent = component.transform()->parent(); parent; parent = parent->parent())
            if (Engine::Ref<TComponent> found = parent->GetComponent<TComponent>()) return found;
        return {};
    }
};

} // namespace Kestrune
