/*
 * Describes sprites, images and raw images to the engine's reflection. The Reflect methods give
 * each type's members their registered names, and RegisterUiSpriteTypes enters the types and the
 * enums used with them in the registry.
 */
#include "engine/ui/sprites/SpriteTypes.h"

#include "engine/lang/Registry.h"
#include "engine/render/Texture.h"
#include "engine/ui/sprites/Image.h"
#include "engine/ui/sprites/RawImage.h"
#include "engine/ui/sprites/Sprite.h"

namespace Engine::UI {

void Sprite::Reflect(TypeBuilder<Sprite>& builder) {
    // A sprite asset names its sheet and sprite; the rest comes from the sheet.
    builder.Field("sheet", &Sprite::sheet);
    builder.Field("sprite", &Sprite::sprite);
    // These four are bound to getters alone; their values are set by Create or copied from the
    // sheet in OnAfterDeserialise.
    builder.Property("rect", &Sprite::rect);
    builder.Property("border", &Sprite::border);
    builder.Property("pixelsPerUnit", &Sprite::pixelsPerUnit);
    builder.Property("packed", &Sprite::packed);
}

void Image::Reflect(TypeBuilder<Image>& builder) {
    // Reflect is a member of Image, which is what lets it take pointers to private fields.
    builder.Field("m_Sprite", &Image::m_Sprite).Private().Stored();
    builder.Field("m_Type", &Image::m_Type).Private().Stored();
    builder.Field("m_PreserveAspect", &Image::m_PreserveAspect).Private().Stored();
    builder.Field("m_FillCenter", &Image::m_FillCenter).Private().Stored();
    builder.Field("m_FillMethod", &Image::m_FillMethod).Private().Stored();
    builder.Field("m_FillAmount", &Image::m_FillAmount).Private().Stored();
    builder.Field("m_FillClockwise", &Image::m_FillClockwise).Private().Stored();
    builder.Field("m_FillOrigin", &Image::m_FillOrigin).Private().Stored();
    builder.Field("m_PixelsPerUnitMultiplier", &Image::m_PixelsPerUnitMultiplier).Private().Stored();
}

void RawImage::Reflect(TypeBuilder<RawImage>& builder) {
    // The registered name is the string, so renaming the C++ member alone leaves it unchanged.
    builder.Field("m_Texture", &RawImage::m_Texture).Private().Stored();
    builder.Field("m_UVRect", &RawImage::m_UVRect).Private().Stored();
}

void RegisterUiSpriteTypes(Registry& registry) {
    // The texture's wrap mode is authored with sprites (engine/render has no list of this task's).
    registry.Enum<TextureWrapMode>(ENGINE_ENUM_NAMES(Repeat, Clamp, Mirror, MirrorOnce));
    registry.Class<Sprite>();
    // Image's nested enums are entered ahead of Image itself.
    registry.Enum<Image::Type>(ENGINE_ENUM_NAMES(Simple, Sliced, Tiled, Filled));
    registry.Enum<Image::FillMethod>(ENGINE_ENUM_NAMES(Horizontal, Vertical, Radial90, Radial180, Radial360));
    registry.Class<Image>();
    registry.Class<RawImage>();
}

} // namespace Engine::UI
