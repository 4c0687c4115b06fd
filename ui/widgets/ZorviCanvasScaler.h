#pragma once
// A canvas scaler that also scales by the screen's physical size: in scale-with-screen-size mode,
// with adjustScaleFromPhysicalScreenSize, the factor from pixels against the reference resolution
// (matched as the engine matches: logarithmic blend, expand or shrink) is multiplied by
// scaleScreenSizeCurve at the screen's diagonal in inches, so a tablet's UI can be drawn larger than
// a phone's. Without the flag, or in another mode, the engine's own computation runs.
//
// A concrete scaler supplies DefaultScaleValues and DefaultReferenceResolution; on creation, with
// setupWithDefaultValuesOnAwake, they set the mode, the reference resolution and the curve (through
// the smallest, reference and largest diagonals, flat at each key, holding its end values).
// A screen or reference size of 0 (a window being resized, an unset reference) keeps the canvas'
// last scale factor instead of dividing by zero.

#include "engine/animation/clips/AnimationCurve.h"
#include "engine/lang/Reflected.h"
#include "engine/math/Vector2.h"
#include "engine/ui/canvas/CanvasScaler.h"

namespace Kestrune::Ui {

/// A canvas scaler adjusted by the physical screen size (see the top of this header).
class ZorviCanvasScaler : public Engine::UI::CanvasScaler {
    ENGINE_COMPONENT(ZorviCanvasScaler, Engine::UI::CanvasScaler)

public:
    static constexpr float kLogBase = 2.0f;

    /// The curve's keys: diagonals in inches and the multipliers at them.
    class ScaleValues {
    public:
        ScaleValues(float minScreenSize, float scaleMultiplierForMinScreenSize, float maxScreenSize, float scaleMultiplierForMaxScreenSize,
                    float referenceScreenSize)
            : minScreenSize(minScreenSize), scaleMultiplierForMinScreenSize(scaleMultiplierForMinScreenSize), maxScreenSize(maxScreenSize),
              scaleMultiplierForMaxScreenSize(scaleMultiplierForMaxScreenSize), referenceScreenSize(referenceScreenSize) {}

        float minScreenSize;
        float scaleMultiplierForMinScreenSize;
        float maxScreenSize;
        float scaleMultiplierForMaxScreenSize;
        float referenceScreenSize;
    };

    bool adjustScaleFromPhysicalScreenSize = true;
    bool setupWithDefaultValuesOnAwake = true;
    Engine::AnimationCurve scaleScreenSizeCurve;

    virtual ScaleValues DefaultScaleValues() const = 0;
    virtual Engine::Vector2 DefaultReferenceResolution() const = 0;
    /// The screen's size in pixels.
    static Engine::Vector2 ScreenResolution();
    /// The screen's diagonal in inches.
    static float PhysicalScreenSizeInInches();

    /// The adjusted factor (see the top of this header).
    float ComputeScaleFactor() const override;

protected:
    ZorviCanvasScaler() = default;

    void CreationStep() override;

private:
    static void Reflect(Engine::TypeBuilder<ZorviCanvasScaler>& builder);
};

} // namespace Kestrune::Ui
