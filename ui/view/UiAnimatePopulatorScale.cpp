/*
 * Multiplies a recorded scale by the curve's value, so each frame starts from the recorded scale
 * and the factors do not accumulate.
 */
#include "ui/view/UiAnimatePopulatorScale.h"

#include <algorithm>

#include "engine/lang/Registry.h"
#include "engine/object/Transform.h"

namespace Kestrune::Ui {

void UiAnimatePopulatorScale::Initialise() {
    UiAnimatePopulatorCurve::Initialise();
    initialScale = transform()->localScale();
}

void UiAnimatePopulatorScale::RefreshAnimate() {
    const float value = CurrentCurveValue();
    // A NaN would poison the transform; it counts as collapsed.
    const float factor = value > 0.0f ? std::min(value, 1.0f) : 0.0f;
    // Example: an initial scale of 2 and a curve value of 0.25 give 0.5; a curve value of 1.2 is
    // cut to 1 and gives 2.
    transform()->SetLocalScale(initialScale * factor);
}

void UiAnimatePopulatorScale::Reflect(Engine::TypeBuilder<UiAnimatePopulatorScale>& builder) { static_cast<void>(builder); }

} // namespace Kestrune::Ui
