#pragma once
// The base of UI components: the notifications the UI sends to the components of an object.
// Every one does nothing here; components override what concerns them.

#include "engine/object/Behaviour.h"

namespace Engine::UI {

/// A behaviour that hears of UI changes on its object.
class UIBehaviour : public Behaviour {
    ENGINE_COMPONENT(UIBehaviour, Behaviour)

public:
    /// The object's rectangle changed size.
    virtual void OnRectTransformDimensionsChange() {}
    /// The object (or one above it) moved to another parent.
    virtual void OnTransformParentChanged() {}
    /// A canvas above this object was added, removed, enabled or disabled.
    virtual void OnCanvasHierarchyChanged() {}
    /// A canvas group on this object or above it changed.
    virtual void OnCanvasGroupChanged() {}

protected:
    UIBehaviour() = default;
};

} // namespace Engine::UI
