#pragma once
// The screen's metrics as the engine reports them: size in pixels, density in dots per inch (0 when
// the platform cannot tell), orientation, the safe area (the part not covered by notches or rounded
// corners, in pixels, origin bottom left) and the cut-outs (the notches themselves, same space).
//
// A headless run has no display, so the stand-in reports a portrait phone of 1080 x 1920 pixels with
// an unknown density (0), orientation Portrait, the whole screen as safe area and no cut-outs. Tests
// and the executable's options set other metrics; ResetToDefaults() goes back. Reading is safe from
// any thread. Every setter that changes something raises Changed() afterwards, on the calling
// thread (the main thread: cameras read the new aspect on their next query, the UI listens).

#include <vector>

#include "engine/lang/Event.h"
#include "engine/math/Rect.h"

namespace Engine {

/// The screen's orientation (the engine's values).
enum class ScreenOrientation {
    Unknown = 0,
    Portrait = 1,
    PortraitUpsideDown = 2,
    LandscapeLeft = 3,
    LandscapeRight = 4,
    AutoRotation = 5,
};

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
    /// The orientation.
    static ScreenOrientation orientation();
    /// The area not covered by the device's cut-outs, in pixels.
    static Rect safeArea();
    /// The cut-outs (notches, camera holes), in pixels.
    static std::vector<Rect> cutouts();

    /// The screen's size (ArgumentOutOfRangeException when negative); the safe area becomes the
    /// whole screen and the cut-outs go.
    static void SetResolution(int width, int height);
    /// The density as the platform reports it (0 for unknown; callers cope with odd values).
    static void SetDpi(float dpi);
    /// The orientation.
    static void SetOrientation(ScreenOrientation orientation);
    /// The safe area.
    static void SetSafeArea(const Rect& safeArea);
    /// The cut-outs.
    static void SetCutouts(std::vector<Rect> cutouts);
    /// 1080 x 1920, density 0, Portrait, the whole screen safe, no cut-outs.
    static void ResetToDefaults();

    /// Raised after a setter changed any metric.
    static Event<>& Changed();
};

} // namespace Engine
