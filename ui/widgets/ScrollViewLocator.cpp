/*
 * Answers where a scroll target lies, from the item's RectTransform looked up on each call;
 * without one the position is zero.
 */
#include "ui/widgets/ScrollViewLocator.h"

#include "engine/lang/Registry.h"

namespace Kestrune::Ui {

void ScrollViewLocator::Reflect(Engine::TypeBuilder<ScrollViewLocator>& builder) {
    builder.Field("locatorId", &ScrollViewLocator::locatorId);
    builder.Field("overridePivot", &ScrollViewLocator::overridePivot);
    builder.Field("pivot", &ScrollViewLocator::pivot);
}

Engine::Ref<Engine::UI::RectTransform> ScrollViewLocator::RectTransform() const { return GetComponent<Engine::UI::RectTransform>(); }

Engine::Vector2 ScrollViewLocator::Position() const {
    const Engine::Ref<Engine::UI::RectTransform> rect = RectTransform();
    if (!rect) return {};
    const Engine::Vector2 anchored = rect->anchoredPosition();
    if (!overridePivot) return anchored;
    const Engine::Rect r = rect->rect();
    // r.min() is the lower-left corner relative to the item's own pivot: a centred 100 by 40 item
    // with pivot (0, 1) adds (-50, -20) and (0, 40), so (-50, 20).
    return anchored + r.min() + Engine::Vector2::Scale(r.size(), pivot);
}

} // namespace Kestrune::Ui
