#include "engine/ui/layout/LayoutUtility.h"

#include <algorithm>
#include <limits>

#include "engine/object/Behaviour.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/layout/ILayoutElement.h"

namespace Engine::UI {

float LayoutUtility::GetLayoutProperty(const RectTransform& rect, Property property, float defaultValue, ILayoutElement** source) {
    if (source != nullptr) *source = nullptr;
    float value = defaultValue;
    std::int32_t priority = std::numeric_limits<std::int32_t>::min();
    bool heard = false;
    for (const Ref<ILayoutElement>& candidate : rect.GetComponents<ILayoutElement>()) {
        ILayoutElement* element = candidate.TryGet();
        if (element == nullptr) continue;
        if (const auto* behaviour = dynamic_cast<const Behaviour*>(element); behaviour != nullptr && !behaviour->isActiveAndEnabled()) continue;
        const std::int32_t own = element->layoutPriority();
        if (heard && own < priority) continue;
        const float size = (element->*property)();
        // Negative means no opinion (NaN is none either).
        if (!(size >= 0.0f)) continue;
        if (!heard || own > priority) {
            value = size;
            priority = own;
            heard = true;
            if (source != nullptr) *source = element;
        } else if (size > value) {
            value = size;
            if (source != nullptr) *source = element;
        }
    }
    return value;
}

float LayoutUtility::GetMinSize(const RectTransform& rect, std::int32_t axis) {
    return GetLayoutProperty(rect, axis == 0 ? &ILayoutElement::minWidth : &ILayoutElement::minHeight, 0.0f);
}

float LayoutUtility::GetPreferredSize(const RectTransform& rect, std::int32_t axis) {
    const float min = GetMinSize(rect, axis);
    return std::max(min, GetLayoutProperty(rect, axis == 0 ? &ILayoutElement::preferredWidth : &ILayoutElement::preferredHeight, 0.0f));
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, std::int32_t axis) {
    return GetLayoutProperty(rect, axis == 0 ? &ILayoutElement::flexibleWidth : &ILayoutElement::flexibleHeight, 0.0f);
}

float LayoutUtility::GetLayoutProperty(const Ref<RectTransform>& rect, Property property, float defaultValue, ILayoutElement** source) {
    const RectTransform* live = rect.TryGet();
    if (live == nullptr) {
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
