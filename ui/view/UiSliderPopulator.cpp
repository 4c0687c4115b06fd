/*
 * Keeps a slider and its data node in step both ways: Refresh writes the node's range and value to
 * the slider, and OnChanged passes the slider's changes to the node. Setup adds the listener and
 * Shutdown takes it off.
 */
#include "ui/view/UiSliderPopulator.h"

#include <cmath>

#include "engine/lang/Delegate.h"
#include "engine/lang/Registry.h"

namespace Kestrune::Ui {

bool UiSliderPopulator::Setup() {
    // Both references are checked before giving up, so one run reports each that is missing.
    bool ready = true;
    if (!slider) ready = MissingReference("slider");
    if (!sliderData) ready = MissingReference("sliderData");
    if (!ready) return false;
    slider->onValueChanged().AddListener(Engine::Action<float>::Bind<&UiSliderPopulator::OnChanged>(*this));
    subscribed = slider;
    // The slider's present value and bounds become the fallbacks for the node's values.
    sliderValue = std::make_unique<FloatValue>(sliderData, &UiDataStorageNodeSlider::value, slider->value());
    maximumValue = std::make_unique<FloatValue>(sliderData, &UiDataStorageNodeSlider::maximumValue, slider->maxValue());
    minimumValue = std::make_unique<FloatValue>(sliderData, &UiDataStorageNodeSlider::minimumValue, slider->minValue());
    ApplyRange();
    return true;
}

void UiSliderPopulator::ApplyRange() {
    // The slider refuses bounds that are not finite; such a node value leaves the bound as it was.
    const float minimum = minimumValue->Value();
    const float maximum = maximumValue->Value();
    if (std::isfinite(minimum) && slider->minValue() != minimum) slider->SetMinValue(minimum);
    if (std::isfinite(maximum) && slider->maxValue() != maximum) slider->SetMaxValue(maximum);
}

void UiSliderPopulator::Refresh() {
    if (!slider || !sliderValue) return;
    // The bounds go first, so the value is set against this refresh's range.
    ApplyRange();
    if (const float value = sliderValue->Value(); !std::isnan(value)) slider->SetValue(value);
}

void UiSliderPopulator::OnChanged(float value) {
    if (sliderData) sliderData->OnSliderChanged(value);
}

void UiSliderPopulator::Shutdown() {
    // The listener comes off the slider stored at Setup, even if the slider field points to
    // another one by now.
    if (Engine::UI::Slider* target = subscribed.TryGet()) target->onValueChanged().RemoveListener(Engine::Action<float>::Bind<&UiSliderPopulator::OnChanged>(*this));
    subscribed = nullptr;
}

void UiSliderPopulator::Reflect(Engine::TypeBuilder<UiSliderPopulator>& builder) {
    builder.Field("sliderData", &UiSliderPopulator::sliderData);
    builder.Field("slider", &UiSliderPopulator::slider);
}

} // namespace Kestrune::Ui
