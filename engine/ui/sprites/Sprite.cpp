/*
 * Fills sprites in two ways: Create checks its arguments and sets up a new sprite, while
 * OnAfterDeserialise copies the fields of a sprite found on a sheet. Loaded sheets stay in one
 * map, so assets cut from the same sheet share its texture. The UV methods compute fractions of
 * the texture's size from the pixel rectangle on each call.
 */
#include "engine/ui/sprites/Sprite.h"

#include <cmath>
#include <map>

#include "engine/lang/Exception.h"
#include "engine/resources/Resources.h"
#include "engine/ui/sprites/SpriteSheet.h"

namespace Engine::UI {

Ref<Sprite> Sprite::Create(const Ref<Texture>& texture, const Rect& rect, const Vector2& pivot, float pixelsPerUnit, const Vector4& border,
                           bool packed, std::string name) {
    if (!texture) throw ArgumentNullException("texture");
    const auto w = static_cast<float>(texture->width), h = static_cast<float>(texture->height);
    // The rectangle may touch the texture's edge: on a texture 64 wide, x 32 with width 32 passes
    // because xMax is 64.
    if (rect.x() < 0.0f || rect.y() < 0.0f || rect.width() <= 0.0f || rect.height() <= 0.0f || rect.xMax() > w || rect.yMax() > h)
        throw ArgumentException("The sprite's rectangle is not inside its texture.", "rect");
    // Opposite borders may use up the whole rectangle but no more: a width of 20 takes 10 on the
    // left and 10 on the right, with no centre left.
    if (border.x < 0.0f || border.y < 0.0f || border.z < 0.0f || border.w < 0.0f || border.x + border.z > rect.width() ||
        border.y + border.w > rect.height())
        throw ArgumentException("The sprite's border does not fit its rectangle.", "border");
    // Written as a negated comparison so that NaN is refused too; infinity is caught by isfinite.
    if (!(pixelsPerUnit > 0.0f) || !std::isfinite(pixelsPerUnit)) throw ArgumentException("Pixels per unit must be positive.", "pixelsPerUnit");
    Ref<Sprite> sprite = DataObject::CreateInstance<Sprite>();
    sprite->SetName(std::move(name));
    sprite->texture_ = texture;
    sprite->rect_ = rect;
    sprite->normalisedPivot_ = pivot;
    sprite->pixelsPerUnit_ = pixelsPerUnit;
    sprite->border_ = border;
    sprite->packed_ = packed;
    return sprite;
}

namespace {

// The sheets read for sprite assets, by normalised path. The cache owns them; an entry whose
// texture has been destroyed (an engine reset, an unload) is read again.
std::map<std::string, SpriteSheet>& Sheets() {
    static std::map<std::string, SpriteSheet> sheets;
    return sheets;
}

} // namespace

void Sprite::OnAfterDeserialise() {
    // A sprite made by code has neither name and keeps the fields it has.
    if (sheet.empty() && sprite.empty()) return;
    if (sheet.empty()) throw FormatException("A sprite asset needs the \"sheet\" it is cut from.");
    const AssetIndex& index = Resources::Index();
    const AssetIndex::File* file = index.FindFile(sheet);
    if (file == nullptr) throw FormatException("No sprite sheet at \"" + sheet + "\".");
    const std::string key = AssetIndex::NormalisePath(sheet);
    auto found = Sheets().find(key);
    // insert_or_assign replaces an entry whose texture is gone, where a plain insert would keep
    // it. Load runs before the map is touched, so when it throws the map stays as it was.
    if (found == Sheets().end() || !found->second.texture()) found = Sheets().insert_or_assign(key, SpriteSheet::Load(index.FullPath(*file))).first;
    const Ref<Sprite> source = found->second.Find(sprite);
    if (!source) throw FormatException("The sprite sheet \"" + sheet + "\" has no sprite \"" + sprite + "\".");
    // The texture is shared by reference and the other values are copied; this asset keeps its own
    // name.
    texture_ = source->texture_;
    rect_ = source->rect_;
    border_ = source->border_;
    normalisedPivot_ = source->normalisedPivot_;
    pixelsPerUnit_ = source->pixelsPerUnit_;
    packed_ = source->packed_;
}

Vector4 Sprite::outerUV() const {
    // Without a texture of positive size there is nothing to divide by.
    if (!texture_ || texture_->width <= 0 || texture_->height <= 0) return Vector4();
    const auto w = static_cast<float>(texture_->width), h = static_cast<float>(texture_->height);
    return {rect_.xMin() / w, rect_.yMin() / h, rect_.xMax() / w, rect_.yMax() / h};
}

Vector4 Sprite::innerUV() const {
    if (!texture_ || texture_->width <= 0 || texture_->height <= 0) return Vector4();
    const auto w = static_cast<float>(texture_->width), h = static_cast<float>(texture_->height);
    // On a texture 100 wide, a rectangle from x 10 to 50 with side borders of 5 gives 0.15 and
    // 0.45.
    return {(rect_.xMin() + border_.x) / w, (rect_.yMin() + border_.y) / h, (rect_.xMax() - border_.z) / w, (rect_.yMax() - border_.w) / h};
}

} // namespace Engine::UI
