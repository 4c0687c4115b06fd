#pragma once
// Sizes its own rect transform to the layout sizes of its object (those of a group or a text on it):
// per axis unconstrained (left alone), the minimum size or the preferred size. The size is set with
// the current anchors, so the pivot stays put. A change of mode, enabling, disabling and a change of
// its rectangle mark the layout for rebuild; disabling also takes off the driven marks.

#include "engine/ui/core/RectTransform.h"
#include "engine/ui/core/UIBehaviour.h"
#include "engine/ui/layout/DrivenRectTransformTracker.h"
#include "engine/ui/layout/ILayoutController.h"

namespace Engine::UI {

/// Fits its rectangle to its content's layout sizes (see the top of this header).
class ContentSizeFitter : public UIBehaviour, public ILayoutSelfController {
    ENGINE_COMPONENT(ContentSizeFitter, UIBehaviour)
    ENGINE_INTERFACES(ILayoutSelfController);
    static void Reflect(::Engine::TypeBuilder<ContentSizeFitter>& builder);

public:
    /// What an axis is fitted to.
    enum class FitMode { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };

    ContentSizeFitter() = default;

    FitMode horizontalFit() const { return m_HorizontalFit; }
    void SetHorizontalFit(FitMode value);
    FitMode verticalFit() const { return m_VerticalFit; }
    void SetVerticalFit(FitMode value);

    Ref<RectTransform> rectTransform() const;

    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

protected:
    void EnableStep() override;
    void DisableStep() override;
    /// Marks the layout for rebuild (while active and enabled).
    void SetDirty();

    FitMode m_HorizontalFit = FitMode::Unconstrained;
    FitMode m_VerticalFit = FitMode::Unconstrained;

private:
    void HandleSelfFittingAlongAxis(std::int32_t axis);

    DrivenRectTransformTracker m_Tracker;
};

} // namespace Engine::UI
