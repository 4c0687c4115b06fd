/*
 * Derives screen metrics from the pixel size and the density. ScreenDpi() decides between the
 * reported density and an assumed one, and the inch conversions in both directions rest on it, so
 * they stay consistent with each other.
 */
#include "framework/services/device/ScreenSizeHelper.h"

#include "engine/math/Mathf.h"
#include "engine/platform/Screen.h"

namespace Kestrune::Helper {

namespace {

/// sqrt(width² + height²) in floats.
float PixelDiagonal() {
    const float width = static_cast<float>(Engine::Screen::width());
    const float height = static_cast<float>(Engine::Screen::height());
    return Engine::Mathf::Sqrt(width * width + height * height);
}

bool Between(float value, float low, float high) { return low < value && value < high; }

} // namespace

Engine::Vector2 ScreenSizeHelper::ScreenResolution() {
    return {static_cast<float>(Engine::Screen::width()), static_cast<float>(Engine::Screen::height())};
}

float ScreenSizeHelper::ScreenDpi() {
    const float dpi = Engine::Screen::dpi();
    // Without a usable density, 1920 x 1080 has a diagonal of about 2203 pixels, which gives about
    // 400 dpi; PhysicalScreenSizeInInches() then comes out at 5.5. NaN fails the comparison and
    // takes this path too.
    return dpi >= 1.0f ? dpi : PixelDiagonal() / DefaultScreenSize;
}

float ScreenSizeHelper::PhysicalScreenSizeInInches() { return PixelDiagonal() / ScreenDpi(); }

ScreenSizeHelper::AspectRatio ScreenSizeHelper::CurrentAspectRatio() {
    const float ratio = static_cast<float>(Engine::Screen::height()) / static_cast<float>(Engine::Screen::width());
    // The ranges do not overlap, so the order of the tests is free. 1920 x 1080 gives 0.5625 and
    // matches SixteenByNine.
    if (Between(ratio, 0.74f, 0.76f)) return AspectRatio::FourByThree;
    if (Between(ratio, 0.5525f, 0.5725f)) return AspectRatio::SixteenByNine;
    if (Between(ratio, 0.615f, 0.635f)) return AspectRatio::SixteenByTen;
    return AspectRatio::Unlisted;
}

float ScreenSizeHelper::ConvertPixelsToInches(float pixels) {
    // The diagonal cancels out, which leaves pixels / ScreenDpi(), the inverse of
    // ConvertInchesToPixels().
    return pixels / PixelDiagonal() * PhysicalScreenSizeInInches();
}

Engine::Vector2 ScreenSizeHelper::ConvertPixelsToInches(float x, float y) {
    return {ConvertPixelsToInches(x), ConvertPixelsToInches(y)};
}

float ScreenSizeHelper::ConvertInchesToPixels(float inches) { return ScreenDpi() * inches; }

Engine::Vector2 ScreenSizeHelper::ConvertInchesToPixels(float x, float y) {
    return {ConvertInchesToPixels(x), ConvertInchesToPixels(y)};
}

} // namespace Kestrune::Helper
