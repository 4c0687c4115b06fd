/*
 * Supplies the camera-based half of a transform view: it converts between world and screen space,
 * and leaves the rest of set-up to the base class.
 */
#include "ui/view/Ui3dTransformPopulator.h"

#include "engine/lang/Registry.h"
#include "engine/object/Transform.h"

namespace Kestrune::Ui {

bool Ui3dTransformPopulator::Setup() {
    if (!ui3dCamera) return MissingReference("ui3dCamera");
    return UiBaseTransformPopulator::Setup();
}

// Yields a default vector when the transform or the camera is gone, which a caller cannot tell
// from a real position of that value.
Engine::Vector3 Ui3dTransformPopulator::CurrentScreenPosition() const {
    const Engine::Ref<Engine::Transform> own = transform();
    if (!own || !ui3dCamera) return {};
    return ui3dCamera->WorldToScreenPoint(own->position());
}

void Ui3dTransformPopulator::SetCurrentScreenPosition(const Engine::Vector3& value) {
    const Engine::Ref<Engine::Transform> own = transform();
    // Without a transform or camera the write is dropped silently.
    if (own && ui3dCamera) own->SetPosition(ui3dCamera->ScreenToWorldPoint(value));
}

void Ui3dTransformPopulator::Reflect(Engine::TypeBuilder<Ui3dTransformPopulator>& builder) { builder.Field("ui3dCamera", &Ui3dTransformPopulator::ui3dCamera); }

} // namespace Kestrune::Ui
