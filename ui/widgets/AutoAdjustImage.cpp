/*
 * Works out a pixels-per-unit multiplier from the ratio of sprite size to drawn size.
 * AutomaticMultiplier only computes it; UpdatePixelsPerUnit applies it through the setter for
 * layout queries, and UpdateGeometry writes the member directly during a rebuild.
 */
#include "ui/widgets/AutoAdjustImage.h"

#include <algorithm>

#include "engine/lang/Registry.h"

namespace Kestrune::Ui {

Engine::Vector4 AutoAdjustImage::GetInnerUv() const {
    const Engine::Ref<Engine::UI::Sprite> active = ActiveSprite();
    return active ? active->innerUV() : Engine::Vector4();
}

Engine::Vector4 AutoAdjustImage::GetUv() const {
    const Engine::Ref<Engine::UI::Sprite> active = ActiveSprite();
    return active ? active->outerUV() : Engine::Vector4();
}

// Returns false, leaving the argument untouched, when the option is off, there is no sprite, or
// the drawn rectangle has no area on either axis.
bool AutoAdjustImage::AutomaticMultiplier(float& multiplier) const {
    const Engine::Ref<Engine::UI::Sprite> active = ActiveSprite();
    if (!autoPixelsPerUnit || !active) return false;
    const Engine::Rect drawn = GetPixelAdjustedRect();
    const Engine::Rect source = active->rect();
    // An axis without area has no ratio (it would divide by zero).
    const bool hasHeight = drawn.height() > 0.0f;
    const bool hasWidth = drawn.width() > 0.0f;
    if (!hasHeight && !hasWidth) return false;
    const float h = hasHeight ? source.height() / drawn.height() : 0.0f;
    const float w = hasWidth ? source.width() / drawn.width() : 0.0f;
    // A 100 by 50 sprite drawn at 50 by 50 gives w = 2 and h = 1, hence 2; drawn at 200 by 100
    // both ratios are 0.5, hence 1. An axis left at 0 above can never win.
    multiplier = (h > 1.0f || w > 1.0f) ? std::max(h, w) : 1.0f;
    return true;
}

void AutoAdjustImage::UpdatePixelsPerUnit() {
    float multiplier = 0.0f;
    // An unchanged value skips the setter, so repeated layout queries do not apply the same
    // multiplier again.
    if (!AutomaticMultiplier(multiplier) || multiplier == pixelsPerUnitMultiplier()) return;
    SetPixelsPerUnitMultiplier(multiplier);
}

void AutoAdjustImage::EnableStep() { Image::EnableStep(); }

void AutoAdjustImage::UpdateGeometry() {
    // Set directly: this runs inside the rebuild, which must not queue the graphic again.
    float multiplier = 0.0f;
    if (AutomaticMultiplier(multiplier)) m_PixelsPerUnitMultiplier = std::max(0.01f, multiplier);
    Image::UpdateGeometry();
}

float AutoAdjustImage::preferredWidth() const {
    // The layout query updates the multiplier as well; the image is never a const object.
    const_cast<AutoAdjustImage*>(this)->UpdatePixelsPerUnit();
    const Engine::Ref<Engine::UI::Sprite> active = ActiveSprite();
    // No sprite means no preferred size, and the return comes before sprite data is read.
    if (!active) return 0.0f;
    if (m_Type == Type::Sliced || m_Type == Type::Tiled) return active->minSize().x / pixelsPerUnit();
    return active->rect().width() / pixelsPerUnit();
}

float AutoAdjustImage::preferredHeight() const {
    const_cast<AutoAdjustImage*>(this)->UpdatePixelsPerUnit();
    const Engine::Ref<Engine::UI::Sprite> active = ActiveSprite();
    if (!active) return 0.0f;
    if (m_Type == Type::Sliced || m_Type == Type::Tiled) return active->minSize().y / pixelsPerUnit();
    return active->rect().height() / pixelsPerUnit();
}

void AutoAdjustImage::Reflect(Engine::TypeBuilder<AutoAdjustImage>& builder) { builder.Field("autoPixelsPerUnit", &AutoAdjustImage::autoPixelsPerUnit); }

} // namespace Kestrune::Ui
