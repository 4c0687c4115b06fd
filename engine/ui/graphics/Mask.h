#pragma once
// A stencil mask: the graphic on the same object defines the visible area of everything below it
// (MaskableGraphic explains the headless clipping); `showMaskGraphic` false hides the mask's own
// graphic while it still masks.

#include "engine/math/Vector3.h"
#include "engine/ui/core/UIBehaviour.h"

namespace Engine::UI {

class Graphic;

/// A stencil mask over a subtree.
class Mask : public UIBehaviour {
    ENGINE_COMPONENT(Mask, UIBehaviour)
    static void Reflect(::Engine::TypeBuilder<Mask>& builder);

public:
    Mask() = default;

    bool showMaskGraphic() const { return m_ShowMaskGraphic; }
    void SetShowMaskGraphic(bool value);
    /// The graphic on the same object (empty without one).
    Ref<Graphic> graphic() const;
    /// Masking: enabled, with an enabled graphic beside it.
    bool MaskEnabled() const;
    /// Whether a world point on the canvas plane lies inside the mask's rectangle.
    bool IsRaycastLocationValid(const Vector3& worldPoint) const;

protected:
    void EnableStep() override;
    void DisableStep() override;

private:
    void MarkCanvas() const;

    bool m_ShowMaskGraphic = true;
};

} // namespace Engine::UI
