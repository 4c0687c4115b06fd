/*
 * Runs the shared row-or-column layout code as a column: each pass hands the base its axis, 0 or
 * 1, and true for vertical.
 */
#include "engine/ui/layout/VerticalLayoutGroup.h"

namespace Engine::UI {

void VerticalLayoutGroup::CalculateLayoutInputHorizontal() {
    HorizontalOrVerticalLayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, true);
}

void VerticalLayoutGroup::CalculateLayoutInputVertical() { CalcAlongAxis(1, true); }

void VerticalLayoutGroup::SetLayoutHorizontal() { SetChildrenAlongAxis(0, true); }

void VerticalLayoutGroup::SetLayoutVertical() { SetChildrenAlongAxis(1, true); }

} // namespace Engine::UI
