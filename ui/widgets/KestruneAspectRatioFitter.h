#pragma once
// An aspect-ratio fitter with a portrait and a landscape ratio (Orientation mode), chosen each time
// it is enabled; Default keeps the authored ratio. A ratio that is not positive and finite is kept
// as authored data is: the fitter then leaves its rectangle alone.

#include <cstdint>

#include "engine/lang/Reflected.h"
#include "engine/ui/layout/AspectRatioFitter.h"

namespace Kestrune::Ui {

/// An aspect-ratio fitter with per-orientation ratios (see the top of this header).
class KestruneAspectRatioFitter : public Engine::UI::AspectRatioFitter {
    ENGINE_COMPONENT(KestruneAspectRatioFitter, Engine::UI::AspectRatioFitter)

public:
    enum class Mode : std::int32_t { Default = 0, Orientation = 1 };

    KestruneAspectRatioFitter() = default;

    Mode mode = Mode::Default;
    float portraitAspectRatio = 1.0f;
    float landscapeAspectRatio = 1.0f;

protected:
    void EnableStep() override;

private:
    static void Reflect(Engine::TypeBuilder<KestruneAspectRatioFitter>& builder);
};

} // namespace Kestrune::Ui
