/*
 * Computes a synthetic screenshot from pixel position and frame number, packing each pixel into
 * one 32-bit value and then splitting it into bytes.
 */
#include "engine/platform/FrameImage.h"

#include <algorithm>

#include "engine/platform/Screen.h"
#include "engine/runtime/Time.h"

namespace Engine {

// Red sits in the highest byte and alpha in the lowest: x = 258, y = 3, frame = 5 gives
// 0x020305FF, as 258 wraps to 2.
std::uint32_t FrameImage::PatternPixel(std::int32_t x, std::int32_t y, std::int32_t frame) {
    return (static_cast<std::uint32_t>(x & 0xFF) << 24) | (static_cast<std::uint32_t>(y & 0xFF) << 16) |
           (static_cast<std::uint32_t>(frame & 0xFF) << 8) | 0xFFu;
}

Image FrameImage::CaptureScreenshotAsTexture() {
    Image image;
    // A negative screen size becomes 0, which gives an empty image instead of a huge unsigned size
    // in the resize below.
    image.width = std::max(0, Screen::width());
    image.height = std::max(0, Screen::height());
    const std::int32_t frame = Time::frameCount();
    image.rgba.resize(static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4);
    std::size_t at = 0;
    for (std::int32_t y = 0; y < image.height; ++y)
        for (std::int32_t x = 0; x < image.width; ++x) {
            const std::uint32_t pixel = PatternPixel(x, y, frame);
            image.rgba[at++] = static_cast<std::uint8_t>(pixel >> 24);
            image.rgba[at++] = static_cast<std::uint8_t>(pixel >> 16);
            image.rgba[at++] = static_cast<std::uint8_t>(pixel >> 8);
            image.rgba[at++] = static_cast<std::uint8_t>(pixel);
        }
    return image;
}

} // namespace Engine
