/*
 * Derives the grid's live cell size and spacing from the unscaled pair at the start of both layout
 * input passes. The unscaled values are only read, so repeated passes never compound the scale.
 */
#include "ui/widgets/ScaledGridLayoutGroup.h"

#include "engine/lang/Registry.h"
#include "engine/ui/core/RectTransform.h"

namespace Kestrune::Ui {

// Written straight into the fields: the pass that reads them is already running.
void ScaledGridLayoutGroup::ApplyScale() {
    // Read once so both values share one factor: at 0.5 the default 100 by 100 cell becomes 50 by
    // 50.
    const float scale = Scale();
    m_CellSize = unscaledCellSize * scale;
    m_Spacing = unscaledSpacing * scale;
}

void ScaledGridLayoutGroup::CalculateLayoutInputHorizontal() {
    ApplyScale();
    GridLayoutGroup::CalculateLayoutInputHorizontal();
}

void ScaledGridLayoutGroup::CalculateLayoutInputVertical() {
    // Scaled again, so a scale that changed since the horizontal pass still counts.
    ApplyScale();
    GridLayoutGroup::CalculateLayoutInputVertical();
}

void ScaledGridLayoutGroup::Reflect(Engine::TypeBuilder<ScaledGridLayoutGroup>& builder) {
    builder.Field("referenceTransform", &ScaledGridLayoutGroup::referenceTransform);
    builder.Field("mode", &ScaledGridLayoutGroup::mode);
    builder.Field("targetSize", &ScaledGridLayoutGroup::targetSize);
    builder.Field("unscaledCellSize", &ScaledGridLayoutGroup::unscaledCellSize);
    builder.Field("unscaledSpacing", &ScaledGridLayoutGroup::unscaledSpacing);
}

} // namespace Kestrune::Ui
