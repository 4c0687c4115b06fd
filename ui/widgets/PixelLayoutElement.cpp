/*
 * Works out the factors that turn authored sizes into UI units. PixelScale undoes the canvas
 * scaling, PointScale turns device points into screen pixels, and point elements multiply the two.
 * Each factor falls back to 1 by itself, so a missing canvas does not switch off the point
 * conversion.
 */
#include "ui/widgets/PixelLayoutElement.h"

#include <cmath>

#include "engine/lang/Registry.h"
#include "engine/math/Mathf.h"
#include "framework/services/device/DeviceHelper.h"

namespace Kestrune::Ui {

float PixelLayoutElement::PixelScale() const {
    const Engine::UI::Canvas* owner = canvas.TryGet();
    const float factor = owner != nullptr ? owner->scaleFactor() : 0.0f;
    const float scale = 1.0f / factor;
    // A scale factor of 2 gives 0.5, so 100 stored pixels become 50 units; a factor of 0 or NaN
    // fails the first test.
    return factor > 0.0f && std::isfinite(scale) ? scale : 1.0f;
}

void PixelLayoutElement::Reflect(Engine::TypeBuilder<PixelLayoutElement>& builder) { builder.Field("canvas", &PixelLayoutElement::canvas); }

float PointLayoutElement::PointScale() const {
    const float screenDpi = Kestrune::Helper::DeviceHelper::ScreenDpi();
    // The negated comparisons also send NaN to the fallback.
    if (!(devicePointDpi > Engine::Mathf::Epsilon) || !(screenDpi >= 1.0f)) return 1.0f;
    const float scale = screenDpi / devicePointDpi;
    return std::isfinite(scale) ? scale : 1.0f;
}

void PointLayoutElement::EnableStep() {
    // Read before the base step, so anything that step triggers already sees the new value.
    devicePointDpi = Kestrune::Helper::DeviceHelper::PointDpi();
    PixelLayoutElement::EnableStep();
}

void PointLayoutElement::Reflect(Engine::TypeBuilder<PointLayoutElement>& builder) { static_cast<void>(builder); }

void IPhoneXNotchLayoutElement::Reflect(Engine::TypeBuilder<IPhoneXNotchLayoutElement>& builder) {
    builder.Field("placement", &IPhoneXNotchLayoutElement::placement);
    builder.Field("orientation", &IPhoneXNotchLayoutElement::orientation);
}

} // namespace Kestrune::Ui
