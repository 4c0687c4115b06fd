#pragma once
// The layout sizes of a rect transform, read from the layout elements on its object (a layout group
// is one too: its sizes are those of its children and padding). Of the active elements, those of the
// highest layout priority that have an opinion (a value of 0 or more; -1 is none) decide, the largest
// value among them winning; with no opinion the size is 0. The preferred size is never less than the
// minimum size. Axis 0 is horizontal, 1 vertical.

#include <cstdint>

#include "engine/object/Ref.h"

namespace Engine::UI {

class ILayoutElement;
class RectTransform;

/// Sizes of rect transforms from their layout elements (see the top of this header).
class LayoutUtility {
public:
    LayoutUtility() = delete;

    /// A size read from an element.
    using Property = float (ILayoutElement::*)() const;

    static float GetMinSize(const Ref<RectTransform>& rect, std::int32_t axis);
    static float GetPreferredSize(const Ref<RectTransform>& rect, std::int32_t axis);
    static float GetFlexibleSize(const Ref<RectTransform>& rect, std::int32_t axis);
    static float GetMinWidth(const Ref<RectTransform>& rect);
    static float GetPreferredWidth(const Ref<RectTransform>& rect);
    static float GetFlexibleWidth(const Ref<RectTransform>& rect);
    static float GetMinHeight(const Ref<RectTransform>& rect);
    static float GetPreferredHeight(const Ref<RectTransform>& rect);
    static float GetFlexibleHeight(const Ref<RectTransform>& rect);

    /// The value of `property` that decides (see the top of this header), else `defaultValue`; 0 for
    /// an empty or destroyed Ref. `source`, when given, receives the deciding element (null for none).
    static float GetLayoutProperty(const Ref<RectTransform>& rect, Property property, float defaultValue, ILayoutElement** source = nullptr);

    /// The same on a live rect transform (for layout components in their passes).
    static float GetMinSize(const RectTransform& rect, std::int32_t axis);
    static float GetPreferredSize(const RectTransform& rect, std::int32_t axis);
    static float GetFlexibleSize(const RectTransform& rect, std::int32_t axis);
    static float GetLayoutProperty(const RectTransform& rect, Property property, float defaultValue, ILayoutElement** source = nullptr);
    /// The minimum, preferred and flexible size along the axis in one look at the elements.
    static void GetSizes(const RectTransform& rect, std::int32_t axis, float& min, float& preferred, float& flexible);
};

} // namespace Engine::UI
