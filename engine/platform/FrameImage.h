#pragma once
// The rendered frame as an image. There is no display in a headless run, so the frame buffer holds
// a known pattern of the screen's size (Screen::width() x height()), which a test can predict:
//     pixel (x, y), y counted from the top: red = x mod 256, green = y mod 256,
//     blue = Time::frameCount() mod 256 at the capture, alpha = 255.
// The blue channel tells which frame was captured.

#include <cstdint>
#include <vector>

namespace Engine {

/// An 8-bit RGBA image, rows from the top.
struct Image {
    std::int32_t width = 0;
    std::int32_t height = 0;
    /// width x height x 4 bytes.
    std::vector<std::uint8_t> rgba;

    friend bool operator==(const Image&, const Image&) = default;
};

/// The engine's frame buffer (see the top of this header).
class FrameImage {
public:
    FrameImage() = delete;

    /// The current frame's image (ScreenCapture.CaptureScreenshotAsTexture).
    static Image CaptureScreenshotAsTexture();
    /// The pattern's pixel at (x, y) of the frame `frame`, as RGBA bytes.
    static std::uint32_t PatternPixel(std::int32_t x, std::int32_t y, std::int32_t frame);
};

} // namespace Engine
