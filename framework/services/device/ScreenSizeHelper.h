#pragma once
// Screen metrics in pixels and inches, from the engine's screen on every call; all in floats. When
// the platform reports no usable density, the screen is taken to measure DefaultScreenSize inches
// across, so sizes in inches stay finite.

#include "engine/math/Vector2.h"

namespace Kestrune::Helper {

/// Screen metrics (static members only; see the top of this header).
class ScreenSizeHelper {
public:
    ScreenSizeHelper() = delete;

    /// The diagonal in inches assumed when the density is unknown.
    static constexpr float DefaultScreenSize = 5.5f;

    /// The listed shapes of a landscape screen.
    enum class AspectRatio { Unlisted = 0, FourByThree = 1, SixteenByNine = 2, SixteenByTen = 3 };

    /// (width, height) in pixels.
    static Engine::Vector2 ScreenResolution();
    /// The reported density when it is at least 1, else the pixel diagonal / DefaultScreenSize.
    static float ScreenDpi();
    /// The pixel diagonal / ScreenDpi().
    static float PhysicalScreenSizeInInches();
    /// The shape by height / width; a portrait screen is always Unlisted.
    static AspectRatio CurrentAspectRatio();

    /// A length in pixels as inches.
    static float ConvertPixelsToInches(float pixels);
    /// Both lengths in pixels as inches.
    static Engine::Vector2 ConvertPixelsToInches(float x, float y);
    /// A length in inches as pixels.
    static float ConvertInchesToPixels(float inches);
    /// Both lengths in inches as pixels.
    static Engine::Vector2 ConvertInchesToPixels(float x, float y);
};

} // namespace Kestrune::Helper
