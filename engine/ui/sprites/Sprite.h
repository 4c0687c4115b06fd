#pragma once
// A sprite: a rectangle of a texture (in pixels, origin bottom left) with a border for slicing
// (left, bottom, right, top, in pixels), a pivot (fraction of the rectangle), pixels per unit and
// the packed flag. Outer UVs are the rectangle over the texture; inner UVs the rectangle less the
// border. Made at run time or by a sprite sheet.
//
// As a data asset, a sprite names a sheet and a sprite on it, so scenes reference sprites by path
// ({"asset": "ui/button"} for assets/resources/ui/button.json):
//
//     {"class": "Engine.UI.Sprite", "fields": {"sheet": "sheets/main.sheet.json", "sprite": "button"}}
//
// "sheet" is a file of the data folder (found through the resources index, so no other file can be
// named); a sheet is read once and its texture shared by every sprite asset cut from it.

#include <string>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"
#include "engine/object/DataObject.h"
#include "engine/render/Texture.h"
#include "engine/scene/ISerialisationCallbackReceiver.h"

namespace Engine::UI {

/// A textured rectangle (see the top of this header).
class Sprite : public DataObject, public ISerialisationCallbackReceiver {
    ENGINE_REFLECTED(Sprite, DataObject)
    static void Reflect(::Engine::TypeBuilder<Sprite>& builder);

public:
    Sprite() = default;

    /// ArgumentNullException for an empty texture; ArgumentException for a rectangle outside it or
    /// a border wider than it, or pixels per unit that are not positive.
    static Ref<Sprite> Create(const Ref<Texture>& texture, const Rect& rect, const Vector2& pivot, float pixelsPerUnit = 100.0f,
                              const Vector4& border = Vector4(), bool packed = false, std::string name = "Sprite");

    Ref<Texture> texture() const { return texture_; }
    Rect rect() const { return rect_; }
    /// The rectangle in the texture (the same as rect: sprites are not trimmed).
    Rect textureRect() const { return rect_; }
    Vector4 border() const { return border_; }
    /// The pivot in pixels from the rectangle's lower-left corner.
    Vector2 pivot() const { return Vector2::Scale(normalisedPivot_, rect_.size()); }
    Vector2 normalisedPivot() const { return normalisedPivot_; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    bool packed() const { return packed_; }
    /// The texture's wrap mode (Clamp without texture).
    TextureWrapMode wrapMode() const { return texture_ ? texture_->wrapMode() : TextureWrapMode::Clamp; }
    /// (xMin, yMin, xMax, yMax) of the rectangle in texture coordinates.
    Vector4 outerUV() const;
    /// The same less the border.
    Vector4 innerUV() const;
    /// The border's total size (left + right, bottom + top), the smallest size slicing keeps.
    Vector2 minSize() const { return {border_.x + border_.z, border_.y + border_.w}; }

    /// The sheet and sprite names of a sprite asset (empty for sprites made by code).
    std::string sheet;
    std::string sprite;

    void OnBeforeSerialise() override {}
    /// Cuts the named sprite from its sheet. FormatException when the sheet or the sprite is missing.
    void OnAfterDeserialise() override;

private:
    Ref<Texture> texture_;
    Rect rect_;
    Vector4 border_;
    Vector2 normalisedPivot_{0.5f, 0.5f};
    float pixelsPerUnit_ = 100.0f;
    bool packed_ = false;
};

} // namespace Engine::UI
