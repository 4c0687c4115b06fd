#pragma once
// The engine's image: draws a sprite (or, without one, the plain rectangle) as
// - Simple: one quad over the rectangle (preserveAspect fits the sprite's ratio inside it);
// - Sliced: a 3 x 3 grid from the sprite's border (borders shrink to fit a small rectangle;
//   fillCenter false leaves the middle out);
// - Tiled: the sprite's inner part repeated at its size in canvas units, borders around it;
// - Filled: a part of the quad by fillAmount: Horizontal and Vertical from the origin's edge,
//   Radial90 around a corner, Radial180 around an edge's middle, Radial360 around the centre,
//   clockwise or not (the sweep starts along the origin edge).
// Pixels per unit: the sprite's over the canvas' reference pixels per unit.

#include <cstdint>

#include "engine/math/Vector4.h"
#include "engine/ui/graphics/MaskableGraphic.h"
#include "engine/ui/sprites/Sprite.h"

namespace Engine::UI {

/// A sprite graphic (see the top of this header).
class Image : public MaskableGraphic {
    ENGINE_COMPONENT(Image, MaskableGraphic)
    static void Reflect(::Engine::TypeBuilder<Image>& builder);

public:
    enum class Type { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
    enum class FillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };
    enum class OriginHorizontal { Left = 0, Right = 1 };
    enum class OriginVertical { Bottom = 0, Top = 1 };
    enum class Origin90 { BottomLeft = 0, TopLeft = 1, TopRight = 2, BottomRight = 3 };
    enum class Origin180 { Bottom = 0, Left = 1, Top = 2, Right = 3 };
    enum class Origin360 { Bottom = 0, Right = 1, Top = 2, Left = 3 };

    Image() = default;

    Ref<Sprite> sprite() const { return m_Sprite; }
    void SetSprite(const Ref<Sprite>& value);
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
    /// Clamped to 0..1.
    void SetFillAmount(float value);
    bool fillClockwise() const { return m_FillClockwise; }
    void SetFillClockwise(bool value);
    std::int32_t fillOrigin() const { return m_FillOrigin; }
    void SetFillOrigin(std::int32_t value);
    float pixelsPerUnitMultiplier() const { return m_PixelsPerUnitMultiplier; }
    /// At least 0.01.
    void SetPixelsPerUnitMultiplier(float value);

    /// Sprite pixels per unit over the canvas' reference pixels per unit.
    float pixelsPerUnit() const;
    bool hasBorder() const;
    Ref<Texture> mainTexture() const override;
    void SetNativeSize() override;

protected:
    void OnPopulateMesh(VertexHelper& helper) override;

    Ref<Sprite> m_Sprite;
    Type m_Type = Type::Simple;
    bool m_PreserveAspect = false;
    bool m_FillCenter = true;
    FillMethod m_FillMethod = FillMethod::Radial360;
    float m_FillAmount = 1.0f;
    bool m_FillClockwise = true;
    std::int32_t m_FillOrigin = 0;
    float m_PixelsPerUnitMultiplier = 1.0f;

private:
    /// The rectangle drawn into (with preserve aspect) as (xMin, yMin, xMax, yMax).
    Vector4 DrawingDimensions(bool preserveAspect) const;
    void GenerateSimple(VertexHelper& helper) const;
    void GenerateSliced(VertexHelper& helper) const;
    void GenerateTiled(VertexHelper& helper) const;
    void GenerateFilled(VertexHelper& helper) const;
};

} // namespace Engine::UI
