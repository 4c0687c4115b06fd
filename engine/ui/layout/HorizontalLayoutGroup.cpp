/*
 * Binds the shared row and column code to a row by passing false for isVertical, with axis 0 for
 * widths and 1 for heights.
 */
#include "engine/ui/layout/HorizontalLayoutGroup.h"

namespace Engine::UI {

void HorizontalLayoutGroup::CalculateLayoutInputHorizontal() {
    HorizontalOrVerticalLayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, false);
}

void HorizontalLayoutGroup::CalculateLayoutInputVertical() { CalcAlongAxis(1, false); }

void HorizontalLayoutGroup::SetLayoutHorizontal() { SetChildrenAlongAxis(0, false); }

void HorizontalLayoutGroup::SetLayoutVertical() { SetChildrenAlongAxis(1, false); }

} // namespace Engine::UI
