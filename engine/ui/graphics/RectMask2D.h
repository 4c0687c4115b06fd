#pragma once
// Clips the graphics at and below it to its rectangle less `padding` (left, bottom, right, top).

#include "engine/math/Rect.h"
#include "engine/math/Vector4.h"
#include "engine/ui/core/UIBehaviour.h"

namespace Engine::UI {

class Canvas;

/// A rectangular clip for a subtree.
class RectMask2D : public UIBehaviour {
    ENGINE_COMPONENT(RectMask2D, UIBehaviour)
    static void Reflect(::Engine::TypeBuilder<RectMask2D>& builder);

public:
    RectMask2D() = default;

    Vector4 padding() const { return m_Padding; }
    void SetPadding(const Vector4& value);
    /// The clip rectangle in the root canvas' space.
    Rect canvasRect() const;
    /// Whether a world point on the canvas plane lies inside the clip rectangle.
    bool IsRaycastLocationValid(const Vector3& worldPoint) const;

    void OnRectTransformDimensionsChange() override;

protected:
    void EnableStep() override;
    void DisableStep() override;

private:
    void MarkCanvas() const;

    Vector4 m_Padding;
};

} // namespace Engine::UI
