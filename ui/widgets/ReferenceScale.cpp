#include "ui/widgets/ReferenceScale.h"

#include <cmath>
#include <limits>

#include "engine/ui/core/RectTransform.h"

namespace Kestrune::Ui {

namespace {

// Converting a float outside the range of an int is undefined: hold it within the range first.
std::int32_t ToInt(float whole) {
    if (std::isnan(whole)) return 0;
    constexpr float high = 2147483520.0f; // the largest float below 2^31
    constexpr float low = -2147483648.0f;
    if (whole >= high) return static_cast<std::int32_t>(high);
    if (whole <= low) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(whole);
}

} // namespace

float ReferenceScale(const Engine::Ref<Engine::UI::RectTransform>& reference, ReferenceScaleMode mode, float targetSize) {
    const Engine::UI::RectTransform* rect = reference.TryGet();
    if (rect == nullptr || !(targetSize > 0.0f) || !std::isfinite(targetSize)) return 1.0f;
    switch (mode) {
    case ReferenceScaleMode::Width: return rect->rect().width() / targetSize;
    case ReferenceScaleMode::Height: return rect->rect().height() / targetSize;
    case ReferenceScaleMode::Unscaled: break;
    }
    return 1.0f;
}

std::int32_t ScaledWhole(float value) { return ToInt(std::nearbyint(value)); }

std::int32_t ScaledTruncated(float value) { return ToInt(std::trunc(value)); }

} // namespace Kestrune::Ui
