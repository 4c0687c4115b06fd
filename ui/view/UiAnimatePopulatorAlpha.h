#pragma once
// Fades a canvas renderer, a canvas group or both to the curve's value at the animate node's time.

#include "engine/lang/Reflected.h"
#include "engine/object/Ref.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/CanvasRenderer.h"
#include "ui/view/UiAnimatePopulator.h"

namespace Kestrune::Ui {

/// The curve's value as alpha (see the top of this header).
class UiAnimatePopulatorAlpha : public UiAnimatePopulatorCurve {
    ENGINE_COMPONENT(UiAnimatePopulatorAlpha, UiAnimatePopulatorCurve)

public:
    Engine::Ref<Engine::UI::CanvasRenderer> canvasRenderer;
    Engine::Ref<Engine::UI::CanvasGroup> canvasGroup;

    /// Needs the renderer or the group (or both), then the curve's set-up.
    bool Setup() override;
    void RefreshAnimate() override;

private:
    static void Reflect(Engine::TypeBuilder<UiAnimatePopulatorAlpha>& builder);
};

} // namespace Kestrune::Ui
