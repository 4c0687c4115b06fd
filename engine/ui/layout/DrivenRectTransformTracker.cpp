#include "engine/ui/layout/DrivenRectTransformTracker.h"

namespace Engine::UI {

void DrivenRectTransformTracker::Add(const Object& driver, RectTransform& rect, DrivenTransformProperties properties) {
    const Ref<Object> by(const_cast<Object*>(&driver));
    driver_ = by;
    const Ref<RectTransform> ref(&rect);
    // A group adds each child once per axis and pass; only repeats in a row are folded (a search
    // would make a long list quadratic), and Clear before every pass bounds the list.
    if (tracked_.empty() || tracked_.back() != ref) tracked_.push_back(ref);
    const DrivenTransformProperties before = rect.drivenByObject() == by ? rect.drivenProperties() : DrivenTransformProperties::None;
    rect.SetDriven(by, before | properties);
}

void DrivenRectTransformTracker::Clear() {
    for (const Ref<RectTransform>& rect : tracked_)
        if (RectTransform* live = rect.TryGet(); live != nullptr && live->drivenByObject() == driver_) live->ClearDriven();
    tracked_.clear();
}

} // namespace Engine::UI
