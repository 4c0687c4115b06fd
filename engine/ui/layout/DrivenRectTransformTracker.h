#pragma once
// The rect transforms a layout component drives and what it drives of each: Add marks a rect
// transform as driven by the component (RectTransform::drivenByObject), Clear takes the marks off
// again. A component clears its tracker before every layout pass and re-adds what it drives, so a
// child that left the group loses its mark at the next pass.

#include <vector>

#include "engine/object/Ref.h"
#include "engine/ui/core/RectTransform.h"

namespace Engine::UI {

/// The driven marks one layout component has put on rect transforms (see the top of this header).
class DrivenRectTransformTracker {
public:
    /// Marks `rect` as driven by `driver` in `properties` (added to what the driver already drives).
    void Add(const Object& driver, RectTransform& rect, DrivenTransformProperties properties);
    /// Takes this tracker's marks off every rect transform it marked (marks of other drivers stay).
    void Clear();
    /// The number of rect transforms marked since the last Clear.
    std::size_t count() const { return tracked_.size(); }

private:
    std::vector<Ref<RectTransform>> tracked_;
    Ref<Object> driver_;
};

} // namespace Engine::UI
