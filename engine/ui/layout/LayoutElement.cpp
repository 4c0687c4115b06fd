/*
 * Stores authored sizes and asks for a rebuild whenever one of them really changes. Each setter
 * goes through Change, which ignores an equal value and otherwise writes the field before calling
 * SetDirty. Nothing is computed in the layout passes; the getters return the stored fields.
 */
#include "engine/ui/layout/LayoutElement.h"

#include "engine/ui/layout/LayoutRebuilder.h"

namespace Engine::UI {

void LayoutElement::SetIgnoreLayout(bool value) { Change(m_IgnoreLayout, value); }
void LayoutElement::SetMinWidth(float value) { Change(m_MinWidth, value); }
void LayoutElement::SetMinHeight(float value) { Change(m_MinHeight, value); }
void LayoutElement::SetPreferredWidth(float value) { Change(m_PreferredWidth, value); }
void LayoutElement::SetPreferredHeight(float value) { Change(m_PreferredHeight, value); }
void LayoutElement::SetFlexibleWidth(float value) { Change(m_FlexibleWidth, value); }
void LayoutElement::SetFlexibleHeight(float value) { Change(m_FlexibleHeight, value); }
void LayoutElement::SetLayoutPriority(std::int32_t value) { Change(m_LayoutPriority, value); }

Ref<RectTransform> LayoutElement::rectTransform() const { return Ref<RectTransform>(dynamic_cast<RectTransform*>(transform().TryGet())); }

void LayoutElement::OnTransformParentChanged() { SetDirty(); }

void LayoutElement::EnableStep() {
    UIBehaviour::EnableStep();
    SetDirty();
}

// Marks directly instead of through SetDirty, so the request does not depend on the
// active-and-enabled test.
void LayoutElement::DisableStep() {
    // The group around it lays out without it.
    LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
    UIBehaviour::DisableStep();
}

// A value changed while inactive is stored without a request; EnableStep calls this again later.
void LayoutElement::SetDirty() {
    if (!isActiveAndEnabled()) return;
    LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

} // namespace Engine::UI
