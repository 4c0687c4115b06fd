/*
 * Resolves the mode to one direction and hands it to the base class's axis routines, axis 0 for
 * horizontal and 1 for vertical. Each of the four passes asks Vertical() afresh, so no direction
 * is stored between them.
 */
#include "ui/widgets/KestruneLayoutGroup.h"

#include <string>

#include "engine/lang/Exception.h"
#include "engine/lang/Registry.h"
#include "ui/widgets/ScreenOrientationHelper.h"

namespace Kestrune::Ui {

bool KestruneLayoutGroup::Vertical() const {
    switch (mode) {
    case Mode::Vertical: return true;
    case Mode::Horizontal: return false;
    case Mode::VerticalUnrotated: return !ScreenIsLandscape();
    case Mode::HorizontalUnrotated: return ScreenIsLandscape();
    }
    // Reached when the reflected field holds a number outside the enum, such as 4; the message
    // carries that number.
    throw Engine::NotImplementedException("Unsupported layout group mode: " + std::to_string(static_cast<std::int32_t>(mode)));
}

void KestruneLayoutGroup::CalculateLayoutInputHorizontal() {
    // The base call must come first, because it gathers the children that the axis calculations
    // measure.
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, Vertical());
}

void KestruneLayoutGroup::CalculateLayoutInputVertical() { CalcAlongAxis(1, Vertical()); }

void KestruneLayoutGroup::SetLayoutHorizontal() { SetChildrenAlongAxis(0, Vertical()); }

void KestruneLayoutGroup::SetLayoutVertical() { SetChildrenAlongAxis(1, Vertical()); }

void KestruneLayoutGroup::Reflect(Engine::TypeBuilder<KestruneLayoutGroup>& builder) {
    builder.Field("mode", &KestruneLayoutGroup::mode);
    builder.Field("priority", &KestruneLayoutGroup::priority);
}

} // namespace Kestrune::Ui
