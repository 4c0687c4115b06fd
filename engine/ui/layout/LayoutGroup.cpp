/*
 * Gathers the children a layout group arranges, holds the group's total sizes per axis, and writes
 * positions and sizes into the children. The horizontal input pass refills the child list and
 * drops the old driven marks; a subclass then stores its totals through SetLayoutInputForAxis, and
 * the size getters report them to a group further up. In the control passes a subclass asks
 * GetStartOffset where to begin and places children through the SetChildAlongAxis functions, which
 * mark the driven properties again. Enabling, disabling, a new parent and changed settings lead to
 * LayoutRebuilder.
 */
#include "engine/ui/layout/LayoutGroup.h"

#include "engine/object/SceneObject.h"
#include "engine/ui/layout/ILayoutIgnorer.h"
#include "engine/ui/layout/LayoutFacets.h"
#include "engine/ui/layout/LayoutRebuilder.h"

namespace Engine::UI {

namespace {

constexpr DrivenTransformProperties kAnchors = DrivenTransformProperties::AnchorMinX | DrivenTransformProperties::AnchorMinY |
                                               DrivenTransformProperties::AnchorMaxX | DrivenTransformProperties::AnchorMaxY;

// One usable ignorer that says yes is enough; a disabled one has no say.
bool Ignored(const RectTransform& child) {
    std::vector<Detail::LayoutFacets> facets;
    Detail::CollectFacets(child, facets);
    for (const Detail::LayoutFacets& f : facets)
        if (f.ignorer != nullptr && f.usable && f.ignorer->ignoreLayout()) return true;
    return false;
}

} // namespace

Ref<RectTransform> LayoutGroup::rectTransform() const { return Ref<RectTransform>(dynamic_cast<RectTransform*>(transform().TryGet())); }

// LayoutRebuilder calculates children before their parent, so the children have their input sizes
// by the time a subclass adds them up. The vertical pass reuses this list, which therefore has to
// be filled here first.
void LayoutGroup::CalculateLayoutInputHorizontal() {
    m_RectChildren.clear();
    const Ref<Transform> own = transform();
    for (std::int32_t i = 0; i < own->childCount(); ++i) {
        auto* child = dynamic_cast<RectTransform*>(own->GetChild(i).TryGet());
        if (child == nullptr || !child->sceneObject()->activeInHierarchy() || Ignored(*child)) continue;
        m_RectChildren.emplace_back(child);
    }
    m_Tracker.Clear();
}

// With 200 available, 100 required, left and right padding of 10 and centre alignment, the surplus
// is 80 and the start is 10 + 80 * 0.5 = 50. The surplus is not clamped: when children need too
// much room it is negative, and centre or far alignment moves the start back past the padding.
float LayoutGroup::GetStartOffset(std::int32_t axis, float requiredSpaceWithoutPadding) const {
    const float requiredSpace = requiredSpaceWithoutPadding + static_cast<float>(axis == 0 ? m_Padding.horizontal() : m_Padding.vertical());
    const float availableSpace = rectTransform()->rect().size()[axis];
    const float surplusSpace = availableSpace - requiredSpace;
    return static_cast<float>(axis == 0 ? m_Padding.left : m_Padding.top) + surplusSpace * GetAlignmentOnAxis(axis);
}

// Relies on the anchors being numbered row by row, three to a row: value 5 gives 5 % 3 = 2, so 1
// horizontally, and 5 / 3 = 1, so 0.5 vertically.
float LayoutGroup::GetAlignmentOnAxis(std::int32_t axis) const {
    const auto anchor = static_cast<std::int32_t>(m_ChildAlignment);
    return axis == 0 ? static_cast<float>(anchor % 3) * 0.5f : static_cast<float>(anchor / 3) * 0.5f;
}

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, std::int32_t axis) {
    m_TotalMinSize[axis] = totalMin;
    m_TotalPreferredSize[axis] = totalPreferred;
    m_TotalFlexibleSize[axis] = totalFlexible;
}

void LayoutGroup::SetChildAlongAxisWithScale(RectTransform& rect, std::int32_t axis, float pos, float scaleFactor) {
    m_Tracker.Add(*this, rect, kAnchors | (axis == 0 ? DrivenTransformProperties::AnchoredPositionX : DrivenTransformProperties::AnchoredPositionY));
    rect.SetAnchorMin(Vector2::up());
    rect.SetAnchorMax(Vector2::up());
    Vector2 position = rect.anchoredPosition();
    // Both anchors now share one point, so sizeDelta is taken as the child's whole size.
    const float size = rect.sizeDelta()[axis];
    // Converts the near edge to the pivot's position. Layout counts y downwards but
    // anchoredPosition counts it upwards, hence the negation and 1 - pivot. With pos 10, size 40,
    // pivot 0.25 and scale 1, x is 10 + 10 = 20 and y is -10 - 30 = -40.
    position[axis] = axis == 0 ? pos + size * rect.pivot()[axis] * scaleFactor : -pos - size * (1.0f - rect.pivot()[axis]) * scaleFactor;
    rect.SetAnchoredPosition(position);
}

void LayoutGroup::SetChildAlongAxisWithScale(RectTransform& rect, std::int32_t axis, float pos, float size, float scaleFactor) {
    m_Tracker.Add(*this, rect,
                  kAnchors | (axis == 0 ? DrivenTransformProperties::AnchoredPositionX | DrivenTransformProperties::SizeDeltaX
                                        : DrivenTransformProperties::AnchoredPositionY | DrivenTransformProperties::SizeDeltaY));
    rect.SetAnchorMin(Vector2::up());
    rect.SetAnchorMax(Vector2::up());
    Vector2 sizeDelta = rect.sizeDelta();
    // The unscaled size is stored; the scale only enters the pivot offset below. The other axis
    // keeps its value for its own pass.
    sizeDelta[axis] = size;
    rect.SetSizeDelta(sizeDelta);
    Vector2 position = rect.anchoredPosition();
    position[axis] = axis == 0 ? pos + size * rect.pivot()[axis] * scaleFactor : -pos - size * (1.0f - rect.pivot()[axis]) * scaleFactor;
    rect.SetAnchoredPosition(position);
}

// Looks at the direct parent only: a group further up does not count if the object between them
// has none.
bool LayoutGroup::isRootLayoutGroup() const {
    const auto* parent = dynamic_cast<const RectTransform*>(transform()->parent().TryGet());
    if (parent == nullptr) return true;
    std::vector<Detail::LayoutFacets> facets;
    Detail::CollectFacets(*parent, facets);
    for (const Detail::LayoutFacets& f : facets)
        if (f.group && f.usable) return false;
    return true;
}

void LayoutGroup::OnTransformParentChanged() { SetDirty(); }

void LayoutGroup::EnableStep() {
    UIBehaviour::EnableStep();
    SetDirty();
}

// Marks the layout directly, since SetDirty would do nothing for a component that no longer counts
// as active and enabled.
void LayoutGroup::DisableStep() {
    m_Tracker.Clear();
    LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
    UIBehaviour::DisableStep();
}

void LayoutGroup::SetDirty() {
    if (!isActiveAndEnabled()) return;
    LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

} // namespace Engine::UI
