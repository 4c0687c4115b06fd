/*
 * Measures the children into group totals, then shares the group's actual room among them.
 * CalcAlongAxis stores the totals, and SetChildrenAlongAxis reads them back when it works along
 * the row or column, so measuring must come first for the same axis. Both take each child's
 * numbers from GetChildSizes, which keeps the totals in step with the sizes handed out.
 */
#include "engine/ui/layout/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/math/Mathf.h"
#include "engine/ui/layout/LayoutUtility.h"

namespace Engine::UI {

void HorizontalOrVerticalLayoutGroup::GetChildSizes(const RectTransform& child, std::int32_t axis, bool controlSize, bool childForceExpand,
                                                    float& min, float& preferred, float& flexible) const {
    // A child whose size is not controlled reports its present size as both minimum and preferred,
    // so it cannot be shrunk. Force expand can still make it flexible, which enlarges its slot but
    // not the child.
    if (!controlSize) {
        min = child.sizeDelta()[axis];
        preferred = min;
        flexible = 0.0f;
    } else {
        LayoutUtility::GetSizes(child, axis, min, preferred, flexible);
    }
    if (childForceExpand) flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(std::int32_t axis, bool isVertical) {
    const float combinedPadding = static_cast<float>(axis == 0 ? m_Padding.horizontal() : m_Padding.vertical());
    const bool controlSize = axis == 0 ? m_ChildControlWidth : m_ChildControlHeight;
    const bool useScale = axis == 0 ? m_ChildScaleWidth : m_ChildScaleHeight;
    const bool childForceExpand = axis == 0 ? m_ChildForceExpandWidth : m_ChildForceExpandHeight;

    float totalMin = combinedPadding;
    float totalPreferred = combinedPadding;
    float totalFlexible = 0.0f;
    // True when the axis crosses the direction of the run: a row measured on axis 1, or a column
    // measured on axis 0.
    const bool alongOtherAxis = isVertical ^ (axis == 1);
    std::size_t counted = 0;
    for (const Ref<RectTransform>& ref : m_RectChildren) {
        const RectTransform* child = ref.TryGet();
        if (child == nullptr) continue;
        ++counted;
        float min = 0.0f, preferred = 0.0f, flexible = 0.0f;
        GetChildSizes(*child, axis, controlSize, childForceExpand, min, preferred, flexible);
        if (useScale) {
            const float scaleFactor = child->localScale()[axis];
            min *= scaleFactor;
            preferred *= scaleFactor;
            flexible *= scaleFactor;
        }
        if (alongOtherAxis) {
            totalMin = std::max(min + combinedPadding, totalMin);
            totalPreferred = std::max(preferred + combinedPadding, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            totalMin += min + m_Spacing;
            totalPreferred += preferred + m_Spacing;
            totalFlexible += flexible;
        }
    }
    // Each live child added one spacing, one more than there are gaps. Children of 50 and 70 with
    // spacing 10 sum to 140, less 10 is 130. With no live child nothing was added, so the total
    // stays at the padding.
    if (!alongOtherAxis && counted > 0) {
        totalMin -= m_Spacing;
        totalPreferred -= m_Spacing;
    }
    // Keeps the preferred total from falling below the minimum, so the interpolation range used
    // when placing is never reversed.
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(std::int32_t axis, bool isVertical) {
    const float size = rectTransform()->rect().size()[axis];
    const bool controlSize = axis == 0 ? m_ChildControlWidth : m_ChildControlHeight;
    const bool useScale = axis == 0 ? m_ChildScaleWidth : m_ChildScaleHeight;
    const bool childForceExpand = axis == 0 ? m_ChildForceExpandWidth : m_ChildForceExpandHeight;
    const float alignmentOnAxis = GetAlignmentOnAxis(axis);
    const bool alongOtherAxis = isVertical ^ (axis == 1);

    // A local list of live children, so reversing it leaves the order of m_RectChildren untouched.
    std::vector<RectTransform*> children;
    children.reserve(m_RectChildren.size());
    for (const Ref<RectTransform>& ref : m_RectChildren)
        if (RectTransform* child = ref.TryGet()) children.push_back(child);
    if (m_ReverseArrangement) std::reverse(children.begin(), children.end());

    if (alongOtherAxis) {
        const float innerSize = size - static_cast<float>(axis == 0 ? m_Padding.horizontal() : m_Padding.vertical());
        for (RectTransform* child : children) {
            float min = 0.0f, preferred = 0.0f, flexible = 0.0f;
            GetChildSizes(*child, axis, controlSize, childForceExpand, min, preferred, flexible);
            const float scaleFactor = useScale ? child->localScale()[axis] : 1.0f;
            // With an inner size of 200, minimum 50 and preferred 120, an inflexible child gets
            // 120 and a flexible one 200.
            const float requiredSpace = Mathf::Clamp(innerSize, min, flexible > 0.0f ? size : preferred);
            const float startOffset = GetStartOffset(axis, requiredSpace * scaleFactor);
            if (controlSize) {
                SetChildAlongAxisWithScale(*child, axis, startOffset, requiredSpace, scaleFactor);
            } else {
                // The child keeps its size and is shifted within its slot: a slot of 200, a child
                // of 100 and an alignment of 0.5 give an offset of 50.
                const float offsetInCell = (requiredSpace - child->sizeDelta()[axis]) * alignmentOnAxis;
                SetChildAlongAxisWithScale(*child, axis, startOffset + offsetInCell, scaleFactor);
            }
        }
        return;
    }

    float pos = static_cast<float>(axis == 0 ? m_Padding.left : m_Padding.top);
    float itemFlexibleMultiplier = 0.0f;
    const float totalMin = GetTotalMinSize(axis);
    const float totalPreferred = GetTotalPreferredSize(axis);
    const float totalFlexible = GetTotalFlexibleSize(axis);
    const float surplusSpace = size - totalPreferred;
    // Room beyond the preferred total either moves the whole run, when nothing is flexible, or
    // becomes an amount per flexible unit: 100 left over with a flexible total of 4 gives 25 per
    // unit, so a child with 3 gains 75.
    if (surplusSpace > 0.0f) {
        if (totalFlexible == 0.0f)
            pos = GetStartOffset(axis, totalPreferred - static_cast<float>(axis == 0 ? m_Padding.horizontal() : m_Padding.vertical()));
        else if (totalFlexible > 0.0f)
            itemFlexibleMultiplier = surplusSpace / totalFlexible;
    }
    float minMaxLerp = 0.0f;
    // The test avoids dividing by zero. A size of 150 between totals of 100 and 200 gives 0.5, so
    // a child ranging from 40 to 80 gets 60.
    if (totalMin != totalPreferred) minMaxLerp = Mathf::Clamp01((size - totalMin) / (totalPreferred - totalMin));

    for (RectTransform* child : children) {
        float min = 0.0f, preferred = 0.0f, flexible = 0.0f;
        GetChildSizes(*child, axis, controlSize, childForceExpand, min, preferred, flexible);
        const float scaleFactor = useScale ? child->localScale()[axis] : 1.0f;
        float childSize = Mathf::Lerp(min, preferred, minMaxLerp);
        childSize += flexible * itemFlexibleMultiplier;
        if (controlSize) {
            SetChildAlongAxisWithScale(*child, axis, pos, childSize, scaleFactor);
        } else {
            const float offsetInCell = (childSize - child->sizeDelta()[axis]) * alignmentOnAxis;
            SetChildAlongAxisWithScale(*child, axis, pos + offsetInCell, scaleFactor);
        }
        // Advances by the scaled size because the totals were summed from scaled sizes; the
        // unscaled size would make the run disagree with them.
        pos += childSize * scaleFactor + m_Spacing;
    }
}

} // namespace Engine::UI
