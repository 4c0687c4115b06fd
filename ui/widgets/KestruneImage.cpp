/*
 * Draws a sprite as a simple, sliced, tiled or filled mesh, with override sprite, colour and
 * material laid over the assigned ones. The getters activeSprite, color and material resolve those
 * layers, and the mesh, layout and hit-test code reads the resolved values. Setters store a value
 * and mark what must be rebuilt; the geometry itself is made in OnPopulateMesh, which picks the
 * generator for the type. Loaded data does not pass through the setters, so OnAfterDeserialise
 * applies limits of its own. Enabling and disabling also maintain a static list of images whose
 * sprite has no texture.
 */
#include "ui/widgets/KestruneImage.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

#include "engine/lang/Exception.h"
#include "engine/lang/Registry.h"
#include "engine/log/Logger.h"
#include "engine/math/Mathf.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasRenderer.h"
#include "engine/ui/controls/PointerGeometry.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/graphics/VertexHelper.h"
#include "engine/ui/sprites/ImageMesh.h"

namespace Kestrune::Ui {

using Engine::Colour32;
using Engine::Rect;
using Engine::Vector2;
using Engine::Vector3;
using Engine::Vector4;
using Engine::UI::VertexHelper;

// Shared by all images of this class: those found with an active sprite that has no texture, each
// listed once.
std::vector<Engine::Ref<KestruneImage>> KestruneImage::m_TrackedTexturelessImages;

namespace {

using Engine::UI::ImageMesh::AddQuad;
using Engine::UI::ImageMesh::MakeQuad;
using Engine::UI::ImageMesh::Quad;

// Borders are compared with a tolerance, so a tiny rounding remainder does not count as a border
// in the sliced tests below.
bool IsZero(float value) { return Engine::Mathf::Approximately(value, 0.0f); }

// A NaN passes through std::clamp unchanged, so callers must test for it first, as SetFillAmount
// and OnAfterDeserialise do.
float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

std::string QuotedName(const KestruneImage& image) {
    const Engine::Ref<Engine::SceneObject> object = image.sceneObject();
    return "\"" + (object ? object->name() : std::string()) + "\"";
}

} // namespace

// ---- Sprites ----

Engine::Ref<Engine::UI::Sprite> KestruneImage::activeSprite() const {
    // The empty switch beats both sprites, and the override beats the assigned one. With the
    // switch on, the stored sprites stay untouched and come back when it is cleared.
    if (useEmptySprite) return {};
    return m_OverrideSprite ? m_OverrideSprite : m_Sprite;
}

// Replaces the assigned sprite and works out which updates the change does not need. Setting the
// same sprite again, or null over null, leaves everything alone, the skip flags included.
void KestruneImage::SetSprite(const Engine::Ref<Engine::UI::Sprite>& value) {
    if (m_Sprite) {
        if (m_Sprite == value) return;
        const Vector2 oldSize = m_Sprite->rect().size();
        const Vector2 newSize = value ? value->rect().size() : Vector2();
        // Both flags compare the old sprite with the new one, so they must be worked out before
        // m_Sprite is replaced. Going from one 64 x 64 sprite to another on the same texture sets
        // both; a different size clears the layout flag. A null new sprite counts as size zero
        // with no texture.
        m_SkipLayoutUpdate = oldSize == newSize;
        m_SkipMaterialUpdate = m_Sprite->texture() == (value ? value->texture() : Engine::Ref<Engine::Texture>());
    } else {
        if (!value) return;
        // With no old sprite to compare, the layout can be skipped only if the new sprite has
        // practically no size, and the material only if it brings no texture.
        m_SkipLayoutUpdate = value->rect().size().sqrMagnitude() < 1e-10f;
        m_SkipMaterialUpdate = !value->texture();
    }
    m_Sprite = value;
    SetAllDirty();
    TrackTexturelessSprite();
}

void KestruneImage::SetOverrideSprite(const Engine::Ref<Engine::UI::Sprite>& value) {
    if (m_OverrideSprite == value) return;
    m_OverrideSprite = value;
    SetAllDirty();
    TrackTexturelessSprite();
}

void KestruneImage::SetOverrideEmptySprite(bool value) {
    if (useEmptySprite == value) return;
    useEmptySprite = value;
    SetAllDirty();
}

// Clears both skip flags, so neither the layout nor the material update is marked as skippable any
// longer.
void KestruneImage::DisableSpriteOptimizations() {
    m_SkipLayoutUpdate = false;
    m_SkipMaterialUpdate = false;
}

// ---- Colour and material ----

Engine::Colour KestruneImage::color() const {
    // An override replaces the whole colour, its alpha included, and the factor is applied on top
    // of whichever was chosen: an override alpha of 0.8 with a factor of 0.5 gives 0.4.
    Engine::Colour colour = m_OverrideColour ? *m_OverrideColour : m_Color;
    colour.a *= alpha;
    return colour;
}

// Changes the base colour only; while an override colour is set, color() keeps returning the
// override.
void KestruneImage::SetColor(const Engine::Colour& value) { MaskableGraphic::SetColor(value); }

// An empty optional removes the override and brings the base colour back.
void KestruneImage::SetOverrideColour(const std::optional<Engine::Colour>& value) {
    if (m_OverrideColour == value) return;
    m_OverrideColour = value;
    SetAllDirty();
}

void KestruneImage::SetAlphaFactor(float value) {
    if (alpha == value) return;
    alpha = value;
    // The factor reaches the screen through color(), which the mesh generators write into the
    // vertices, so rebuilding the vertices is enough.
    SetVerticesDirty();
}

// The override comes first, then the assigned material, then the default one, so clearing the
// override with null uncovers whatever was assigned before.
Engine::Ref<Engine::Material> KestruneImage::material() const {
    if (m_OverrideMaterial) return m_OverrideMaterial;
    if (m_Material) return m_Material;
    return defaultGraphicMaterial();
}

void KestruneImage::SetMaterial(const Engine::Ref<Engine::Material>& value) { MaskableGraphic::SetMaterial(value); }

void KestruneImage::SetOverrideMaterial(const Engine::Ref<Engine::Material>& value) {
    if (m_OverrideMaterial == value) return;
    m_OverrideMaterial = value;
    SetAllDirty();
}

// The sprite's texture wins. A missing sprite, or one without a texture, falls back to the texture
// of the resolved material and then to the white texture.
Engine::Ref<Engine::Texture> KestruneImage::mainTexture() const {
    const Engine::Ref<Engine::UI::Sprite> active = activeSprite();
    if (active && active->texture()) return active->texture();
    const Engine::Ref<Engine::Material> used = material();
    if (used && used->mainTexture()) return used->mainTexture();
    return whiteTexture();
}

// ---- Mesh settings ----

void KestruneImage::SetType(Type value) {
    if (m_Type == value) return;
    m_Type = value;
    SetVerticesDirty();
}

void KestruneImage::SetPreserveAspect(bool value) {
    if (m_PreserveAspect == value) return;
    m_PreserveAspect = value;
    SetVerticesDirty();
}

void KestruneImage::SetFillCenter(bool value) {
    if (m_FillCenter == value) return;
    m_FillCenter = value;
    SetVerticesDirty();
}

void KestruneImage::SetFillMethod(FillMethod value) {
    if (m_FillMethod == value) return;
    m_FillMethod = value;
    // An origin is a number whose meaning and range depend on the method (0 to 1 for horizontal
    // and vertical, 0 to 3 for the radial ones), so the old one cannot be carried over. Set the
    // origin after the method, not before.
    m_FillOrigin = 0;
    SetVerticesDirty();
}

void KestruneImage::SetFillAmount(float value) {
    if (std::isnan(value)) {
        // A progress of 0/0 must not empty or fill the bar: keep what is shown.
        Engine::Debug::LogWarning("Ignored a fill amount that is not a number on Image " + QuotedName(*this), this);
        return;
    }
    // Clamped before the comparison, so pushing 1.2 into a bar that is already full rebuilds
    // nothing.
    value = Clamp01(value);
    if (m_FillAmount == value) return;
    m_FillAmount = value;
    SetVerticesDirty();
}

void KestruneImage::SetFillClockwise(bool value) {
    if (m_FillClockwise == value) return;
    m_FillClockwise = value;
    SetVerticesDirty();
}

void KestruneImage::SetFillOrigin(std::int32_t value) {
    if (m_FillOrigin == value) return;
    m_FillOrigin = value;
    SetVerticesDirty();
}

void KestruneImage::SetUseSpriteMesh(bool value) {
    if (m_UseSpriteMesh == value) return;
    m_UseSpriteMesh = value;
    SetVerticesDirty();
}

void KestruneImage::SetAutoPixelsPerUnit(bool value) {
    if (m_AutoPixelsPerUnit == value) return;
    m_AutoPixelsPerUnit = value;
    SetVerticesDirty();
}

void KestruneImage::SetPixelsPerUnitMultiplier(float value) {
    // The floor keeps the multiplier positive, since sizes are divided by it. Zero and negative
    // values become 0.01, and so does NaN, because std::max returns its first argument when the
    // comparison fails.
    m_PixelsPerUnitMultiplier = std::max(0.01f, value);
    SetVerticesDirty();
}

// True when at least one side has a border. The four components are x left, y bottom, z right and
// w top; squaring keeps values of opposite sign from cancelling out.
bool KestruneImage::hasBorder() const {
    const Engine::Ref<Engine::UI::Sprite> active = activeSprite();
    if (!active) return false;
    const Vector4 b = active->border();
    return b.x * b.x + b.y * b.y + b.z * b.z + b.w * b.w > 0.0f;
}

// Borders on the left and right and none on the bottom or top, so the sprite stretches along its
// width only. A border on just one side matches none of the three sliced tests.
bool KestruneImage::HorizontalSliced() const {
    const Engine::Ref<Engine::UI::Sprite> active = activeSprite();
    if (!active) return false;
    const Vector4 b = active->border();
    return !IsZero(b.x) && !IsZero(b.z) && IsZero(b.y) && IsZero(b.w);
}

bool KestruneImage::VerticalSliced() const {
    const Engine::Ref<Engine::UI::Sprite> active = activeSprite();
    if (!active) return false;
    const Vector4 b = active->border();
    return IsZero(b.x) && IsZero(b.z) && !IsZero(b.y) && !IsZero(b.w);
}

bool KestruneImage::NineSliced() const {
    const Engine::Ref<Engine::UI::Sprite> active = activeSprite();
    if (!active) return false;
    const Vector4 b = active->border();
    return !IsZero(b.x) && !IsZero(b.z) && !IsZero(b.y) && !IsZero(b.w);
}

// Gives the number of sprite pixels per canvas unit, by which borders and sizes are divided. In
// automatic mode the ratio comes from the rectangle where the border layout allows it; otherwise
// it is the sprite's own density over the canvas reference, so 100 over 100 gives 1.
float KestruneImage::pixelsPerUnit() const {
    const Engine::Ref<Engine::UI::Sprite> active = activeSprite();
    if (m_AutoPixelsPerUnit && active) {
        const Rect s = active->rect();
        const Rect r = GetPixelAdjustedRect();
        // An empty rectangle has no ratio: fall through to the canvas ratio.
        if (HorizontalSliced() && r.height() > 0.0f) return s.height() / r.height();
        if (VerticalSliced() && r.width() > 0.0f) return s.width() / r.width();
        if (NineSliced() && r.height() > 0.0f && r.width() > 0.0f) {
            const float h = s.height() / r.height(), w = s.width() / r.width();
            // Nine-sliced sprites only ever shrink their borders. A 64 x 64 sprite in a rectangle
            // 32 wide and 128 high has ratios 2 and 0.5, and the larger, 2, halves the borders.
            // When the rectangle is at least as large on both axes, the canvas ratio below is
            // used.
            if (h > 1.0f || w > 1.0f) return std::max(h, w);
        }
    }
    const float spritePixels = active ? active->pixelsPerUnit() : 100.0f;
    // The cache is kept by the canvas-hierarchy change; reading never writes.
    const float reference = canvas() ? canvas()->referencePixelsPerUnit() : m_CachedReferencePixelsPerUnit;
    // A reference of zero would divide by zero, so 100 stands in for it.
    return reference != 0.0f ? spritePixels / reference : spritePixels / 100.0f;
}

void KestruneImage::OnCanvasHierarchyChanged() {
    MaskableGraphic::OnCanvasHierarchyChanged();
    if (!canvas()) {
        // Without a canvas the cache returns to 100, the value pixelsPerUnit() then divides by.
        m_CachedReferencePixelsPerUnit = 100.0f;
        return;
    }
    const float reference = canvas()->referencePixelsPerUnit();
    if (reference != m_CachedReferencePixelsPerUnit) {
        m_CachedReferencePixelsPerUnit = reference;
        // The preferred size of these types depends on the ratio as well as the mesh, so layout is
        // marked along with the vertices. An unchanged reference rebuilds nothing.
        if (m_Type == Type::Sliced || m_Type == Type::Tiled) {
            SetVerticesDirty();
            SetLayoutDirty();
        }
    }
}

// Animation writes fields directly and bypasses the setters, so nothing has been marked dirty yet.
// Both material and vertices are marked because it is not known which field changed.
void KestruneImage::OnDidApplyAnimationProperties() {
    SetMaterialDirty();
    SetVerticesDirty();
}

void KestruneImage::OnAfterDeserialise() {
    const std::int32_t limit = (m_FillMethod == FillMethod::Horizontal || m_FillMethod == FillMethod::Vertical) ? 1 : 3;
    // An origin stored for another method may be out of range: 3 fits a radial fill but not a
    // horizontal one, and becomes 0.
    if (m_FillOrigin < 0 || m_FillOrigin > limit) m_FillOrigin = 0;
    // A stored fill that is not a number counts as the default, full.
    m_FillAmount = std::isnan(m_FillAmount) ? 1.0f : Clamp01(m_FillAmount);
    // Moves the stored scale into the multiplier as its inverse: 0.5 becomes a multiplier of 2. It
    // happens only while the multiplier is still about 1, so a multiplier set on purpose is kept.
    // Resetting the scale to 1 stops a later load from converting it again.
    if (!Engine::Mathf::Approximately(spritePixelScale, 1.0f) && Engine::Mathf::Approximately(m_PixelsPerUnitMultiplier, 1.0f) &&
        spritePixelScale != 0.0f) {
        m_PixelsPerUnitMultiplier = 1.0f / spritePixelScale;
        spritePixelScale = 1.0f;
    }
    // Must follow the conversion, which can itself give a value that is too small: a scale of 200
    // gives 0.005, raised here to 0.01.
    m_PixelsPerUnitMultiplier = std::max(0.01f, m_PixelsPerUnitMultiplier);
}

Vector4 KestruneImage::GetUv() const {
    const Engine::Ref<Engine::UI::Sprite> active = activeSprite();
    return active ? active->outerUV() : Vector4();
}

Vector4 KestruneImage::GetInnerUv() const {
    const Engine::Ref<Engine::UI::Sprite> active = activeSprite();
    return active ? active->innerUV() : Vector4();
}

float KestruneImage::preferredWidth() const {
    const Engine::Ref<Engine::UI::Sprite> active = activeSprite();
    if (!active) return 0.0f;
    // Sliced and tiled images can stretch their middle, so they ask only for the sprite's minimum
    // size; the other types ask for its full width. A sprite 200 wide at a ratio of 2 prefers 100.
    if (m_Type == Type::Sliced || m_Type == Type::Tiled) return active->minSize().x / pixelsPerUnit();
    return active->rect().width() / pixelsPerUnit();
}

float KestruneImage::preferredHeight() const {
    const Engine::Ref<Engine::UI::Sprite> active = activeSprite();
    if (!active) return 0.0f;
    if (m_Type == Type::Sliced || m_Type == Type::Tiled) return active->minSize().y / pixelsPerUnit();
    return active->rect().height() / pixelsPerUnit();
}

void KestruneImage::SetNativeSize() {
    const Engine::Ref<Engine::UI::Sprite> active = activeSprite();
    const Engine::Ref<Engine::UI::RectTransform> rt = rectTransform();
    if (!active || !rt) return;
    // Bringing both anchors to one point makes the size delta the size itself, not an addition to
    // the parent's stretch. A 200 x 100 sprite at a ratio of 2 then measures 100 x 50.
    rt->SetAnchorMax(rt->anchorMin());
    rt->SetSizeDelta(active->rect().size() / pixelsPerUnit());
    SetAllDirty();
}

// Decides whether a pointer hits by the sprite's alpha under it. The screen point becomes a point
// in the rectangle, then a sprite pixel, undoing the stretching or tiling of the drawn mesh, and
// then a texture coordinate whose alpha is compared with the threshold.
bool KestruneImage::IsRaycastLocationValid(const Vector2& screenPoint, const Engine::Ref<Engine::Camera>& eventCamera) const {
    const float threshold = m_AlphaHitTestMinimumThreshold;
    // Thresholds of 0 or less accept every point without touching the texture, and none above 1
    // can be met, since alpha ends at 1. Only values between need the sampling below.
    if (threshold <= 0.0f) return true;
    if (threshold > 1.0f) return false;
    const Engine::Ref<Engine::UI::Sprite> active = activeSprite();
    if (!active) return true;
    const Engine::Ref<Engine::UI::RectTransform> rt = rectTransform();
    Vector2 local;
    if (!rt || !Engine::UI::PointerGeometry::ScreenPointToLocalPointInRectangle(*rt, screenPoint, eventCamera, local)) return false;
    const Rect r = GetPixelAdjustedRect();
    // The local point is measured from the pivot; this moves it to the lower-left corner. With a
    // width of 100 and a pivot of 0.5, -50 becomes 0 and 50 becomes 100.
    local.x += rt->pivot().x * r.width();
    local.y += rt->pivot().y * r.height();
    const Rect spriteRect = active->rect();
    const Vector4 border = active->border();
    const Vector4 adjusted = AdjustedBorders(border / multipliedPixelsPerUnit(), r);
    // Maps a distance along one axis to a sprite pixel in three zones: low border, middle, high
    // border. For a 64 pixel sprite with borders of 16, drawn 200 wide with borders of 16, a point
    // at 190 lies in the high border, 10 from the end, and maps to 64 - 10 = 54. Sliced, 100 lies
    // in the middle and maps to 16 + 84 / 168 * 32 = 32.
    auto mapAxis = [&](float value, float drawSize, float spriteSize, float lowBorder, float highBorder, float lowAdjusted, float highAdjusted) {
        if (value < lowAdjusted) return value * (lowAdjusted > 0.0f ? lowBorder / lowAdjusted : 0.0f);
        if (value > drawSize - highAdjusted) {
            const float fromFar = drawSize - value;
            return spriteSize - fromFar * (highAdjusted > 0.0f ? highBorder / highAdjusted : 0.0f);
        }
        const float innerDraw = drawSize - lowAdjusted - highAdjusted;
        const float innerSprite = spriteSize - lowBorder - highBorder;
        if (m_Type == Type::Tiled) {
            const float tile = innerSprite / multipliedPixelsPerUnit();
            if (tile <= 0.0f || innerSprite <= 0.0f) return lowBorder;
            // The remainder finds the place inside one tile. With the same sizes and tiles of 32,
            // 100 gives 84 mod 32 = 20 and maps to pixel 36.
            return lowBorder + std::fmod(value - lowAdjusted, tile) * (innerSprite / tile);
        }
        if (innerDraw <= 0.0f) return lowBorder;
        return lowBorder + (value - lowAdjusted) / innerDraw * innerSprite;
    };
    Vector2 pixel;
    if (m_Type == Type::Sliced || m_Type == Type::Tiled) {
        pixel.x = mapAxis(local.x, r.width(), spriteRect.width(), border.x, border.z, adjusted.x, adjusted.z);
        pixel.y = mapAxis(local.y, r.height(), spriteRect.height(), border.y, border.w, adjusted.y, adjusted.w);
    } else {
        pixel.x = r.width() > 0.0f ? local.x * spriteRect.width() / r.width() : 0.0f;
        pixel.y = r.height() > 0.0f ? local.y * spriteRect.height() / r.height() : 0.0f;
    }
    const Engine::Ref<Engine::Texture> texture = active->texture();
    try {
        if (!texture || texture->width <= 0 || texture->height <= 0)
            throw Engine::InvalidOperationException("The sprite has no texture.");
        const Rect textureRect = active->textureRect();
        // The pixel is offset by the sprite's place in its texture and scaled to 0..1: pixel 32 of
        // a sprite starting at 128 in a texture 512 wide samples at 160 / 512 = 0.3125.
        const Engine::Colour sample = texture->GetPixelBilinear((textureRect.x() + pixel.x) / static_cast<float>(texture->width),
                                                                (textureRect.y() + pixel.y) / static_cast<float>(texture->height));
        return sample.a >= threshold;
    } catch (const std::exception& error) {
        Engine::Debug::LogError(std::string("Using alphaHitTestMinimumThreshold greater than 0 on Image whose sprite texture cannot be read. ") +
                                    error.what() + " Also make sure to disable sprite packing for this sprite.",
                                this);
        // An alpha that cannot be read counts as a hit, so the image keeps receiving pointer
        // events and the error is logged.
        return true;
    }
}

// ---- Texture-less tracking ----

void KestruneImage::TrackTexturelessSprite() {
    // The resolved sprite is tested, so an override with a texture keeps an image off the list
    // even if its assigned sprite has none.
    const Engine::Ref<Engine::UI::Sprite> active = activeSprite();
    if (!active || active->texture()) return;
    const Engine::Ref<KestruneImage> self(this);
    // This runs on enable and again at sprite changes, so the search is what keeps an image from
    // being listed twice.
    if (std::find(m_TrackedTexturelessImages.begin(), m_TrackedTexturelessImages.end(), self) != m_TrackedTexturelessImages.end()) return;
    m_TrackedTexturelessImages.push_back(self);
    m_Tracked = true;
}

void KestruneImage::UntrackTexturelessSprite() {
    const Engine::Ref<KestruneImage> self(this);
    // Dead entries go too: the list must not grow with destroyed images.
    std::erase_if(m_TrackedTexturelessImages, [&](const Engine::Ref<KestruneImage>& image) { return image == self || !image; });
}

void KestruneImage::EnableStep() {
    MaskableGraphic::EnableStep();
    // A sprite loaded with the object never went through SetSprite, so it is checked here.
    TrackTexturelessSprite();
}

void KestruneImage::DisableStep() {
    MaskableGraphic::DisableStep();
    // The flag saves images that were never listed a pass over the shared list.
    if (m_Tracked) UntrackTexturelessSprite();
}

// ---- Mesh ----

void KestruneImage::OnPopulateMesh(VertexHelper& helper) {
    // Images without an active sprite are left to the base. The generators below rely on this
    // test: they read activeSprite() without checking it for null.
    if (!activeSprite()) {
        MaskableGraphic::OnPopulateMesh(helper);
        return;
    }
    switch (m_Type) {
    case Type::Simple: GenerateSimple(helper, m_PreserveAspect); break;
    case Type::Sliced: GenerateSliced(helper); break;
    case Type::Tiled: GenerateTiled(helper); break;
    case Type::Filled: GenerateFilled(helper); break;
    }
}

// Returns the drawn area as left, bottom, right and top edges, not as a position and a size. The
// sprite and the rect transform must exist.
Vector4 KestruneImage::DrawingDimensions(bool shouldPreserveAspect) const {
    const Engine::Ref<Engine::UI::Sprite> active = activeSprite();
    const Vector4 padding;  // sprites carry no padding here: they are never trimmed
    const Vector2 size(std::round(active->rect().width()), std::round(active->rect().height()));
    Rect r = GetPixelAdjustedRect();
    // A sprite of zero size has no ratio and no padding fractions: draw the whole rectangle.
    Vector4 v(0.0f, 0.0f, 1.0f, 1.0f);
    if (size.x > 0.0f && size.y > 0.0f)
        v = Vector4(padding.x / size.x, padding.y / size.y, (size.x - padding.z) / size.x, (size.y - padding.w) / size.y);
    if (shouldPreserveAspect && size.x > 0.0f && size.y > 0.0f && r.width() > 0.0f && r.height() > 0.0f) {
        const float spriteRatio = size.x / size.y;
        const float rectRatio = r.width() / r.height();
        const Vector2 pivot = rectTransform()->pivot();
        // The sprite is wider in proportion than the rectangle, so the width is kept and the
        // height reduced; the pivot decides where the spare space goes. A 200 x 100 sprite in a
        // 100 x 100 rectangle becomes 50 high, and a pivot of 0.5 moves it up by 25. The other
        // branch does the same with the width.
        if (spriteRatio > rectRatio) {
            const float old = r.height();
            r.SetHeight(r.width() / spriteRatio);
            r.SetY(r.y() + (old - r.height()) * pivot.y);
        } else {
            const float old = r.width();
            r.SetWidth(r.height() * spriteRatio);
            r.SetX(r.x() + (old - r.width()) * pivot.x);
        }
    }
    return {r.x() + r.width() * v.x, r.y() + r.height() * v.y, r.x() + r.width() * v.z, r.y() + r.height() * v.w};
}

// Fits the borders, already in canvas units, to the rectangle really drawn. The vector is taken by
// value, so the caller's copy is unchanged.
Vector4 KestruneImage::AdjustedBorders(Vector4 border, const Rect& adjustedRect) const {
    const Rect original = rectTransform()->rect();
    for (int axis = 0; axis < 2; ++axis) {
        const float originalSize = axis == 0 ? original.width() : original.height();
        const float size = axis == 0 ? adjustedRect.width() : adjustedRect.height();
        float& low = axis == 0 ? border.x : border.y;
        float& high = axis == 0 ? border.z : border.w;
        if (originalSize != 0.0f) {
            // Pixel adjustment may have changed the size slightly; the borders follow in the same
            // proportion. A size of zero has no proportion and is skipped.
            const float scale = size / originalSize;
            low *= scale;
            high *= scale;
        }
        const float sum = low + high;
        if (sum != 0.0f && sum > size) {
            // Borders that do not fit together are shrunk by one factor so that they meet without
            // overlapping: 30 and 10 in a size of 20 become 15 and 5.
            const float scale = size / sum;
            low *= scale;
            high *= scale;
        }
    }
    return border;
}

void KestruneImage::GenerateSimple(VertexHelper& helper, bool shouldPreserveAspect) const {
    helper.Clear();
    // The sprite's own mesh of a rectangular sprite is its rectangle: both paths draw one quad.
    AddQuad(helper, MakeQuad(DrawingDimensions(shouldPreserveAspect), GetUv()), Colour32(color()));
}

void KestruneImage::GenerateSliced(VertexHelper& helper) const {
    if (!hasBorder()) {
        // Without borders there is nothing to slice, and the sprite is stretched over the whole
        // rectangle whatever the preserve-aspect setting.
        GenerateSimple(helper, false);
        return;
    }
    const Engine::Ref<Engine::UI::Sprite> active = activeSprite();
    const Vector4 outer = active->outerUV();
    const Vector4 inner = active->innerUV();
    const Vector4 padding;
    const Rect r = GetPixelAdjustedRect();
    const Vector4 border = AdjustedBorders(active->border() / multipliedPixelsPerUnit(), r);
    const float us[4] = {outer.x, inner.x, inner.z, outer.z};
    const float vs[4] = {outer.y, inner.y, inner.w, outer.w};
    const Colour32 colour(color());
    // Four cuts per axis bound the three columns and rows, in the same order as the texture cuts
    // in us and vs. A rectangle from -100 to 100 with borders of 16 is cut at -100, -84, 84 and
    // 100.
    const float xs[4] = {r.x() + padding.x, r.x() + border.x, r.x() + r.width() - border.z, r.x() + r.width() - padding.z};
    const float ys[4] = {r.y() + padding.y, r.y() + border.y, r.y() + r.height() - border.w, r.y() + r.height() - padding.w};
    helper.Clear();
    Engine::UI::ImageMesh::AddNineSlice(helper, xs, ys, us, vs, colour, m_FillCenter);
}

// Repeats the sprite's middle over the area inside the borders and repeats the border strips along
// the edges. Positions are worked out from the rectangle's lower-left corner, and origin is added
// only when a quad is emitted. The steps are the tile size, the single-quad shortcut, the tile
// counts and their limit, and then the quads.
void KestruneImage::GenerateTiled(VertexHelper& helper) const {
    helper.Clear();
    const Engine::Ref<Engine::UI::Sprite> active = activeSprite();
    const Vector4 outer = active->outerUV();
    const Vector4 inner = active->innerUV();
    const Vector4 spriteBorder = active->border();
    const Vector2 spriteSize = active->rect().size();
    const Rect r = GetPixelAdjustedRect();
    const float ppu = multipliedPixelsPerUnit();
    // A tile is the sprite without its borders, in canvas units: 64 pixels with two borders of 16
    // at a ratio of 1 give 32.
    double tileWidth = (spriteSize.x - spriteBorder.x - spriteBorder.z) / ppu;
    double tileHeight = (spriteSize.y - spriteBorder.y - spriteBorder.w) / ppu;
    const Vector4 border = AdjustedBorders(spriteBorder / ppu, r);
    const float xMin = border.x, yMin = border.y, xMax = r.width() - border.z, yMax = r.height() - border.w;
    const double spanW = static_cast<double>(xMax) - xMin, spanH = static_cast<double>(yMax) - yMin;
    // A sprite that is all border on an axis has no middle to repeat, so one tile covers the whole
    // span.
    if (tileWidth <= 0.0) tileWidth = spanW;
    if (tileHeight <= 0.0) tileHeight = spanH;
    const bool withBorder = hasBorder();
    const Colour32 colour(color());
    const Vector2 origin = r.position();
    // An empty inner span (or an empty tile) has no centre: drawing it would divide by zero or never end.
    const bool centre = m_FillCenter && spanW > 0.0 && spanH > 0.0 && tileWidth > 0.0 && tileHeight > 0.0;

    // A borderless sprite alone in a repeating texture needs only one quad, since the sampler does
    // the tiling: a span of 100 with tiles of 32 runs 3.125 times through the texture. A packed
    // sprite cannot do this, because coordinates beyond its edge would show its neighbours.
    if (!withBorder && !active->packed() && active->wrapMode() == Engine::TextureWrapMode::Repeat) {
        if (!centre) return;
        const float repeatX = static_cast<float>(spanW / tileWidth), repeatY = static_cast<float>(spanH / tileHeight);
        AddQuad(helper, Vector2(xMin, yMin) + origin, Vector2(xMax, yMax) + origin, colour, Vector2(inner.x * repeatX, inner.y * repeatY),
                Vector2(inner.z * repeatX, inner.w * repeatY));
        return;
    }
    if (!centre && !withBorder) return;

    // Counts in 64 bits: a tiny tile on a large rectangle overflows 32.
    std::int64_t nW = 0, nH = 0;
    // Rounded up because the last tile may be cut: 100 / 32 gives 4. The counts are needed even
    // when the centre is not drawn, since the border strips use the same steps.
    if (spanW > 0.0 && tileWidth > 0.0) nW = static_cast<std::int64_t>(std::ceil(spanW / tileWidth));
    if (spanH > 0.0 && tileHeight > 0.0) nH = static_cast<std::int64_t>(std::ceil(spanH / tileHeight));
    std::int64_t vertices = 0;
    // Four vertices per quad. For 4 x 3 tiles with borders that is 4 * 6 * 5 = 120; the extra two
    // per axis are the border columns and rows. With the border alone it is 2 * (4 + 3) strips and
    // 4 corners, 18 quads or 72 vertices.
    if (centre) vertices = withBorder ? 4 * (nW + 2) * (nH + 2) : 4 * nW * nH;
    else vertices = (nW + nH + 2) * 2 * 4;
    if (vertices > kMaxTiledVertices && nW > 0 && nH > 0) {
        Engine::Debug::LogError("Too many sprite tiles on Image " + QuotedName(*this) +
                                    ". The tile size will be increased. To remove the limit on the number of tiles, set the Wrap mode to "
                                    "Repeat in the Image Import Settings",
                                this);
        double targetW = 0.0, targetH = 0.0;
        if (centre) {
            const double ratio = withBorder ? static_cast<double>(nW + 2) / static_cast<double>(nH + 2)
                                            : static_cast<double>(nW) / static_cast<double>(nH);
            // The two targets multiply to 16250 quads, which is 65000 vertices. A square grid gets
            // 127.47 per axis, rounded down to 127, or 64516 vertices.
            targetW = std::sqrt(16250.0 / ratio);
            targetH = targetW * ratio;
            if (withBorder) {
                // The target counted the border columns and rows too; taking them off leaves the
                // tiles of the middle.
                targetW -= 2.0;
                targetH -= 2.0;
            }
        } else {
            const double ratio = static_cast<double>(nW) / static_cast<double>(nH);
            // For the border alone the two counts add up to 8123, and (8123 + 2) * 8 is again
            // 65000 vertices.
            targetW = 16246.0 / (2.0 * (1.0 + ratio));
            targetH = targetW * ratio;
        }
        // At least one tile per axis: a count of 0 would divide the span by zero.
        const double countW = std::max(1.0, std::floor(targetW)), countH = std::max(1.0, std::floor(targetH));
        // The span is divided by the new count, so the enlarged tiles fill it exactly. The counts
        // must be replaced together with the sizes, or the loops below would run past the span.
        tileWidth = spanW / countW;
        tileHeight = spanH / countH;
        nW = static_cast<std::int64_t>(countW);
        nH = static_cast<std::int64_t>(countH);
    }

    // Gives the edges of tile i and the part of it that shows. In a span of 100 with tiles of 32,
    // the fourth tile starts at 96 and is cut at 100, so its fraction is 4 / 32 = 0.125. Each
    // start is computed from the index, so rounding errors do not add up.
    auto column = [&](std::int64_t i, float& x1, float& x2, float& uFraction) {
        x1 = static_cast<float>(xMin + static_cast<double>(i) * tileWidth);
        x2 = std::min(static_cast<float>(xMin + static_cast<double>(i + 1) * tileWidth), xMax);
        uFraction = static_cast<float>((x2 - x1) / tileWidth);
    };
    auto row = [&](std::int64_t j, float& y1, float& y2, float& vFraction) {
        y1 = static_cast<float>(yMin + static_cast<double>(j) * tileHeight);
        y2 = std::min(static_cast<float>(yMin + static_cast<double>(j + 1) * tileHeight), yMax);
        vFraction = static_cast<float>((y2 - y1) / tileHeight);
    };
    if (centre) {
        for (std::int64_t j = 0; j < nH; ++j) {
            float y1 = 0.0f, y2 = 0.0f, vf = 0.0f;
            row(j, y1, y2, vf);
            for (std::int64_t i = 0; i < nW; ++i) {
                float x1 = 0.0f, x2 = 0.0f, uf = 0.0f;
                column(i, x1, x2, uf);
                // The texture range is cut by the same fractions as the quad, so a partial tile is
                // cropped and not squeezed.
                AddQuad(helper, Vector2(x1, y1) + origin, Vector2(x2, y2) + origin, colour, {inner.x, inner.y},
                        {inner.x + (inner.z - inner.x) * uf, inner.y + (inner.w - inner.y) * vf});
            }
        }
    }
    if (!withBorder) return;
    // Left and right strips along the rows, bottom and top strips along the columns, then the corners.
    for (std::int64_t j = 0; j < nH; ++j) {
        float y1 = 0.0f, y2 = 0.0f, vf = 0.0f;
        row(j, y1, y2, vf);
        // The side strips use the same row edges and fractions as the centre tiles, so their
        // pattern lines up with the rows beside them.
        const float v2 = inner.y + (inner.w - inner.y) * vf;
        if (border.x > 0.0f) AddQuad(helper, Vector2(0.0f, y1) + origin, Vector2(xMin, y2) + origin, colour, {outer.x, inner.y}, {inner.x, v2});
        if (border.z > 0.0f)
            AddQuad(helper, Vector2(xMax, y1) + origin, Vector2(r.width(), y2) + origin, colour, {inner.z, inner.y}, {outer.z, v2});
    }
    for (std::int64_t i = 0; i < nW; ++i) {
        float x1 = 0.0f, x2 = 0.0f, uf = 0.0f;
        column(i, x1, x2, uf);
        // Cut like the centre columns, so the bottom and top strips meet the tiles without a
        // shift.
        const float u2 = inner.x + (inner.z - inner.x) * uf;
        if (border.y > 0.0f) AddQuad(helper, Vector2(x1, 0.0f) + origin, Vector2(x2, yMin) + origin, colour, {inner.x, outer.y}, {u2, inner.y});
        if (border.w > 0.0f)
            AddQuad(helper, Vector2(x1, yMax) + origin, Vector2(x2, r.height()) + origin, colour, {inner.x, inner.w}, {u2, outer.w});
    }
    const float xs[4] = {0.0f, xMin, xMax, r.width()};
    const float ys[4] = {0.0f, yMin, yMax, r.height()};
    const float us[4] = {outer.x, inner.x, inner.z, outer.z};
    const float vs[4] = {outer.y, inner.y, inner.w, outer.w};
    // Intervals 0 and 2 are the outer ones on each axis, so the four combinations are the corners;
    // 1 would be the middle, already covered above.
    for (int x : {0, 2})
        for (int y : {0, 2}) {
            // A corner exists only where both of its sides have a border; the others would be
            // empty quads.
            if (xs[x + 1] <= xs[x] || ys[y + 1] <= ys[y]) continue;
            AddQuad(helper, Vector2(xs[x], ys[y]) + origin, Vector2(xs[x + 1], ys[y + 1]) + origin, colour, {us[x], vs[y]},
                    {us[x + 1], vs[y + 1]});
        }
}

// The fill methods are the engine image's, value for value.
static_assert(static_cast<int>(KestruneImage::FillMethod::Radial360) == static_cast<int>(Engine::UI::Image::FillMethod::Radial360));

void KestruneImage::GenerateFilled(VertexHelper& helper) const {
    helper.Clear();
    // The fill is given the rectangle from DrawingDimensions, so with the aspect preserved it is
    // the fitted area that is filled, not the whole rectangle.
    Engine::UI::ImageMesh::AddFilled(helper, DrawingDimensions(m_PreserveAspect), activeSprite()->outerUV(), Colour32(color()),
                                     static_cast<Engine::UI::Image::FillMethod>(m_FillMethod), m_FillOrigin, m_FillAmount, m_FillClockwise);
}

} // namespace Kestrune::Ui

