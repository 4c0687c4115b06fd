#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>

#include "engine/lang/Exception.h"
#include "engine/platform/ImageConversion.h"

namespace Engine {

Ref<Texture> Texture::Create(std::string name, std::int32_t width, std::int32_t height) {
    Ref<Texture> texture = DataObject::CreateInstance<Texture>();
    texture->SetName(std::move(name));
    texture->width = width;
    texture->height = height;
    return texture;
}

Ref<Texture> Texture::FromPNG(std::string name, std::span<const std::uint8_t> bytes) {
    Ref<Texture> texture = Create(std::move(name), 0, 0);
    texture->LoadImage(bytes);
    return texture;
}

void Texture::LoadImage(std::span<const std::uint8_t> bytes) {
    const Image image = ImageConversion::DecodePNG(bytes);
    std::vector<Colour32> pixels(static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height));
    for (std::int32_t y = 0; y < image.height; ++y) {
        const std::size_t source = static_cast<std::size_t>(image.height - 1 - y) * static_cast<std::size_t>(image.width) * 4;
        for (std::int32_t x = 0; x < image.width; ++x) {
            const std::uint8_t* p = &image.rgba[source + static_cast<std::size_t>(x) * 4];
            pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) + static_cast<std::size_t>(x)] = Colour32(p[0], p[1], p[2], p[3]);
        }
    }
    width = image.width;
    height = image.height;
    pixels_ = std::move(pixels);
}

void Texture::SetPixels(std::vector<Colour32> pixels) {
    if (width <= 0 || height <= 0 || pixels.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height))
        throw ArgumentException("The pixel count does not match the texture's size.", "pixels");
    pixels_ = std::move(pixels);
}

void Texture::CheckReadable() const {
    if (pixels_.empty()) throw InvalidOperationException("Texture '" + name() + "' is not readable.");
}

std::int32_t Texture::Wrap(std::int32_t value, std::int32_t size) const {
    switch (wrapMode_) {
    case TextureWrapMode::Repeat: return ((value % size) + size) % size;
    case TextureWrapMode::Clamp: return std::clamp(value, 0, size - 1);
    case TextureWrapMode::Mirror: {
        const std::int32_t period = 2 * size;
        const std::int32_t m = ((value % period) + period) % period;
        return m < size ? m : period - 1 - m;
    }
    case TextureWrapMode::MirrorOnce: {
        const std::int32_t m = value < 0 ? -value - 1 : value;
        return std::clamp(m, 0, size - 1);
    }
    }
    return std::clamp(value, 0, size - 1);
}

Colour Texture::GetPixel(std::int32_t x, std::int32_t y) const {
    CheckReadable();
    const std::int32_t px = Wrap(x, width), py = Wrap(y, height);
    return pixels_[static_cast<std::size_t>(py) * static_cast<std::size_t>(width) + static_cast<std::size_t>(px)];
}

Colour Texture::GetPixelBilinear(float u, float v) const {
    CheckReadable();
    const float x = u * static_cast<float>(width) - 0.5f;
    const float y = v * static_cast<float>(height) - 0.5f;
    const float fx = std::floor(x), fy = std::floor(y);
    const float tx = x - fx, ty = y - fy;
    const auto x0 = static_cast<std::int32_t>(fx), y0 = static_cast<std::int32_t>(fy);
    const Colour bottom = Colour::LerpUnclamped(GetPixel(x0, y0), GetPixel(x0 + 1, y0), tx);
    const Colour top = Colour::LerpUnclamped(GetPixel(x0, y0 + 1), GetPixel(x0 + 1, y0 + 1), tx);
    return Colour::LerpUnclamped(bottom, top, ty);
}

} // namespace Engine
