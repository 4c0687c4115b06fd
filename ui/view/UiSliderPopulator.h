#pragma once
// An engine slider over a slider node (per-frame mode): each refresh puts the node's range and then
// its value on the slider (the slider's authored range and value while unassigned), so a range
// changed by code takes effect at the next refresh. The slider clamps the value; its change event,
// from the player or from a clamp, is reported to the node (OnSliderChanged).

#include <memory>

#include "engine/lang/Reflected.h"
#include "engine/object/Ref.h"
#include "engine/ui/controls/Slider.h"
#include "ui/data/UiDataStorageNodeSlider.h"
#include "ui/view/UiPopulator.h"

namespace Kestrune::Ui {

/// The slider populator (see the top of this header).
class UiSliderPopulator : public UiPopulator {
    ENGINE_COMPONENT(UiSliderPopulator, UiPopulator)

public:
    Engine::Ref<UiDataStorageNode> Node() const override { return sliderData; }
    void Register(const Engine::Ref<UiDataStorageNode>& node) override { sliderData = node.As<UiDataStorageNodeSlider>(); }
    bool Setup() override;
    void Refresh() override;
    void Shutdown() override;
    /// The slider's change event.
    void OnChanged(float value);

    Engine::Ref<Engine::UI::Slider> SliderComponent() const { return slider; }

    Engine::Ref<UiDataStorageNodeSlider> sliderData;
    Engine::Ref<Engine::UI::Slider> slider;

private:
    static void Reflect(Engine::TypeBuilder<UiSliderPopulator>& builder);

    void ApplyRange();

    std::unique_ptr<FloatValue> maximumValue;
    std::unique_ptr<FloatValue> minimumValue;
    std::unique_ptr<FloatValue> sliderValue;
    Engine::Ref<Engine::UI::Slider> subscribed;
};

} // namespace Kestrune::Ui
