/*
 * Describes the UI core types to the registry: the properties of a rect transform, the axis names,
 * the UI behaviour base and the dimensions listener interface. Rect transform values go through
 * the public getters and setters, so setting one by name also refreshes the layout below it.
 */
#include "engine/ui/core/CoreTypes.h"

#include "engine/lang/Registry.h"
#include "engine/ui/core/IRectTransformDimensionsListener.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/core/UIBehaviour.h"

namespace Engine::UI {

void RectTransform::Reflect(TypeBuilder<RectTransform>& builder) {
    // The pivot first: setting it keeps the rectangle in place, and the position set after it wins.
    builder.Property("pivot", &RectTransform::pivot, &RectTransform::SetPivot).Stored();
    builder.Property("anchorMin", &RectTransform::anchorMin, &RectTransform::SetAnchorMin).Stored();
    builder.Property("anchorMax", &RectTransform::anchorMax, &RectTransform::SetAnchorMax).Stored();
    builder.Property("sizeDelta", &RectTransform::sizeDelta, &RectTransform::SetSizeDelta).Stored();
    builder.Property("anchoredPosition", &RectTransform::anchoredPosition, &RectTransform::SetAnchoredPosition).Stored();
    // Not marked Stored, as these are derived: the rectangle from the parent, anchors, pivot and
    // size delta, the offsets from anchored position, size delta and pivot. The rectangle has no
    // setter.
    builder.Property("rect", &RectTransform::rect);
    builder.Property("offsetMin", &RectTransform::offsetMin, &RectTransform::SetOffsetMin);
    builder.Property("offsetMax", &RectTransform::offsetMax, &RectTransform::SetOffsetMax);
}

void RegisterUiCoreTypes(Registry& registry) {
    registry.Enum<Axis>(ENGINE_ENUM_NAMES(Horizontal, Vertical));
    registry.Class<RectTransform>();
    registry.Class<UIBehaviour>();
    registry.Interface<IRectTransformDimensionsListener>();
}

} // namespace Engine::UI
