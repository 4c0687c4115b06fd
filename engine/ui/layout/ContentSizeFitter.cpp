/*
 * Resizes its own rectangle one axis per layout pass, using the sizes LayoutUtility reports for
 * it. The horizontal pass clears the shared tracker and the vertical pass adds to it, so they must
 * run in that order. The mode setters only store a value and ask for a rebuild; the rectangle
 * itself changes in the passes.
 */
#include "engine/ui/layout/ContentSizeFitter.h"

#include "engine/ui/layout/LayoutRebuilder.h"
#include "engine/ui/layout/LayoutUtility.h"

namespace Engine::UI {

void ContentSizeFitter::SetHorizontalFit(FitMode value) {
    if (m_HorizontalFit == value) return;
    m_HorizontalFit = value;
    SetDirty();
}

void ContentSizeFitter::SetVerticalFit(FitMode value) {
    if (m_VerticalFit == value) return;
    m_VerticalFit = value;
    SetDirty();
}

Ref<RectTransform> ContentSizeFitter::rectTransform() const { return Ref<RectTransform>(dynamic_cast<RectTransform*>(transform().TryGet())); }

void ContentSizeFitter::SetLayoutHorizontal() {
    m_Tracker.Clear();
    HandleSelfFittingAlongAxis(0);
}

void ContentSizeFitter::SetLayoutVertical() { HandleSelfFittingAlongAxis(1); }

void ContentSizeFitter::HandleSelfFittingAlongAxis(std::int32_t axis) {
    // The cast in rectTransform() gives null when the transform is not a RectTransform, and the
    // pass then leaves everything as it is.
    RectTransform* rect = rectTransform().TryGet();
    if (rect == nullptr) return;
    const FitMode fitting = axis == 0 ? m_HorizontalFit : m_VerticalFit;
    if (fitting == FitMode::Unconstrained) {
        // Tracked but not driven, so a later Clear leaves the other axis' mark consistent.
        m_Tracker.Add(*this, *rect, DrivenTransformProperties::None);
        return;
    }
    m_Tracker.Add(*this, *rect, axis == 0 ? DrivenTransformProperties::SizeDeltaX : DrivenTransformProperties::SizeDeltaY);
    const float size = fitting == FitMode::MinSize ? LayoutUtility::GetMinSize(*rect, axis) : LayoutUtility::GetPreferredSize(*rect, axis);
    rect->SetSizeWithCurrentAnchors(axis == 0 ? Axis::Horizontal : Axis::Vertical, size);
}

void ContentSizeFitter::EnableStep() {
    UIBehaviour::EnableStep();
    SetDirty();
}

void ContentSizeFitter::DisableStep() {
    // The marks come off first, then the rebuild is requested directly, without the
    // active-and-enabled test that SetDirty makes.
    m_Tracker.Clear();
    LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
    UIBehaviour::DisableStep();
}

void ContentSizeFitter::SetDirty() {
    if (!isActiveAndEnabled()) return;
    LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

} // namespace Engine::UI
