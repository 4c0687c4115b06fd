/*
 * Drives the object's own RectTransform from a bound inset value. Setup takes the rect's present
 * inset as the default, and Refresh rewrites anchors, pivot and offsets from the value; it reads
 * `inset` directly, so it may run only after a successful Setup.
 */
#include "ui/view/UiTransformInsetPopulator.h"

#include "engine/lang/Registry.h"
#include "engine/ui/core/RectTransform.h"

namespace Kestrune::Ui {

bool UiTransformInsetPopulator::Setup() {
    if (!transformInsetData) return MissingReference("transformInsetData");
    const Engine::Ref<Engine::UI::RectTransform> rect = GetComponent<Engine::UI::RectTransform>();
    if (!rect) return MissingReference("RectTransform");
    inset = std::make_unique<TransformInsetValue>(transformInsetData, &UiDataStorageNodeTransformInset::inset, std::make_shared<RectTransformInset>(*rect));
    return true;
}

void UiTransformInsetPopulator::Refresh() {
    const Engine::Ref<Engine::UI::RectTransform> rect = GetComponent<Engine::UI::RectTransform>();
    const std::shared_ptr<RectTransformInset>& value = inset->Value();
    if (!rect || !value) return;
    // Anchors are set before the offsets because the offsets are measured from them: with a
    // minimum of (10, 20), the lower-left corner lies 10 right of and 20 above the parent's.
    rect->SetAnchorMin(Engine::Vector2(0.0f, 0.0f));
    rect->SetAnchorMax(Engine::Vector2(1.0f, 1.0f));
    rect->SetPivot(Engine::Vector2(0.5f, 0.5f));
    rect->SetOffsetMin(value->OffsetMinimum());
    rect->SetOffsetMax(value->OffsetMaximum());
}

void UiTransformInsetPopulator::Reflect(Engine::TypeBuilder<UiTransformInsetPopulator>& builder) {
    builder.Field("transformInsetData", &UiTransformInsetPopulator::transformInsetData);
}

} // namespace Kestrune::Ui
