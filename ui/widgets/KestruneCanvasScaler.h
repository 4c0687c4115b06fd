#pragma once
// A canvas scaler with fixed set-ups chosen each time it is enabled: Auto1080p and Auto1440p scale
// with the screen size, expanding, against 1920 x 1080 (2560 x 1440) in landscape or 1080 x 1920
// (1440 x 2560) in portrait; Default keeps the authored settings.

#include <cstdint>

#include "engine/lang/Reflected.h"
#include "engine/ui/canvas/CanvasScaler.h"

namespace Kestrune::Ui {

/// A canvas scaler with per-orientation reference resolutions (see the top of this header).
class KestruneCanvasScaler : public Engine::UI::CanvasScaler {
    ENGINE_COMPONENT(KestruneCanvasScaler, Engine::UI::CanvasScaler)

public:
    enum class Mode : std::int32_t { Default = 0, Auto1080p = 1, Auto1440p = 2 };

    KestruneCanvasScaler() = default;

    Mode mode = Mode::Default;

protected:
    void EnableStep() override;

private:
    static void Reflect(Engine::TypeBuilder<KestruneCanvasScaler>& builder);
};

} // namespace Kestrune::Ui
