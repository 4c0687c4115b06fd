/*
 * Decides one size for an object by letting its usable layout elements vote. ElementsOf gathers
 * them into a list of its own, and a Decision hears each in turn, weighing priority first and
 * value second. GetLayoutProperty settles a single property this way, while GetSizes settles
 * minimum, preferred and flexible in one pass. The overloads taking a Ref resolve it first and
 * answer 0 when it is no longer live, then hand over to the ones taking a reference.
 */
#include "engine/ui/layout/LayoutUtility.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "engine/ui/core/RectTransform.h"
#include "engine/ui/layout/ILayoutElement.h"
#include "engine/ui/layout/LayoutFacets.h"

namespace Engine::UI {

namespace {

/// One size being decided over the elements of an object (see the top of the header).
struct Decision {
    float value;
    std::int32_t priority = std::numeric_limits<std::int32_t>::min();
    // Kept apart from priority, because an element may really have the lowest possible priority
    // and its first opinion must still be taken.
    bool heard = false;
    ILayoutElement* source = nullptr;

    // The order of the elements does not change the value. With (priority 0, size 50), (1, 20) and
    // (1, 30) it goes 50, 20, 30. A higher priority replaces even a larger value, and a size of 0
    // counts as an opinion. An element without an opinion returns before it can raise the
    // priority, so lower ones still decide.
    void Hear(ILayoutElement& element, std::int32_t own, float size) {
        if (heard && own < priority) return;
        // Negative means no opinion (NaN is none either).
        if (!(size >= 0.0f)) return;
        if (!heard || own > priority) {
            value = size;
            priority = own;
            heard = true;
            source = &element;
        } else if (size > value) {
            // Only equal priorities get here. On equal sizes the first element heard stays the
            // source.
            value = size;
            source = &element;
        }
    }
};

/// The usable layout elements of the object. The list is the caller's: an element's size getter may
/// itself ask for sizes (the scratch facets are read before any element runs).
std::vector<ILayoutElement*> ElementsOf(const RectTransform& rect) {
    // Static to reuse its storage between calls, so this must not run on two threads at once.
    static std::vector<Detail::LayoutFacets> facets;
    Detail::CollectFacets(rect, facets);
    std::vector<ILayoutElement*> elements;
    elements.reserve(facets.size());
    for (const Detail::LayoutFacets& f : facets)
        if (f.element != nullptr && f.usable) elements.push_back(f.element);
    return elements;
}

} // namespace

float LayoutUtility::GetLayoutProperty(const RectTransform& rect, Property property, float defaultValue, ILayoutElement** source) {
    Decision decision{defaultValue};
    // Every usable element's getter runs, even that of an element already outranked.
    for (ILayoutElement* element : ElementsOf(rect)) decision.Hear(*element, element->layoutPriority(), (element->*property)());
    if (source != nullptr) *source = decision.source;
    return decision.value;
}

// The three sizes are decided separately, so each may come from a different element.
void LayoutUtility::GetSizes(const RectTransform& rect, std::int32_t axis, float& min, float& preferred, float& flexible) {
    Decision minimum{0.0f};
    Decision preference{0.0f};
    Decision flexibility{0.0f};
    for (ILayoutElement* element : ElementsOf(rect)) {
        const std::int32_t priority = element->layoutPriority();
        minimum.Hear(*element, priority, axis == 0 ? element->minWidth() : element->minHeight());
        preference.Hear(*element, priority, axis == 0 ? element->preferredWidth() : element->preferredHeight());
        flexibility.Hear(*element, priority, axis == 0 ? element->flexibleWidth() : element->flexibleHeight());
    }
    min = minimum.value;
    // A minimum of 80 with a preference of 50 gives a preferred size of 80.
    preferred = std::max(minimum.value, preference.value);
    flexible = flexibility.value;
}

float LayoutUtility::GetMinSize(const RectTransform& rect, std::int32_t axis) {
    return GetLayoutProperty(rect, axis == 0 ? &ILayoutElement::minWidth : &ILayoutElement::minHeight, 0.0f);
}

float LayoutUtility::GetPreferredSize(const RectTransform& rect, std::int32_t axis) {
    float min = 0.0f, preferred = 0.0f, flexible = 0.0f;
    // Goes through GetSizes because the minimum is needed too; GetLayoutProperty with
    // preferredWidth would return the bare preference, without that lower bound.
    GetSizes(rect, axis, min, preferred, flexible);
    return preferred;
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, std::int32_t axis) {
    return GetLayoutProperty(rect, axis == 0 ? &ILayoutElement::flexibleWidth : &ILayoutElement::flexibleHeight, 0.0f);
}

float LayoutUtility::GetLayoutProperty(const Ref<RectTransform>& rect, Property property, float defaultValue, ILayoutElement** source) {
    const RectTransform* live = rect.TryGet();
    if (live == nullptr) {
        // Cleared so that the caller does not go on using a pointer from an earlier query.
        if (source != nullptr) *source = nullptr;
        return 0.0f;
    }
    return GetLayoutProperty(*live, property, defaultValue, source);
}

float LayoutUtility::GetMinSize(const Ref<RectTransform>& rect, std::int32_t axis) {
    const RectTransform* live = rect.TryGet();
    return live == nullptr ? 0.0f : GetMinSize(*live, axis);
}

float LayoutUtility::GetPreferredSize(const Ref<RectTransform>& rect, std::int32_t axis) {
    const RectTransform* live = rect.TryGet();
    return live == nullptr ? 0.0f : GetPreferredSize(*live, axis);
}

float LayoutUtility::GetFlexibleSize(const Ref<RectTransform>& rect, std::int32_t axis) {
    const RectTransform* live = rect.TryGet();
    return live == nullptr ? 0.0f : GetFlexibleSize(*live, axis);
}

float LayoutUtility::GetMinWidth(const Ref<RectTransform>& rect) { return GetMinSize(rect, 0); }
float LayoutUtility::GetPreferredWidth(const Ref<RectTransform>& rect) { return GetPreferredSize(rect, 0); }
float LayoutUtility::GetFlexibleWidth(const Ref<RectTransform>& rect) { return GetFlexibleSize(rect, 0); }
float LayoutUtility::GetMinHeight(const Ref<RectTransform>& rect) { return GetMinSize(rect, 1); }
float LayoutUtility::GetPreferredHeight(const Ref<RectTransform>& rect) { return GetPreferredSize(rect, 1); }
float LayoutUtility::GetFlexibleHeight(const Ref<RectTransform>& rect) { return GetFlexibleSize(rect, 1); }

} // namespace Engine::UI
