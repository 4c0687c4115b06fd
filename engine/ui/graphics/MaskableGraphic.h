#pragma once
// A graphic that masks clip: every enabled rect mask at or above it (up to the root canvas)
// narrows the renderer's clip rectangle, in the root canvas' space; every enabled stencil mask
// above it adds a stencil level and clips to its graphic's rectangle as well (the headless stand-in
// for the stencil). A graphic wholly outside its clip rectangle is culled. IsClippedAt is the
// raycaster's test of a point against the same clipping.

#include <cstdint>

#include "engine/math/Vector3.h"
#include "engine/ui/graphics/Graphic.h"

namespace Engine::UI {

/// A graphic clipped by masks (see the top of this header).
class MaskableGraphic : public Graphic {
    ENGINE_COMPONENT(MaskableGraphic, Graphic)
    static void Reflect(::Engine::TypeBuilder<MaskableGraphic>& builder);

public:
    bool maskable() const { return m_Maskable; }
    void SetMaskable(bool value);

    /// Recomputes the clip rectangle, culling and stencil depth from the masks above.
    void UpdateClipping();
    /// Whether a world point on the canvas plane is outside the clip rectangle.
    bool IsClippedAt(const Vector3& worldPoint) const;

protected:
    MaskableGraphic() = default;

    bool m_Maskable = true;
};

} // namespace Engine::UI
