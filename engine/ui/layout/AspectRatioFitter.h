#pragma once
// Keeps its own rect transform at an aspect ratio (width / height):
//   None                 leaves the rectangle alone;
//   WidthControlsHeight  height = width / aspectRatio (set in the vertical pass, after widths);
//   HeightControlsWidth  width = height * aspectRatio (set in the horizontal pass);
//   FitInParent          the largest rectangle of that ratio inside the parent;
//   EnvelopeParent       the smallest rectangle of that ratio that covers the parent
// (both centred on the parent for a centred pivot: the rectangle grows or shrinks about its pivot).
// The two parent modes stretch the anchors over the parent and set position and size (nothing
// without a parent rect transform). A change of mode or ratio, enabling, disabling and a change of
// its rectangle (the parent's resize reaches it through its stretched anchors) mark the layout for
// rebuild. A ratio that is not positive and finite is refused by the setter; one read from a data
// file leaves the rectangle alone.

#include "engine/ui/core/RectTransform.h"
#include "engine/ui/core/UIBehaviour.h"
#include "engine/ui/layout/DrivenRectTransformTracker.h"
#include "engine/ui/layout/ILayoutController.h"

namespace Engine::UI {

/// Holds its rectangle at an aspect ratio (see the top of this header).
class AspectRatioFitter : public UIBehaviour, public ILayoutSelfController {
    ENGINE_COMPONENT(AspectRatioFitter, UIBehaviour)
    ENGINE_INTERFACES(ILayoutSelfController);
    static void Reflect(::Engine::TypeBuilder<AspectRatioFitter>& builder);

public:
    /// How the ratio is kept.
    enum class AspectMode { None = 0, WidthControlsHeight = 1, HeightControlsWidth = 2, FitInParent = 3, EnvelopeParent = 4 };

    AspectRatioFitter() = default;

    AspectMode aspectMode() const { return m_AspectMode; }
    void SetAspectMode(AspectMode value);
    float aspectRatio() const { return m_AspectRatio; }
    /// ArgumentOutOfRangeException for a value that is not positive and finite.
    void SetAspectRatio(float value);

    Ref<RectTransform> rectTransform() const;

    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

protected:
    void EnableStep() override;
    void DisableStep() override;
    /// Marks the layout for rebuild (while active and enabled).
    void SetDirty();

    AspectMode m_AspectMode = AspectMode::None;
    float m_AspectRatio = 1.0f;

private:
    bool RatioUsable() const;
    void FitToParent(RectTransform& rect, const RectTransform& parent);

    DrivenRectTransformTracker m_Tracker;
};

} // namespace Engine::UI
