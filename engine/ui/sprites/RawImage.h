#pragma once
// Draws a texture (no sprite) over the rectangle with the texture coordinates of `uvRect`.

#include "engine/math/Rect.h"
#include "engine/ui/graphics/MaskableGraphic.h"

namespace Engine::UI {

/// A texture graphic.
class RawImage : public MaskableGraphic {
    ENGINE_COMPONENT(RawImage, MaskableGraphic)
    static void Reflect(::Engine::TypeBuilder<RawImage>& builder);

public:
    RawImage() = default;

    Ref<Texture> texture() const { return m_Texture; }
    void SetTexture(const Ref<Texture>& value);
    Rect uvRect() const { return m_UVRect; }
    void SetUVRect(const Rect& value);
    /// The texture, else the material's, else white.
    Ref<Texture> mainTexture() const override;
    /// Sizes the rectangle to the texture's pixels times the uv rectangle.
    void SetNativeSize() override;

protected:
    void OnPopulateMesh(VertexHelper& helper) override;

    Ref<Texture> m_Texture;
    Rect m_UVRect{0.0f, 0.0f, 1.0f, 1.0f};
};

} // namespace Engine::UI
