/*
 * Sizes a rect transform to a fixed ratio during the two layout passes and records the properties
 * it drives in a tracker. The horizontal pass clears the tracker and handles the height-driven and
 * parent modes; the vertical pass handles the width-driven mode and adds to the tracker without
 * clearing, so it relies on the horizontal pass having run first. Setters and enabling request a
 * rebuild through SetDirty.
 */
#include "engine/ui/layout/AspectRatioFitter.h"

#include <cmath>

#include "engine/lang/Exception.h"
#include "engine/ui/layout/LayoutRebuilder.h"

namespace Engine::UI {

void AspectRatioFitter::SetAspectMode(AspectMode value) {
    if (m_AspectMode == value) return;
    m_AspectMode = value;
    SetDirty();
}

void AspectRatioFitter::SetAspectRatio(float value) {
    // Written as a negated comparison so that NaN, which fails every ordering test, is refused as
    // well; infinity is caught by isfinite.
    if (!(value > 0.0f) || !std::isfinite(value))
        throw ArgumentOutOfRangeException("value", "An aspect ratio must be positive and finite.");
    if (m_AspectRatio == value) return;
    m_AspectRatio = value;
    SetDirty();
}

Ref<RectTransform> AspectRatioFitter::rectTransform() const { return Ref<RectTransform>(dynamic_cast<RectTransform*>(transform().TryGet())); }

bool AspectRatioFitter::RatioUsable() const { return m_AspectRatio > 0.0f && std::isfinite(m_AspectRatio); }

void AspectRatioFitter::SetLayoutHorizontal() {
    // Cleared ahead of the early return, so a mode or ratio that no longer drives anything also
    // gives up the properties claimed earlier.
    m_Tracker.Clear();
    RectTransform* rect = rectTransform().TryGet();
    if (rect == nullptr || !RatioUsable()) return;
    switch (m_AspectMode) {
    case AspectMode::HeightControlsWidth:
        m_Tracker.Add(*this, *rect, DrivenTransformProperties::SizeDeltaX);
        rect->SetSizeWithCurrentAnchors(Axis::Horizontal, rect->rect().height() * m_AspectRatio);
        break;
    case AspectMode::FitInParent:
    case AspectMode::EnvelopeParent:
        if (const auto* parent = dynamic_cast<const RectTransform*>(rect->parent().TryGet())) FitToParent(*rect, *parent);
        break;
    case AspectMode::None:
    case AspectMode::WidthControlsHeight:
        break;
    }
}

void AspectRatioFitter::SetLayoutVertical() {
    RectTransform* rect = rectTransform().TryGet();
    if (rect == nullptr || !RatioUsable() || m_AspectMode != AspectMode::WidthControlsHeight) return;
    m_Tracker.Add(*this, *rect, DrivenTransformProperties::SizeDeltaY);
    // The width is read here, not in the horizontal pass, so that it is already settled: 300 wide
    // at ratio 1.5 gives a height of 200.
    rect->SetSizeWithCurrentAnchors(Axis::Vertical, rect->rect().width() / m_AspectRatio);
}

void AspectRatioFitter::FitToParent(RectTransform& rect, const RectTransform& parent) {
    m_Tracker.Add(*this, rect,
                  DrivenTransformProperties::AnchorMinX | DrivenTransformProperties::AnchorMinY | DrivenTransformProperties::AnchorMaxX |
                      DrivenTransformProperties::AnchorMaxY | DrivenTransformProperties::AnchoredPositionX |
                      DrivenTransformProperties::AnchoredPositionY | DrivenTransformProperties::SizeDeltaX | DrivenTransformProperties::SizeDeltaY);
    const Vector2 parentSize = parent.rect().size();
    rect.SetAnchorMin(Vector2::zero());
    rect.SetAnchorMax(Vector2::one());
    rect.SetAnchoredPosition(Vector2::zero());
    // With the anchors stretched, the size delta is the size minus the parent's.
    Vector2 sizeDelta = Vector2::zero();
    const bool parentWider = parentSize.y * m_AspectRatio < parentSize.x;
    // For a 300 x 100 parent and ratio 2, the height allows a width of 200, so the parent is
    // wider. Fitting then sets x to 200 - 300 = -100, giving 200 x 100; enveloping sets y to 150 -
    // 100 = 50, giving 300 x 150. In a parent that is not wider, the two modes swap axes.
    if (parentWider ^ (m_AspectMode == AspectMode::FitInParent)) sizeDelta.y = parentSize.x / m_AspectRatio - parentSize.y;
    else sizeDelta.x = parentSize.y * m_AspectRatio - parentSize.x;
    rect.SetSizeDelta(sizeDelta);
}

void AspectRatioFitter::EnableStep() {
    UIBehaviour::EnableStep();
    SetDirty();
}

void AspectRatioFitter::DisableStep() {
    m_Tracker.Clear();
    // Calls the rebuilder directly because SetDirty does nothing for a component that is not
    // active and enabled, and the layout still has to be redone without this one.
    LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
    UIBehaviour::DisableStep();
}

void AspectRatioFitter::SetDirty() {
    if (!isActiveAndEnabled()) return;
    LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

} // namespace Engine::UI
