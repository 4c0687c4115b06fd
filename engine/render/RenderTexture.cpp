/*
 * Builds render textures at run time and exposes their depth field to the type registry.
 */
#include "engine/render/RenderTexture.h"

#include "engine/lang/Registry.h"

namespace Engine {

// Width and height are not repeated here, since Texture::Reflect binds them.
void RenderTexture::Reflect(TypeBuilder<RenderTexture>& builder) { builder.Field("depth", &RenderTexture::depth); }

Ref<RenderTexture> RenderTexture::Create(std::string name, std::int32_t width, std::int32_t height, std::int32_t depthBits) {
    Ref<RenderTexture> texture = DataObject::CreateInstance<RenderTexture>();
    texture->SetName(std::move(name));
    texture->width = width;
    texture->height = height;
    texture->depth = depthBits;
    return texture;
}

} // namespace Engine
