#include "ui/widgets/ZorviCanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/lang/Registry.h"
#include "engine/ui/canvas/Canvas.h"
#include "framework/services/device/ScreenSizeHelper.h"

namespace Kestrune::Ui {

namespace {

bool Usable(float value) { return value > 0.0f && std::isfinite(value); }

float LogOf(float value) { return std::log(value) / std::log(ZorviCanvasScaler::kLogBase); }

} // namespace

Engine::Vector2 ZorviCanvasScaler::ScreenResolution() { return Helper::ScreenSizeHelper::ScreenResolution(); }

float ZorviCanvasScaler::PhysicalScreenSizeInInches() { return Helper::ScreenSizeHelper::PhysicalScreenSizeInInches(); }

void ZorviCanvasScaler::CreationStep() {
    CanvasScaler::CreationStep();
    if (!setupWithDefaultValuesOnAwake) return;
    m_UiScaleMode = Engine::UI::ScaleMode::ScaleWithScreenSize;
    const ScaleValues values = DefaultScaleValues();
    scaleScreenSizeCurve = Engine::AnimationCurve({Engine::Keyframe(values.minScreenSize, values.scaleMultiplierForMinScreenSize, 0.0f, 0.0f),
                                                   Engine::Keyframe(values.referenceScreenSize, 1.0f, 0.0f, 0.0f),
                                                   Engine::Keyframe(values.maxScreenSize, values.scaleMultiplierForMaxScreenSize, 0.0f, 0.0f)});
    m_ReferenceResolution = DefaultReferenceResolution();
}

float ZorviCanvasScaler::ComputeScaleFactor() const {
    if (m_UiScaleMode != Engine::UI::ScaleMode::ScaleWithScreenSize || !adjustScaleFromPhysicalScreenSize) return CanvasScaler::ComputeScaleFactor();
    const Engine::Vector2 screen = ScreenResolution();
    if (!Usable(screen.x) || !Usable(screen.y) || !Usable(m_ReferenceResolution.x) || !Usable(m_ReferenceResolution.y)) {
        const Engine::Ref<Engine::UI::Canvas> canvas = GetComponent<Engine::UI::Canvas>();
        return canvas ? canvas->scaleFactor() : 1.0f;
    }
    const float width = screen.x / m_ReferenceResolution.x;
    const float height = screen.y / m_ReferenceResolution.y;
    float base = 1.0f;
    switch (m_ScreenMatchMode) {
    case Engine::UI::ScreenMatchMode::MatchWidthOrHeight: {
        const float match = std::clamp(m_MatchWidthOrHeight, 0.0f, 1.0f);
        const float logWidth = LogOf(width);
        base = std::pow(kLogBase, logWidth + (LogOf(height) - logWidth) * match);
        break;
    }
    case Engine::UI::ScreenMatchMode::Expand: base = std::min(width, height); break;
    case Engine::UI::ScreenMatchMode::Shrink: base = std::max(width, height); break;
    }
    return base * scaleScreenSizeCurve.Evaluate(PhysicalScreenSizeInInches());
}

void ZorviCanvasScaler::Reflect(Engine::TypeBuilder<ZorviCanvasScaler>& builder) {
    builder.Field("adjustScaleFromPhysicalScreenSize", &ZorviCanvasScaler::adjustScaleFromPhysicalScreenSize);
    builder.Field("setupWithDefaultValuesOnAwake", &ZorviCanvasScaler::setupWithDefaultValuesOnAwake);
    builder.Field("scaleScreenSizeCurve", &ZorviCanvasScaler::scaleScreenSizeCurve);
}

} // namespace Kestrune::Ui
