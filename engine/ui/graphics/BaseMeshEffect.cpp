/*
 * Has the graphic beside a mesh modifier rebuild its vertices whenever the modifier is switched on
 * or off.
 */
#include "engine/ui/graphics/BaseMeshEffect.h"

#include "engine/ui/graphics/Graphic.h"

namespace Engine::UI {

Ref<Graphic> BaseMeshEffect::graphic() const { return GetComponent<Graphic>(); }

void BaseMeshEffect::Refresh() const {
    if (const Ref<Graphic> target = graphic()) target->SetVerticesDirty();
}

void BaseMeshEffect::EnableStep() {
    UIBehaviour::EnableStep();
    Refresh();
}

void BaseMeshEffect::DisableStep() {
    // Only marks; the later rebuild skips the modifier, disabled by then.
    Refresh();
    UIBehaviour::DisableStep();
}

} // namespace Engine::UI
