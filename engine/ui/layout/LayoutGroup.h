#pragma once
// The base of layout groups: components that size and place their children. A group is a layout
// element too: its sizes are what its children need plus padding, so groups nest.
//
// The children are the active child rect transforms, in hierarchy order, less those an active
// layout ignorer takes out (LayoutElement::ignoreLayout); they are collected at the start of every
// horizontal input pass. Children are placed from the top-left corner of the group's rectangle less
// padding; where they need less room than there is, childAlignment decides where the surplus goes.
// Placing a child along an axis sets its anchors to the top-left corner and its position and size
// on that axis, and marks those properties as driven by the group; the marks are cleared at the
// next pass and when the group is disabled. A change of a setting, enabling, disabling and a new
// parent mark the group's layout for rebuild.

#include <cstdint>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/core/UIBehaviour.h"
#include "engine/ui/layout/DrivenRectTransformTracker.h"
#include "engine/ui/layout/ILayoutController.h"
#include "engine/ui/layout/ILayoutElement.h"
#include "engine/ui/layout/RectOffset.h"
#include "engine/ui/layout/TextAnchor.h"

namespace Engine::UI {

/// The base of layout groups (see the top of this header).
class LayoutGroup : public UIBehaviour, public ILayoutElement, public ILayoutGroup {
    ENGINE_COMPONENT(LayoutGroup, UIBehaviour)
    ENGINE_INTERFACES(ILayoutElement, ILayoutGroup);
    static void Reflect(::Engine::TypeBuilder<LayoutGroup>& builder);

public:
    const RectOffset& padding() const { return m_Padding; }
    void SetPadding(const RectOffset& value) { SetProperty(m_Padding, value); }
    TextAnchor childAlignment() const { return m_ChildAlignment; }
    void SetChildAlignment(TextAnchor value) { SetProperty(m_ChildAlignment, value); }

    Ref<RectTransform> rectTransform() const;
    /// The children laid out, as of the last horizontal input pass.
    const std::vector<Ref<RectTransform>>& rectChildren() const { return m_RectChildren; }

    /// Collects the children; subclasses compute their horizontal sizes after calling it.
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override = 0;
    float minWidth() const override { return GetTotalMinSize(0); }
    float preferredWidth() const override { return GetTotalPreferredSize(0); }
    float flexibleWidth() const override { return GetTotalFlexibleSize(0); }
    float minHeight() const override { return GetTotalMinSize(1); }
    float preferredHeight() const override { return GetTotalPreferredSize(1); }
    float flexibleHeight() const override { return GetTotalFlexibleSize(1); }
    std::int32_t layoutPriority() const override { return 0; }
    void SetLayoutHorizontal() override = 0;
    void SetLayoutVertical() override = 0;

    void OnTransformParentChanged() override;

protected:
    LayoutGroup() = default;

    void EnableStep() override;
    void DisableStep() override;

    float GetTotalMinSize(std::int32_t axis) const { return m_TotalMinSize[axis]; }
    float GetTotalPreferredSize(std::int32_t axis) const { return m_TotalPreferredSize[axis]; }
    float GetTotalFlexibleSize(std::int32_t axis) const { return m_TotalFlexibleSize[axis]; }
    /// Where a run of children needing `requiredSpaceWithoutPadding` starts along the axis.
    float GetStartOffset(std::int32_t axis, float requiredSpaceWithoutPadding) const;
    /// The child alignment along the axis: 0 (left, top), 0.5 or 1 (right, bottom).
    float GetAlignmentOnAxis(std::int32_t axis) const;
    void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, std::int32_t axis);
    /// Places a child at `pos` from the top-left along the axis, keeping its size.
    void SetChildAlongAxis(RectTransform& rect, std::int32_t axis, float pos) { SetChildAlongAxisWithScale(rect, axis, pos, 1.0f); }
    /// Places and sizes a child along the axis.
    void SetChildAlongAxis(RectTransform& rect, std::int32_t axis, float pos, float size) { SetChildAlongAxisWithScale(rect, axis, pos, size, 1.0f); }
    /// As SetChildAlongAxis, for a child whose extent is scaled by `scaleFactor` (its local scale).
    void SetChildAlongAxisWithScale(RectTransform& rect, std::int32_t axis, float pos, float scaleFactor);
    void SetChildAlongAxisWithScale(RectTransform& rect, std::int32_t axis, float pos, float size, float scaleFactor);
    /// Whether no group above drives this one.
    bool isRootLayoutGroup() const;
    /// Marks the layout for rebuild (while active and enabled).
    void SetDirty();
    template <typename T>
    void SetProperty(T& field, const T& value) {
        if (field == value) return;
        field = value;
        SetDirty();
    }

    RectOffset m_Padding;
    TextAnchor m_ChildAlignment = TextAnchor::UpperLeft;
    std::vector<Ref<RectTransform>> m_RectChildren;
    DrivenRectTransformTracker m_Tracker;

private:
    Vector2 m_TotalMinSize;
    Vector2 m_TotalPreferredSize;
    Vector2 m_TotalFlexibleSize;
};

} // namespace Engine::UI
