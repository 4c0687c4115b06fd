/*
 * Sizes a layout element from its direct children. AfterFrameStep drives it: when the element is
 * dirty, easing or finds its children changed, Refresh rescans them and stores their largest
 * sizes, which Targets joins with the authored ones. With easing off the size getters answer
 * Targets directly; with it on they answer the current values, which Ease moves. Refresh and
 * ChildrenChanged must both measure through Accumulate, since their results are compared for exact
 * equality.
 */
#include "ui/widgets/EncapsulatingLayoutElement.h"

#include <algorithm>

#include "engine/lang/Registry.h"
#include "engine/math/Mathf.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Time.h"
#include "engine/ui/layout/ILayoutIgnorer.h"
#include "engine/ui/layout/LayoutFacets.h"
#include "engine/ui/layout/LayoutRebuilder.h"
#include "ui/widgets/KestruneRichText.h"

namespace Kestrune::Ui {

namespace {

constexpr float kEpsilon = Engine::Mathf::Epsilon;

} // namespace

bool EncapsulatingLayoutElement::SmoothResize() const { return smoothResizeDuration > kEpsilon; }

// The caps apply only to the children's sizes: an authored preferred width of 300 with
// maximumWidth 200 still answers 300. The children's sizes are at least 0, so a negative authored
// size never wins.
EncapsulatingLayoutElement::Sizes EncapsulatingLayoutElement::Targets() const {
    return {std::max(m_PreferredWidth, largestPreferredWidth), std::max(m_PreferredHeight, largestPreferredHeight),
            std::max(m_MinWidth, largestMinWidth), std::max(m_MinHeight, largestMinHeight)};
}

float EncapsulatingLayoutElement::preferredWidth() const { return SmoothResize() ? currentPreferredWidth : Targets().preferredWidth; }
float EncapsulatingLayoutElement::preferredHeight() const { return SmoothResize() ? currentPreferredHeight : Targets().preferredHeight; }
float EncapsulatingLayoutElement::minWidth() const { return SmoothResize() ? currentMinWidth : Targets().minWidth; }
float EncapsulatingLayoutElement::minHeight() const { return SmoothResize() ? currentMinHeight : Targets().minHeight; }

void EncapsulatingLayoutElement::CalculateLayoutInputHorizontal() {
    LayoutElement::CalculateLayoutInputHorizontal();
    // Walks the children recorded by the last refresh; the component is tested first because the
    // raw element pointer is of no use once it is gone.
    for (const ChildElement& child : ChildLayoutElementSet)
        if (child.component) child.element->CalculateLayoutInputHorizontal();
}

void EncapsulatingLayoutElement::CalculateLayoutInputVertical() {
    LayoutElement::CalculateLayoutInputVertical();
    for (const ChildElement& child : ChildLayoutElementSet)
        if (child.component) child.element->CalculateLayoutInputVertical();
}

void EncapsulatingLayoutElement::ForceRefresh(bool forceLayoutRebuild) {
    forceRebuild = forceLayoutRebuild;
    Refresh();
}

// With maximumWidth 200, sizes 150 and 260 give 200; with the default of -1 they give 260.
float EncapsulatingLayoutElement::CapWidth(float a, float b) const {
    const float larger = std::max(a, b);
    return maximumWidth > kEpsilon ? std::min(larger, maximumWidth) : larger;
}

float EncapsulatingLayoutElement::CapHeight(float a, float b) const {
    const float larger = std::max(a, b);
    return maximumHeight > kEpsilon ? std::min(larger, maximumHeight) : larger;
}

// The width must be settled before the height, because a text child is measured at the running
// width: after a child 120 wide, a text that prefers 300 is measured at 300, or at 200 under a
// maximumWidth of 200.
void EncapsulatingLayoutElement::Accumulate(Sizes& sizes, const ChildElement& child) const {
    Engine::UI::ILayoutElement& element = *child.element;
    sizes.preferredWidth = CapWidth(sizes.preferredWidth, element.preferredWidth());
    // A paragraph is as tall as it wraps at the width the element will have.
    auto* text = dynamic_cast<KestruneRichText*>(child.component.TryGet());
    const float height = text != nullptr ? text->GetPreferredHeight(sizes.preferredWidth) : element.preferredHeight();
    sizes.preferredHeight = CapHeight(sizes.preferredHeight, height);
    sizes.minWidth = CapWidth(sizes.minWidth, element.minWidth());
    sizes.minHeight = CapHeight(sizes.minHeight, element.minHeight());
}

void EncapsulatingLayoutElement::Refresh() {
    ++m_RefreshCount;
    const Engine::Ref<Engine::UI::RectTransform> own = rectTransform();
    // The rebuild comes ahead of the scan so that the children are measured after it, and the flag
    // is lowered first so that it serves one refresh only.
    if (forceRebuild) {
        forceRebuild = false;
        if (own) Engine::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(own);
    }
    ChildSet.clear();
    ChildLayoutElementSet.clear();
    Sizes sizes;
    const Engine::Ref<Engine::Transform> self = transform();
    for (std::int32_t i = 0; i < self->childCount(); ++i) {
        const Engine::Ref<Engine::Transform> t = self->GetChild(i);
        const Engine::Ref<Engine::SceneObject> object = t->sceneObject();
        if (!object->activeInHierarchy()) continue;
        const Engine::Ref<Engine::UI::RectTransform> rect(dynamic_cast<Engine::UI::RectTransform*>(t.TryGet()));
        if (!rect) continue;
        // Recorded before its layout element is known: a child that has none or ignores layout
        // must still be in this set, or ChildrenChanged would take it for a new one.
        ChildSet.push_back(rect);
        CachedLayoutElementList.clear();
        const ChildElement* chosen = nullptr;
        for (const Engine::Ref<Engine::Component>& component : object->GetComponents<Engine::Component>()) {
            const Engine::UI::Detail::LayoutFacets facets = Engine::UI::Detail::FacetsOf(*component);
            if (facets.element == nullptr || !facets.usable) continue;
            CachedLayoutElementList.push_back({component, facets.element});
        }
        // Runs only once the list is full, since adding to the vector could move its entries and
        // leave `chosen` dangling. The strict comparison keeps the first of equals: priorities 1,
        // 3, 3 choose the second component.
        for (const ChildElement& candidate : CachedLayoutElementList)
            if (chosen == nullptr || candidate.element->layoutPriority() > chosen->element->layoutPriority()) chosen = &candidate;
        if (chosen == nullptr) continue;
        if (const auto* ignorer = dynamic_cast<const Engine::UI::ILayoutIgnorer*>(chosen->component.TryGet()); ignorer && ignorer->ignoreLayout())
            continue;
        ChildLayoutElementSet.push_back(*chosen);
        Accumulate(sizes, *chosen);
    }
    largestPreferredWidth = sizes.preferredWidth;
    largestPreferredHeight = sizes.preferredHeight;
    largestMinWidth = sizes.minWidth;
    largestMinHeight = sizes.minHeight;
    SetDirty();
}

bool EncapsulatingLayoutElement::ChildrenChanged() const {
    const Engine::Transform& own = *transform();
    for (const Engine::Ref<Engine::UI::RectTransform>& child : ChildSet)
        if (!child || !child->sceneObject()->activeInHierarchy() || child->parent().TryGet() != &own) return true;
    for (std::int32_t i = 0; i < own.childCount(); ++i) {
        const Engine::Ref<Engine::Transform> t = own.GetChild(i);
        if (!t->sceneObject()->activeInHierarchy()) continue;
        if (std::find_if(ChildSet.begin(), ChildSet.end(), [&](const auto& c) { return c.TryGet() == t.TryGet(); }) == ChildSet.end())
            return true;
    }
    // Measured from zero over the same children in the same order as in Refresh, so unchanged
    // children give equal floats. Authored sizes are not compared, as Targets reads them afresh on
    // each call.
    Sizes sizes;
    for (const ChildElement& child : ChildLayoutElementSet) {
        // A chosen element that was removed or disabled changes the answer.
        if (!child.component) return true;
        if (const auto* behaviour = dynamic_cast<const Engine::Behaviour*>(child.component.TryGet()); behaviour && !behaviour->isActiveAndEnabled())
            return true;
        Accumulate(sizes, child);
    }
    return sizes.preferredWidth != largestPreferredWidth || sizes.preferredHeight != largestPreferredHeight ||
           sizes.minWidth != largestMinWidth || sizes.minHeight != largestMinHeight;
}

// A full timer means a factor of 1 in EaseOne: unchanged targets are reached at once, while a new
// target restarts the timer at 0. The refresh waits for the next AfterFrameStep.
void EncapsulatingLayoutElement::EnableStep() {
    LayoutElement::EnableStep();
    if (SmoothResize()) {
        m_Smooth = false;
        m_SmoothTimer = smoothResizeDuration;
    }
    m_Dirty = true;
    forceRebuild = true;
}

// The timer advances first, then the sizes are refreshed, then eased. On the frame that ends an
// easing m_Smooth is already false, but the timer equals the duration, so Ease still lands on
// unchanged targets.
void EncapsulatingLayoutElement::AfterFrameStep() {
    LayoutElement::AfterFrameStep();
    if (m_Smooth) {
        m_SmoothTimer += Engine::Time::unscaledDeltaTime();
        if (m_SmoothTimer >= smoothResizeDuration) {
            m_SmoothTimer = smoothResizeDuration;
            m_Smooth = false;
        }
        m_Dirty = true;
    } else if (!m_Dirty && ChildrenChanged()) {
        m_Dirty = true;
    }
    if (m_Dirty) {
        Refresh();
        m_Dirty = false;
    }
    if (SmoothResize()) Ease();
}

// Interpolates from the current size, not from where the easing began: from 0 to 100 over 1 second
// in steps of 0.25 it gives 25, 62.5, 90.625 and 100. A target that changes midway leaves the
// timer, shared by all four sizes, running. The division needs a duration above the epsilon, which
// AfterFrameStep checks before calling Ease.
void EncapsulatingLayoutElement::EaseOne(float value, float& target, float& current) {
    if (value != target) {
        if (!m_Smooth) m_SmoothTimer = 0.0f;
        m_Smooth = true;
        target = value;
    }
    const float eased = Engine::Mathf::Lerp(current, target, m_SmoothTimer / smoothResizeDuration);
    if (eased != current) {
        current = eased;
        SetDirty();
    }
}

void EncapsulatingLayoutElement::Ease() {
    const Sizes values = Targets();
    EaseOne(values.preferredWidth, targetPreferredWidth, currentPreferredWidth);
    EaseOne(values.preferredHeight, targetPreferredHeight, currentPreferredHeight);
    EaseOne(values.minWidth, targetMinWidth, currentMinWidth);
    EaseOne(values.minHeight, targetMinHeight, currentMinHeight);
}

void EncapsulatingLayoutElement::Reflect(Engine::TypeBuilder<EncapsulatingLayoutElement>& builder) {
    builder.Field("maximumWidth", &EncapsulatingLayoutElement::maximumWidth);
    builder.Field("maximumHeight", &EncapsulatingLayoutElement::maximumHeight);
    builder.Field("smoothResizeDuration", &EncapsulatingLayoutElement::smoothResizeDuration);
}

} // namespace Kestrune::Ui
