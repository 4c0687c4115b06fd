#pragma once
// The framework's image graphic, drawn in place of the engine's image on every panel. It draws its
// active sprite (none while the empty-sprite switch is on, else the override sprite, else the base
// sprite) in four modes:
// - Simple: one quad whose UVs come from the virtual GetUv (derived graphics replace it);
// - Sliced: a 3 x 3 grid from the sprite's border, borders shrunk to fit a small rectangle;
// - Tiled: the inner part repeated at its size, borders around it; at most 65000 vertices (the
//   tiles grow beyond that, with a logged error); a repeating, unpacked texture without border is
//   one quad whose UVs run past the sprite;
// - Filled: a part of the quad by the fill amount, horizontal, vertical or radial.
// The drawn colour is the override colour when set, else the base colour, with alpha x `alpha`;
// the drawn material is the override material, else the assigned one, else the default.
// Populators that capture the authored look read baseColour() and baseMaterial(): the effective
// colour already carries the alpha factor, so capturing it would apply the factor twice.
// Setters compare before they assign and mark only what they change.

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/math/Colour.h"
#include "engine/math/Vector4.h"
#include "engine/scene/ISerialisationCallbackReceiver.h"
#include "engine/ui/events/ICanvasRaycastFilter.h"
#include "engine/ui/graphics/MaskableGraphic.h"
#include "engine/ui/layout/ILayoutElement.h"
#include "engine/ui/sprites/Sprite.h"

namespace Kestrune::Ui {

/// The framework's sprite graphic (see the top of this header).
class KestruneImage : public Engine::UI::MaskableGraphic,
                      public Engine::ISerialisationCallbackReceiver,
                      public Engine::UI::ILayoutElement,
                      public Engine::UI::ICanvasRaycastFilter {
    ENGINE_COMPONENT(KestruneImage, Engine::UI::MaskableGraphic)
    ENGINE_INTERFACES(Engine::UI::ILayoutElement);
    static void Reflect(::Engine::TypeBuilder<KestruneImage>& builder);

public:
    enum class Type { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
    enum class FillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };
    enum class OriginHorizontal { Left = 0, Right = 1 };
    enum class OriginVertical { Bottom = 0, Top = 1 };
    enum class Origin90 { BottomLeft = 0, TopLeft = 1, TopRight = 2, BottomRight = 3 };
    enum class Origin180 { Bottom = 0, Left = 1, Top = 2, Right = 3 };
    enum class Origin360 { Bottom = 0, Right = 1, Top = 2, Left = 3 };

    /// The most vertices a tiled image emits.
    static constexpr std::int64_t kMaxTiledVertices = 65000;

    KestruneImage() = default;

    // Sprites.
    Engine::Ref<Engine::UI::Sprite> sprite() const { return m_Sprite; }
    void SetSprite(const Engine::Ref<Engine::UI::Sprite>& value);
    /// Reads the active sprite.
    Engine::Ref<Engine::UI::Sprite> overrideSprite() const { return activeSprite(); }
    void SetOverrideSprite(const Engine::Ref<Engine::UI::Sprite>& value);
    /// None while drawing without sprite; else the override sprite when set; else the base sprite.
    Engine::Ref<Engine::UI::Sprite> activeSprite() const;
    bool overrideEmptySprite() const { return useEmptySprite; }
    void SetOverrideEmptySprite(bool value);

    // Colour and material.
    /// Always a value: the effective colour.
    Engine::Colour overrideColour() const { return color(); }
    /// Stores the override (an empty one gives the base colour back).
    void SetOverrideColour(const std::optional<Engine::Colour>& value);
    Engine::Colour activeColour() const { return color(); }
    /// The override colour when set, else the base colour; alpha x `alpha` in both cases.
    Engine::Colour color() const override;
    /// Sets the base colour.
    void SetColor(const Engine::Colour& value) override;
    /// The authored base colour, without override and alpha factor.
    Engine::Colour baseColour() const { return m_Color; }
    float alphaFactor() const { return alpha; }
    void SetAlphaFactor(float value);
    Engine::Ref<Engine::Material> overrideMaterial() const { return material(); }
    void SetOverrideMaterial(const Engine::Ref<Engine::Material>& value);
    /// The override material, else the assigned one, else the default UI material.
    Engine::Ref<Engine::Material> material() const override;
    /// Sets the assigned material.
    void SetMaterial(const Engine::Ref<Engine::Material>& value) override;
    /// The assigned material (none when none is assigned), without override.
    Engine::Ref<Engine::Material> baseMaterial() const { return m_Material; }
    /// The active sprite's texture; else the material's main texture; else white.
    Engine::Ref<Engine::Texture> mainTexture() const override;

    // Mesh settings.
    Type type() const { return m_Type; }
    void SetType(Type value);
    bool preserveAspect() const { return m_PreserveAspect; }
    void SetPreserveAspect(bool value);
    bool fillCenter() const { return m_FillCenter; }
    void SetFillCenter(bool value);
    FillMethod fillMethod() const { return m_FillMethod; }
    /// Also resets the origin to 0.
    void SetFillMethod(FillMethod value);
    float fillAmount() const { return m_FillAmount; }
    /// Clamped to 0..1; a value that is not a number is refused (logged, the amount kept).
    void SetFillAmount(float value);
    bool fillClockwise() const { return m_FillClockwise; }
    void SetFillClockwise(bool value);
    std::int32_t fillOrigin() const { return m_FillOrigin; }
    void SetFillOrigin(std::int32_t value);
    bool useSpriteMesh() const { return m_UseSpriteMesh; }
    void SetUseSpriteMesh(bool value);
    bool autoPixelsPerUnit() const { return m_AutoPixelsPerUnit; }
    void SetAutoPixelsPerUnit(bool value);
    float alphaHitTestMinimumThreshold() const { return m_AlphaHitTestMinimumThreshold; }
    void SetAlphaHitTestMinimumThreshold(float value) { m_AlphaHitTestMinimumThreshold = value; }
    float eventAlphaThreshold() const { return 1.0f - m_AlphaHitTestMinimumThreshold; }
    void SetEventAlphaThreshold(float value) { m_AlphaHitTestMinimumThreshold = 1.0f - value; }
    float pixelsPerUnitMultiplier() const { return m_PixelsPerUnitMultiplier; }
    /// At least 0.01; marks the vertices dirty every time.
    void SetPixelsPerUnitMultiplier(float value);

    bool hasBorder() const;
    bool HorizontalSliced() const;
    bool VerticalSliced() const;
    bool NineSliced() const;
    float pixelsPerUnit() const;
    float multipliedPixelsPerUnit() const { return pixelsPerUnit() * m_PixelsPerUnitMultiplier; }

    /// Clears the skip flags a sprite swap of equal size or texture sets.
    void DisableSpriteOptimizations();
    bool skipLayoutUpdate() const { return m_SkipLayoutUpdate; }
    bool skipMaterialUpdate() const { return m_SkipMaterialUpdate; }

    void OnBeforeSerialise() override {}
    /// Repairs an origin out of range and a fill out of 0..1; migrates the legacy pixel scale.
    void OnAfterDeserialise() override;

    /// The active sprite's inner UVs (inside the border; xMin, yMin, xMax, yMax); zero without sprite.
    virtual Engine::Vector4 GetInnerUv() const;
    /// The active sprite's outer UVs; zero without sprite.
    virtual Engine::Vector4 GetUv() const;

    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}
    float minWidth() const override { return 0.0f; }
    float preferredWidth() const override;
    float flexibleWidth() const override { return -1.0f; }
    float minHeight() const override { return 0.0f; }
    float preferredHeight() const override;
    float flexibleHeight() const override { return -1.0f; }
    std::int32_t layoutPriority() const override { return 0; }

