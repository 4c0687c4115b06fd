#pragma once
// A texture as the headless engine knows it: a named asset with a size and, when readable, its
// pixels (8-bit RGBA, rows from the bottom up, as texture coordinates run). Materials and renderers
// hold textures by reference only; the UI reads pixels for alpha hit tests. A texture made with a
// size alone has no pixels and is not readable; LoadImage and SetPixels give it pixels.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/math/Colour.h"
#include "engine/math/Colour32.h"
#include "engine/object/DataObject.h"

namespace Engine {

/// How texture coordinates outside 0..1 are read.
enum class TextureWrapMode { Repeat = 0, Clamp = 1, Mirror = 2, MirrorOnce = 3 };

/// A texture asset (see the top of this header).
class Texture : public DataObject {
    ENGINE_REFLECTED(Texture, DataObject)
    static void Reflect(::Engine::TypeBuilder<Texture>& builder);

public:
    Texture() = default;

    /// A new texture asset of that name and size made at run time.
    static Ref<Texture> Create(std::string name, std::int32_t width, std::int32_t height);
    /// A new readable texture from PNG bytes. FormatException for bytes that are not a PNG.
    static Ref<Texture> FromPNG(std::string name, std::span<const std::uint8_t> bytes);

    /// Replaces size and pixels with a decoded PNG's (top row first in the file, bottom row first
    /// here). FormatException for bytes that are not a PNG; the texture is unchanged then.
    void LoadImage(std::span<const std::uint8_t> bytes);
    /// Sets every pixel (width x height of them, bottom row first); makes the texture readable.
    /// ArgumentException for another count.
    void SetPixels(std::vector<Colour32> pixels);

    bool isReadable() const { return !pixels_.empty(); }
    TextureWrapMode wrapMode() const { return wrapMode_; }
    void SetWrapMode(TextureWrapMode value) { wrapMode_ = value; }

    /// The pixel at (x, y), the coordinates wrapped by the wrap mode. InvalidOperationException for
    /// a texture that is not readable.
    Colour GetPixel(std::int32_t x, std::int32_t y) const;
    /// The colour at texture coordinates (u, v), interpolated between the four nearest pixel centres.
    Colour GetPixelBilinear(float u, float v) const;
    const std::vector<Colour32>& pixels() const { return pixels_; }

    std::int32_t width = 0;
    std::int32_t height = 0;

private:
    std::int32_t Wrap(std::int32_t value, std::int32_t size) const;
    void CheckReadable() const;

    std::vector<Colour32> pixels_;
    TextureWrapMode wrapMode_ = TextureWrapMode::Repeat;
};

} // namespace Engine
