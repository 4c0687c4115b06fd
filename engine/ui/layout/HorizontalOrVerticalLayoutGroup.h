#pragma once
// A group that puts its children in a row (horizontal) or a column (vertical), `spacing` apart.
//
// Along the row each child's size comes from its layout sizes (with childControlWidth/Height; else
// its own size is kept and only its place is set): the group's room less padding and spacing is
// shared so that below the children's total minimum each gets its minimum, between the total minimum
// and the total preferred each gets the same fraction of the way from its minimum to its preferred
// size, and above the total preferred each gets its preferred size plus its share of the rest by
// flexible size (childForceExpand counts every child as at least 1 flexible). With no flexible child
// the run is placed by childAlignment. Across the row each child fills the room less padding, held
// between its minimum and (unless flexible) its preferred size, and is aligned by childAlignment.
// childScaleWidth/Height counts each child's extent times its local scale; reverseArrangement lays
// the children out last first. The group's own sizes are the children's sums along the row (plus
// spacing) and their largest across it, plus padding.

#include "engine/ui/layout/LayoutGroup.h"

namespace Engine::UI {

/// The shared row and column group (see the top of this header).
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
    ENGINE_COMPONENT(HorizontalOrVerticalLayoutGroup, LayoutGroup)
    static void Reflect(::Engine::TypeBuilder<HorizontalOrVerticalLayoutGroup>& builder);

public:
    float spacing() const { return m_Spacing; }
    void SetSpacing(float value) { SetProperty(m_Spacing, value); }
    bool childForceExpandWidth() const { return m_ChildForceExpandWidth; }
    void SetChildForceExpandWidth(bool value) { SetProperty(m_ChildForceExpandWidth, value); }
    bool childForceExpandHeight() const { return m_ChildForceExpandHeight; }
    void SetChildForceExpandHeight(bool value) { SetProperty(m_ChildForceExpandHeight, value); }
    bool childControlWidth() const { return m_ChildControlWidth; }
    void SetChildControlWidth(bool value) { SetProperty(m_ChildControlWidth, value); }
    bool childControlHeight() const { return m_ChildControlHeight; }
    void SetChildControlHeight(bool value) { SetProperty(m_ChildControlHeight, value); }
    bool childScaleWidth() const { return m_ChildScaleWidth; }
    void SetChildScaleWidth(bool value) { SetProperty(m_ChildScaleWidth, value); }
    bool childScaleHeight() const { return m_ChildScaleHeight; }
    void SetChildScaleHeight(bool value) { SetProperty(m_ChildScaleHeight, value); }
    bool reverseArrangement() const { return m_ReverseArrangement; }
    void SetReverseArrangement(bool value) { SetProperty(m_ReverseArrangement, value); }

protected:
    HorizontalOrVerticalLayoutGroup() = default;

    /// Computes the group's sizes along one axis for a row (`isVertical` false) or column.
    void CalcAlongAxis(std::int32_t axis, bool isVertical);
    /// Sizes and places the children along one axis.
    void SetChildrenAlongAxis(std::int32_t axis, bool isVertical);

    float m_Spacing = 0.0f;
    bool m_ChildForceExpandWidth = true;
    bool m_ChildForceExpandHeight = true;
    bool m_ChildControlWidth = true;
    bool m_ChildControlHeight = true;
    bool m_ChildScaleWidth = false;
    bool m_ChildScaleHeight = false;
    bool m_ReverseArrangement = false;

private:
    void GetChildSizes(const RectTransform& child, std::int32_t axis, bool controlSize, bool childForceExpand, float& min, float& preferred,
                       float& flexible) const;
};

} // namespace Engine::UI
