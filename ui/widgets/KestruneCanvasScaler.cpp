/*
 * Writes the chosen preset into the inherited scaler fields just before the base enable step, so
 * the base starts from the preset.
 */
#include "ui/widgets/KestruneCanvasScaler.h"

#include "engine/lang/Registry.h"
#include "ui/widgets/ScreenOrientationHelper.h"

namespace Kestrune::Ui {

void KestruneCanvasScaler::EnableStep() {
    if (mode == Mode::Auto1080p || mode == Mode::Auto1440p) {
        const float longSide = mode == Mode::Auto1080p ? 1920.0f : 2560.0f;
        const float shortSide = mode == Mode::Auto1080p ? 1080.0f : 1440.0f;
        m_UiScaleMode = Engine::UI::ScaleMode::ScaleWithScreenSize;
        m_ScreenMatchMode = Engine::UI::ScreenMatchMode::Expand;
        // The orientation is read only here, so a rotation while enabled changes nothing until the
        // scaler is enabled again.
        m_ReferenceResolution = ScreenIsLandscape() ? Engine::Vector2(longSide, shortSide) : Engine::Vector2(shortSide, longSide);
    }
    CanvasScaler::EnableStep();
}

void KestruneCanvasScaler::Reflect(Engine::TypeBuilder<KestruneCanvasScaler>& builder) { builder.Field("mode", &KestruneCanvasScaler::mode); }

} // namespace Kestrune::Ui
