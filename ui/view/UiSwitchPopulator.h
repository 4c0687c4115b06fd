#pragma once
// An animated on/off switch over a switch node: a press (a click while the button is interactable)
// flips the node's state after the frame, and every refresh slides the knob and grows the fill
// toward the state by UI time, a full slide taking slideDuration seconds (0 or less: at once).
// The knob's off position and the fill's off ratio are the authored ones, captured at initialise;
// sliderAlpha starts at 0, so a switch that opens on slides to on during its first refreshes.

#include <memory>

#include "engine/lang/Reflected.h"
#include "engine/math/Vector2.h"
#include "engine/object/Ref.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/layout/AspectRatioFitter.h"
#include "ui/data/UiDataStorageNodeSwitch.h"
#include "ui/view/UiInteractablePopulator.h"

namespace Kestrune::Ui {

/// The switch populator (see the top of this header).
class UiSwitchPopulator : public UiInteractablePopulator {
    ENGINE_COMPONENT(UiSwitchPopulator, UiInteractablePopulator)

public:
    Engine::Ref<UiDataStorageNode> Node() const override { return switchData; }
    void Register(const Engine::Ref<UiDataStorageNode>& node) override { switchData = node.As<UiDataStorageNodeSwitch>(); }
    Engine::Ref<UiDataStorageNodeInteractable> InteractableData() const override { return switchData; }
    /// The interactable initialise, the state value and the authored knob position and fill ratio.
    void Initialise() override;
    /// The interactable refresh, then one step of the slide.
    void Refresh() override;
    /// A click recorded while the button is interactable presses the node.
    void Feedback() override;

    float SliderAlpha() const { return sliderAlpha; }

    Engine::Ref<UiDataStorageNodeSwitch> switchData;
    Engine::Ref<Engine::UI::RectTransform> slider;
    Engine::Ref<Engine::UI::AspectRatioFitter> fillFitter;
    Engine::Vector2 sliderOffset;
    float fillRatio = 1.0f;
    float slideDuration = 0.25f;

protected:
    const char* NodeFieldName() const override { return "switchData"; }

private:
    static void Reflect(Engine::TypeBuilder<UiSwitchPopulator>& builder);

    Engine::Vector2 sliderPosition;
    float fillAspectRatio = 1.0f;
    float sliderAlpha = 0.0f;
};

} // namespace Kestrune::Ui
