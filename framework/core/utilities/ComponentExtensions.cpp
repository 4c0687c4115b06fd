/*
 * Looks up components by runtime type, on the component's own object or up its chain of parents,
 * and gives an empty reference when no parent matches.
 */
#include "framework/core/utilities/ComponentExtensions.h"

#include "engine/object/Transform.h"

namespace Kestrune {

bool ComponentExtensions::HasComponent(const Engine::Component& component, const Engine::Type& type) {
    return static_cast<bool>(component.GetComponent(type));
}

Engine::Ref<Engine::Component> ComponentExtensions::GetComponentInParent(const Engine::Component& component, const Engine::Type& type,
                                                                         bool includeSelf) {
    if (includeSelf) return component.GetComponentInParent(type);
    // Starting at the parent leaves out the component's own object; the nearest match wins, and
    // the walk ends above the root.
    for (Engine::Ref<Engine::Transform> parent = component.transform()->parent(); parent; parent = parent->parent())
        if (Engine::Ref<Engine::Component> found = parent->GetComponent(type)) return found;
    return {};
}

} // namespace Kestrune
