/*
 * The work is done in Setup, which finds the RectTransform through its own component lookup and
 * registers it with the node; Refresh has nothing to do.
 */
#include "ui/view/UiRectTransformPopulator.h"

#include "engine/lang/Registry.h"
#include "engine/ui/core/RectTransform.h"

namespace Kestrune::Ui {

bool UiRectTransformPopulator::Setup() {
    if (!rectTransformData) return MissingReference("rectTransformData");
    // Every check comes before the registration, so a failed Setup adds nothing to the node.
    if (id.empty()) return MissingReference("id");
    const Engine::Ref<Engine::UI::RectTransform> rect = GetComponent<Engine::UI::RectTransform>();
    if (!rect) return MissingReference("RectTransform");
    rectTransformData->RegisterInstance(rect, id);
    return true;
}

void UiRectTransformPopulator::Reflect(Engine::TypeBuilder<UiRectTransformPopulator>& builder) {
    builder.Field("rectTransformData", &UiRectTransformPopulator::rectTransformData);
    builder.Field("id", &UiRectTransformPopulator::id);
}

} // namespace Kestrune::Ui