namespace Kestrune::Ui {

// Registers the fields to be stored. Among them m_FillOrigin, m_FillAmount, spritePixelScale and
// m_PixelsPerUnitMultiplier can arrive out of range and are corrected in OnAfterDeserialise; a new
// field with a limited range needs its check there too.
void KestruneImage::Reflect(Engine::TypeBuilder<KestruneImage>& builder) {
    builder.Field("m_Sprite", &KestruneImage::m_Sprite).Private().Stored();
    builder.Field("m_OverrideSprite", &KestruneImage::m_OverrideSprite).Private().Stored();
    builder.Field("useEmptySprite", &KestruneImage::useEmptySprite).Private().Stored();
    builder.Field("alpha", &KestruneImage::alpha).Private().Stored();
    builder.Field("m_OverrideColour", &KestruneImage::m_OverrideColour).Private().Stored();
    builder.Field("m_OverrideMaterial", &KestruneImage::m_OverrideMaterial).Private().Stored();
    builder.Field("m_Type", &KestruneImage::m_Type).Private().Stored();
    builder.Field("m_PreserveAspect", &KestruneImage::m_PreserveAspect).Private().Stored();
    builder.Field("m_FillCenter", &KestruneImage::m_FillCenter).Private().Stored();
    builder.Field("m_FillMethod", &KestruneImage::m_FillMethod).Private().Stored();
    builder.Field("m_FillAmount", &KestruneImage::m_FillAmount).Private().Stored();
    builder.Field("m_FillClockwise", &KestruneImage::m_FillClockwise).Private().Stored();
    builder.Field("m_FillOrigin", &KestruneImage::m_FillOrigin).Private().Stored();
    builder.Field("m_AutoPixelsPerUnit", &KestruneImage::m_AutoPixelsPerUnit).Private().Stored();
    builder.Field("m_AlphaHitTestMinimumThreshold", &KestruneImage::m_AlphaHitTestMinimumThreshold).Private().Stored();
    builder.Field("m_Tracked", &KestruneImage::m_Tracked).Private().Stored();
    builder.Field("m_UseSpriteMesh", &KestruneImage::m_UseSpriteMesh).Private().Stored();
    builder.Field("spritePixelScale", &KestruneImage::spritePixelScale).Private().Stored();
    builder.Field("m_PixelsPerUnitMultiplier", &KestruneImage::m_PixelsPerUnitMultiplier).Private().Stored();
    builder.Field("m_CachedReferencePixelsPerUnit", &KestruneImage::m_CachedReferencePixelsPerUnit).Private().Stored();
}

} // namespace Kestrune::Ui
