#pragma once
// The screen's metrics as the engine reports them: size in pixels, density in dots per inch (0 when
// the platform cannot tell) and the safe area (the part not covered by notches or rounded corners,
// in pixels, origin bottom left).
//
// A headless run has no display, so the stand-in reports a portrait phone of 1080 x 1920 pixels with
// an unknown density (0) and the whole screen as safe area. Tests set other metrics and go back with
// ResetToDefaults(). Safe from any thread.

#include "engine/math/Rect.h"

namespace Engine {

/// Screen metrics (see the top of this header).
class Screen {
public:
    Screen() = delete;

    /// The screen's width in pixels.
    static int width();
    /// The screen's height in pixels.
    static int height();
    /// The density in dots per inch; 0 when unknown.
    static float dpi();
    /// The area not covered by the device's cut-outs, in pixels.
    static Rect safeArea();

    /// Test: the screen's size; the safe area becomes the whole screen.
    static void SetResolution(int width, int height);
    /// Test: the density (0 for unknown).
    static void SetDpi(float dpi);
    /// Test: the safe area.
    static void SetSafeArea(const Rect& safeArea);
    /// 1080 x 1920, density 0, the whole screen safe.
    static void ResetToDefaults();
};

} // namespace Engine
