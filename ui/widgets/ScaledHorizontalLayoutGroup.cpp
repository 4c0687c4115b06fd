/*
 * Rewrites the live spacing from the unscaled one ahead of the engine's horizontal input pass. The
 * vertical pass is not overridden, so the spacing keeps the value of the latest horizontal pass.
 */
#include "ui/widgets/ScaledHorizontalLayoutGroup.h"

#include "engine/lang/Registry.h"
#include "engine/ui/core/RectTransform.h"

namespace Kestrune::Ui {

void ScaledHorizontalLayoutGroup::CalculateLayoutInputHorizontal() {
    // Written straight into the field: the pass that reads it is already running.
    m_Spacing = unscaledSpacing * Scale();
    // Must come after the write; 10 unscaled at scale 1.5 is measured as 15.
    HorizontalLayoutGroup::CalculateLayoutInputHorizontal();
}

void ScaledHorizontalLayoutGroup::Reflect(Engine::TypeBuilder<ScaledHorizontalLayoutGroup>& builder) {
    builder.Field("referenceTransform", &ScaledHorizontalLayoutGroup::referenceTransform);
    builder.Field("mode", &ScaledHorizontalLayoutGroup::mode);
    builder.Field("targetSize", &ScaledHorizontalLayoutGroup::targetSize);
    builder.Field("unscaledSpacing", &ScaledHorizontalLayoutGroup::unscaledSpacing);
}

} // namespace Kestrune::Ui
