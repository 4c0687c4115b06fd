#pragma once
// The engine's image that keeps sliced borders crisp when drawn smaller than its sprite: with
// `autoPixelsPerUnit` on, its pixels-per-unit multiplier is the larger of sprite size over drawn
// size on the two axes when either exceeds 1, else 1, updated before each geometry update and each
// preferred-size read. A rectangle without area on an axis, or no sprite, leaves that axis (or the
// multiplier) alone. Its preferred sizes are the engine image's: the sprite's size (the border's for
// sliced and tiled images) over its pixels per unit.

#include "engine/math/Vector4.h"
#include "engine/ui/layout/ILayoutElement.h"
#include "engine/ui/sprites/Image.h"

namespace Kestrune::Ui {

/// An image with an automatic pixels-per-unit multiplier (see the top of this header).
class AutoAdjustImage : public Engine::UI::Image, public Engine::UI::ILayoutElement {
    ENGINE_COMPONENT(AutoAdjustImage, Engine::UI::Image)
    ENGINE_INTERFACES(Engine::UI::ILayoutElement);
    static void Reflect(::Engine::TypeBuilder<AutoAdjustImage>& builder);

public:
    AutoAdjustImage() = default;

    /// Adjust the multiplier automatically.
    bool autoPixelsPerUnit = false;

    /// The sprite drawn.
    Engine::Ref<Engine::UI::Sprite> ActiveSprite() const { return sprite(); }
    /// The active sprite's inner and outer UVs (xMin, yMin, xMax, yMax); zero without sprite.
    Engine::Vector4 GetInnerUv() const;
    Engine::Vector4 GetUv() const;
    /// Applies the automatic multiplier (see the top of this header).
    void UpdatePixelsPerUnit();

    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}
    float minWidth() const override { return 0.0f; }
    float preferredWidth() const override;
    float flexibleWidth() const override { return -1.0f; }
    float minHeight() const override { return 0.0f; }
    float preferredHeight() const override;
    float flexibleHeight() const override { return -1.0f; }
    std::int32_t layoutPriority() const override { return 0; }

protected:
    void EnableStep() override;
    void UpdateGeometry() override;

private:
    /// The multiplier the automatic rule asks for, or none.
    bool AutomaticMultiplier(float& multiplier) const;
};

} // namespace Kestrune::Ui
