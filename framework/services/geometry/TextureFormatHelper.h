#pragma once

#include <cstdint>

/// Bits per pixel of the engine's texture formats (static). The engine has no format enumeration of
/// its own yet, so formats go by the engine's numbers (RGBA32 = 4, ...).
class TextureFormatHelper {
public:
    TextureFormatHelper() = delete;

    /// The table's value for the format number 1..71 (not computed: RG16 and R8 give 4); 0 for
    /// numbers without a format and every number outside the table.
    static std::int32_t GetBitsPerPixel(std::int32_t textureFormat);
};
