#pragma once
// PNG encoding and decoding of 8-bit RGBA images through libpng. Decoding takes outside bytes:
// it checks the signature, refuses images above MaximumPixels and reports every libpng error as
// an exception instead of libpng's default jump out of the call.

#include <cstdint>
#include <span>
#include <vector>

#include "engine/platform/FrameImage.h"

namespace Engine {

/// Image encodings (static; see the top of this header).
class ImageConversion {
public:
    ImageConversion() = delete;

    /// The largest image Decode accepts (width x height).
    static constexpr std::uint64_t MaximumPixels = 64ull * 1024 * 1024;

    /// The image as PNG bytes (8-bit RGBA). ArgumentException for a size that does not match its bytes.
    static std::vector<std::uint8_t> EncodeToPNG(const Image& image);
    /// The PNG's pixels as 8-bit RGBA (palette, grey and 16-bit images converted). FormatException
    /// for bytes that are not a whole PNG or an image above MaximumPixels.
    static Image DecodePNG(std::span<const std::uint8_t> bytes);
};

} // namespace Engine
