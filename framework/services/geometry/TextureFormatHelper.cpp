#include "framework/services/geometry/TextureFormatHelper.h"

#include <array>

namespace {

// Index = format number; 0 where the number names no format or the format has no entry.
constexpr std::array<std::int32_t, 72> kBitsPerPixel = {
    0,                           // 0
    8,  16, 24, 32, 32, 0,  16,  // 1 Alpha8, ARGB4444, RGB24, RGBA32, ARGB32, (6), RGB565
    0,  16, 4,  0,  8,  16, 32,  // 8 (8), R16, DXT1, (11), DXT5, RGBA4444, BGRA32
    16, 16, 16, 32, 32, 32, 8,   // 15 RHalf, RGHalf, RGBAHalf, RFloat, RGFloat, RGBAFloat, YUY2
    9,  0,  8,  8,  4,  8,  4,   // 22 RGB9e5Float, (23), BC6H, BC7, BC4, BC5, DXT1Crunched
    4,  2,  2,  4,  4,  4,  0,   // 29 DXT5Crunched, PVRTC_RGB2, PVRTC_RGBA2, PVRTC_RGB4, PVRTC_RGBA4, ETC_RGB4, (35)
    0,  0,  0,  0,  0,  4,  4,   // 36 (36..40), EAC_R, EAC_R_SIGNED
    8,  8,  4,  4,  8,  4,  4,   // 43 EAC_RG, EAC_RG_SIGNED, ETC2_RGB, ETC2_RGBA1, ETC2_RGBA8, ASTC 4x4, 5x5
    4,  4,  4,  4,  0,  0,  0,   // 50 ASTC 6x6, 8x8, 10x10, 12x12, ASTC RGBA 54..56
    0,  0,  0,  0,  0,  4,  4,   // 57 ASTC RGBA 57..59, ETC_RGB4_3DS, ETC_RGBA8_3DS, RG16, R8
    4,  4,  4,  4,  4,  4,  4,   // 64 ETC_RGB4Crunched, ETC2_RGBA8Crunched, ASTC HDR 4x4 .. 10x10
    4,                           // 71 ASTC HDR 12x12
};

} // namespace

std::int32_t TextureFormatHelper::GetBitsPerPixel(std::int32_t textureFormat) {
    if (textureFormat < 1 || textureFormat >= static_cast<std::int32_t>(kBitsPerPixel.size())) return 0;
    return kBitsPerPixel[static_cast<std::size_t>(textureFormat)];
}
