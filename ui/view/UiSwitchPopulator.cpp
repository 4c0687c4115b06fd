#include "ui/view/UiSwitchPopulator.h"

#include <algorithm>

#include "engine/lang/Registry.h"
#include "engine/ui/controls/Button.h"
#include "framework/core/helper/TimeHelper.h"
#include "ui/data/UiManager.h"

namespace Kestrune::Ui {

void UiSwitchPopulator::Initialise() {
    UiInteractablePopulator::Initialise();
    stateValue = std::make_unique<BooleanValue>(switchData, &UiDataStorageNodeSwitch::state, switchData ? switchData->DefaultState() : false);
    if (slider) sliderPosition = slider->anchoredPosition();
    if (fillFitter) fillAspectRatio = fillFitter->aspectRatio();
}

void UiSwitchPopulator::Refresh() {
    UiInteractablePopulator::Refresh();
    if (!stateValue) return;
    const Engine::Ref<UiManager> manager = switchData ? switchData->Manager() : Engine::Ref<UiManager>();
    const float dt = manager ? manager->DeltaTime() : Helper::TimeHelper::CappedUnscaledDeltaTime();
    const bool on = stateValue->Value();
    // A duration of 0 (or less) would divide by zero: the knob then jumps to the end.
    if (slideDuration > 0.0f)
        sliderAlpha = std::clamp(sliderAlpha + (on ? dt : -dt) / slideDuration, 0.0f, 1.0f);
    else
        sliderAlpha = on ? 1.0f : 0.0f;
    if (slider) {
        const Engine::Vector2 size = slider->sizeDelta();
        slider->SetAnchoredPosition(Engine::Vector2(sliderPosition.x + size.x * sliderOffset.x * sliderAlpha,
                                                    sliderPosition.y + size.y * sliderOffset.y * sliderAlpha));
    }
    if (fillFitter) {
        // The fitter takes positive ratios only; an authored ratio of 0 keeps the last one shown.
        const float ratio = fillAspectRatio + (fillRatio - fillAspectRatio) * sliderAlpha;
        if (ratio > 0.0f && fillFitter->aspectRatio() != ratio) fillFitter->SetAspectRatio(ratio);
    }
}

void UiSwitchPopulator::Feedback() {
    if (!pointerData) return;
    // Taken before the node runs, so a failing subscriber cannot make the click repeat every frame.
    const Engine::UI::PointerEventData data = *pointerData;
    pointerData.reset();
    if (switchData && button && button->IsInteractable()) switchData->OnPressed(&data);
}

void UiSwitchPopulator::Reflect(Engine::TypeBuilder<UiSwitchPopulator>& builder) {
    builder.Field("switchData", &UiSwitchPopulator::switchData);
    builder.Field("slider", &UiSwitchPopulator::slider);
    builder.Field("fillFitter", &UiSwitchPopulator::fillFitter);
    builder.Field("sliderOffset", &UiSwitchPopulator::sliderOffset);
    builder.Field("fillRatio", &UiSwitchPopulator::fillRatio);
    builder.Field("slideDuration", &UiSwitchPopulator::slideDuration);
}

} // namespace Kestrune::Ui
