#pragma once
// Sorts a subtree's renderers as one unit: a sorting layer (by name and id) and an order within it.
// Headless: the values are kept for the code that reads them; nothing is drawn.

#include <cstdint>
#include <string>

#include "engine/object/Behaviour.h"

namespace Engine::UI {

/// A sorting layer and order for a subtree.
class SortingGroup : public Behaviour {
    ENGINE_COMPONENT(SortingGroup, Behaviour)
    static void Reflect(::Engine::TypeBuilder<SortingGroup>& builder);

public:
    SortingGroup() = default;

    std::string sortingLayerName = "Default";
    std::int32_t sortingLayerID = 0;
    std::int32_t sortingOrder = 0;

    /// The nearest enabled sorting group at or above a transform (empty without one).
    static Ref<SortingGroup> Enclosing(const Transform& at);
};

} // namespace Engine::UI
