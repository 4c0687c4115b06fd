/*
 * Turns the curve's current value into alpha on whichever of its two targets exist; timing and
 * set-up order come from the curve base class.
 */
#include "ui/view/UiAnimatePopulatorAlpha.h"

#include "engine/lang/Registry.h"

namespace Kestrune::Ui {

bool UiAnimatePopulatorAlpha::Setup() {
    if (!canvasRenderer && !canvasGroup) return MissingReference("canvasRenderer or canvasGroup");
    return UiAnimatePopulatorCurve::Setup();
}

void UiAnimatePopulatorAlpha::RefreshAnimate() {
    // Evaluated once, so both targets get the same alpha. The value is passed on without clamping
    // here.
    const float alpha = CurrentCurveValue();
    if (Engine::UI::CanvasRenderer* renderer = canvasRenderer.TryGet()) renderer->SetAlpha(alpha);
    if (Engine::UI::CanvasGroup* group = canvasGroup.TryGet()) group->SetAlpha(alpha);
}

void UiAnimatePopulatorAlpha::Reflect(Engine::TypeBuilder<UiAnimatePopulatorAlpha>& builder) {
    builder.Field("canvasRenderer", &UiAnimatePopulatorAlpha::canvasRenderer);
    builder.Field("canvasGroup", &UiAnimatePopulatorAlpha::canvasGroup);
}

} // namespace Kestrune::Ui