    bool IsRaycastLocationValid(const Engine::Vector2& screenPoint, const Engine::Ref<Engine::Camera>& eventCamera) const override;
    void SetNativeSize() override;
    void OnCanvasHierarchyChanged() override;
    /// An animation wrote the image's properties.
    void OnDidApplyAnimationProperties();

    /// Whether the image waits in the texture-less list.
    bool tracked() const { return m_Tracked; }
    /// The images whose sprite had no texture when they were drawn.
    static const std::vector<Engine::Ref<KestruneImage>>& TrackedTexturelessImages() { return m_TrackedTexturelessImages; }

protected:
    void OnPopulateMesh(Engine::UI::VertexHelper& helper) override;
    void EnableStep() override;
    void DisableStep() override;

    Engine::Ref<Engine::UI::Sprite> m_Sprite;
    Engine::Ref<Engine::UI::Sprite> m_OverrideSprite;
    bool useEmptySprite = false;
    float alpha = 1.0f;
    std::optional<Engine::Colour> m_OverrideColour;
    Engine::Ref<Engine::Material> m_OverrideMaterial;
    Type m_Type = Type::Simple;
    bool m_PreserveAspect = false;
    bool m_FillCenter = true;
    FillMethod m_FillMethod = FillMethod::Radial360;
    float m_FillAmount = 1.0f;
    bool m_FillClockwise = true;
    std::int32_t m_FillOrigin = 0;
    bool m_AutoPixelsPerUnit = false;
    float m_AlphaHitTestMinimumThreshold = 0.0f;
    bool m_Tracked = false;
    bool m_UseSpriteMesh = false;
    float spritePixelScale = 1.0f;
    float m_PixelsPerUnitMultiplier = 1.0f;
    float m_CachedReferencePixelsPerUnit = 100.0f;

private:
    /// The drawing rectangle (xMin, yMin, xMax, yMax), inside the sprite's padding.
    Engine::Vector4 DrawingDimensions(bool shouldPreserveAspect) const;
    /// The border in canvas units, shrunk to fit `rect`.
    Engine::Vector4 AdjustedBorders(Engine::Vector4 border, const Engine::Rect& adjustedRect) const;
    void GenerateSimple(Engine::UI::VertexHelper& helper, bool shouldPreserveAspect) const;
    void GenerateSliced(Engine::UI::VertexHelper& helper) const;
    void GenerateTiled(Engine::UI::VertexHelper& helper) const;
    void GenerateFilled(Engine::UI::VertexHelper& helper) const;
    void TrackTexturelessSprite();
    void UntrackTexturelessSprite();

    bool m_SkipLayoutUpdate = false;
    bool m_SkipMaterialUpdate = false;

    static std::vector<Engine::Ref<KestruneImage>> m_TrackedTexturelessImages;
};

} // namespace Kestrune::Ui
