/*
 * Picks the cell size and spacing for the current orientation on enable and hands them to the
 * inherited grid setters before the base step runs.
 */
#include "ui/widgets/KestruneGridLayoutGroup.h"

#include "engine/lang/Registry.h"
#include "ui/widgets/ScreenOrientationHelper.h"

namespace Kestrune::Ui {

void KestruneGridLayoutGroup::EnableStep() {
    // In Default mode neither setter is called. The orientation is read once, so size and spacing
    // come from the same pair, and a later rotation counts only at the next enable.
    if (mode == Mode::Orientation) {
        const bool landscape = ScreenIsLandscape();
        SetCellSize(landscape ? landscapeCellSize : portraitCellSize);
        SetSpacing(landscape ? landscapeSpacing : portraitSpacing);
    }
    GridLayoutGroup::EnableStep();
}

void KestruneGridLayoutGroup::Reflect(Engine::TypeBuilder<KestruneGridLayoutGroup>& builder) {
    builder.Field("mode", &KestruneGridLayoutGroup::mode);
    builder.Field("portraitCellSize", &KestruneGridLayoutGroup::portraitCellSize);
    builder.Field("landscapeCellSize", &KestruneGridLayoutGroup::landscapeCellSize);
    builder.Field("portraitSpacing", &KestruneGridLayoutGroup::portraitSpacing);
    builder.Field("landscapeSpacing", &KestruneGridLayoutGroup::landscapeSpacing);
}

} // namespace Kestrune::Ui
