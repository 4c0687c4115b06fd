/*
 * Creates a named texture asset that records only its size, with no pixel storage behind it.
 */
#include "engine/render/Texture.h"

namespace Engine {

Ref<Texture> Texture::Create(std::string name, std::int32_t width, std::int32_t height) {
    Ref<Texture> texture = DataObject::CreateInstance<Texture>();
    texture->SetName(std::move(name));
    texture->width = width;
    texture->height = height;
    return texture;
}

} // namespace Engine
