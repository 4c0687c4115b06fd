/*
 * Turns the screen's size or density into a scale factor and writes it to the canvas on the same
 * object. Handle drives the two Compute methods, which only read the settings.
 */
#include "engine/ui/canvas/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/Screen.h"
#include "engine/ui/canvas/Canvas.h"

namespace Engine::UI {

namespace {

// A zero or negative size gives the neutral ratio 1, which also keeps zero out of log2 below.
float SafeRatio(float value, float reference) { return reference > 0.0f && value > 0.0f ? value / reference : 1.0f; }

} // namespace

// How many of the chosen unit make an inch: 96 dpi in points scales by 96 / 72, about 1.33.
float CanvasScaler::PhysicalDpi() const {
    switch (m_PhysicalUnit) {
    case Unit::Centimeters: return 2.54f;
    case Unit::Millimeters: return 25.4f;
    case Unit::Inches: return 1.0f;
    case Unit::Points: return 72.0f;
    case Unit::Picas: return 6.0f;
    }
    return 72.0f;
}

float CanvasScaler::ComputeScaleFactor() const {
    switch (m_UiScaleMode) {
    case ScaleMode::ConstantPixelSize: return m_ScaleFactor;
    case ScaleMode::ScaleWithScreenSize: {
        const float width = SafeRatio(static_cast<float>(Screen::width()), m_ReferenceResolution.x);
        const float height = SafeRatio(static_cast<float>(Screen::height()), m_ReferenceResolution.y);
        switch (m_ScreenMatchMode) {
        case ScreenMatchMode::Expand: return std::min(width, height);
        case ScreenMatchMode::Shrink: return std::max(width, height);
        case ScreenMatchMode::MatchWidthOrHeight: break;
        }
        // Logarithms let opposite ratios cancel out: width 2 and height 0.5 at match 0.5 give 1
        // and -1, so 2^0 = 1, where a plain average would give 1.25.
        const float match = std::clamp(m_MatchWidthOrHeight, 0.0f, 1.0f);
        const float logWidth = std::log2(width);
        const float logHeight = std::log2(height);
        return std::exp2(logWidth + (logHeight - logWidth) * match);
    }
    case ScaleMode::ConstantPhysicalSize: {
        const float reported = Screen::dpi();
        // A platform that cannot tell its density reports 0 (or nonsense): use the fallback.
        const float dpi = reported > 0.0f && std::isfinite(reported) ? reported : m_FallbackScreenDPI;
        return dpi / PhysicalDpi();
    }
    }
    return 1.0f;
}

float CanvasScaler::ComputeReferencePixelsPerUnit() const {
    // With 100 reference pixels, points and a sprite dpi of 96 this gives 100 * 72 / 96 = 75. A
    // sprite dpi of 0 skips the division.
    if (m_UiScaleMode == ScaleMode::ConstantPhysicalSize && m_DefaultSpriteDPI > 0.0f)
        return m_ReferencePixelsPerUnit * PhysicalDpi() / m_DefaultSpriteDPI;
    return m_ReferencePixelsPerUnit;
}

void CanvasScaler::Handle() {
    const Ref<Canvas> canvas = GetComponent<Canvas>();
    if (!canvas || !canvas->isRootCanvas() || canvas->renderMode() == RenderMode::WorldSpace) return;
    const float scale = ComputeScaleFactor();
    if (scale > 0.0f && std::isfinite(scale)) canvas->SetScaleFactor(scale);
    canvas->SetReferencePixelsPerUnit(ComputeReferencePixelsPerUnit());
}

} // namespace Engine::UI
