#pragma once
// A drop shadow: a copy of the graphic's mesh offset by `effectDistance` in `effectColor` (its alpha
// times the vertex alpha when `useGraphicAlpha`), drawn before (behind) the original.

#include "engine/math/Colour.h"
#include "engine/math/Vector2.h"
#include "engine/ui/graphics/BaseMeshEffect.h"

namespace Engine::UI {

/// A shadow mesh effect (see the top of this header).
class Shadow : public BaseMeshEffect {
    ENGINE_COMPONENT(Shadow, BaseMeshEffect)
    static void Reflect(::Engine::TypeBuilder<Shadow>& builder);

public:
    Shadow() = default;

    Colour effectColor() const { return m_EffectColor; }
    void SetEffectColor(const Colour& value);
    Vector2 effectDistance() const { return m_EffectDistance; }
    /// Each axis clamped to +-600.
    void SetEffectDistance(const Vector2& value);
    bool useGraphicAlpha() const { return m_UseGraphicAlpha; }
    void SetUseGraphicAlpha(bool value);

    void ModifyMesh(VertexHelper& helper) override;

protected:
    /// Appends a shadow copy of the original vertices [0, count) and triangles, placed in front of them.
    void AddCopy(VertexHelper& helper, std::int32_t vertexCount, std::int32_t indexCount, const Vector2& offset) const;

    Colour m_EffectColor{0.0f, 0.0f, 0.0f, 0.5f};
    Vector2 m_EffectDistance{1.0f, -1.0f};
    bool m_UseGraphicAlpha = true;
};

} // namespace Engine::UI
