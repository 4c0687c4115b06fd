#pragma once
// A texture that a camera renders into instead of the screen (Camera::targetTexture). Headless, a
// render draws nothing: the texture keeps its size and depth-buffer bits and counts the renders it
// received.

#include <cstdint>
#include <string>

#include "engine/render/Texture.h"

namespace Engine {

/// A render target texture (see the top of this header).
class RenderTexture : public Texture {
    ENGINE_REFLECTED(RenderTexture, Texture)
    static void Reflect(::Engine::TypeBuilder<RenderTexture>& builder);

public:
    RenderTexture() = default;

    /// A new render texture of that size with a depth buffer of `depthBits` (0, 16, 24 or 32).
    static Ref<RenderTexture> Create(std::string name, std::int32_t width, std::int32_t height, std::int32_t depthBits);

    std::int32_t depth = 0;
    /// The renders a camera made into the texture.
    std::int32_t renderCount = 0;
};

} // namespace Engine
