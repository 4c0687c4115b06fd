/*
 * Finds the sorting group that governs a transform, walking up from the transform itself and
 * passing over disabled or inactive groups.
 */
#include "engine/ui/canvas/SortingGroup.h"

#include "engine/object/Transform.h"

namespace Engine::UI {

Ref<SortingGroup> SortingGroup::Enclosing(const Transform& at) {
    for (const Transform* t = &at; t != nullptr; t = t->parent().TryGet())
        for (const Ref<SortingGroup>& group : t->GetComponents<SortingGroup>())
            if (group->isActiveAndEnabled()) return group;
    return Ref<SortingGroup>();
}

} // namespace Engine::UI
