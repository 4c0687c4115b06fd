#include "ui/widgets/ScaledVerticalLayoutGroup.h"

#include "engine/lang/Registry.h"
#include "engine/ui/core/RectTransform.h"

namespace Kestrune::Ui {

void ScaledVerticalLayoutGroup::CalculateLayoutInputHorizontal() {
    // Written straight into the field: the pass that reads it is already running.
    m_Spacing = unscaledSpacing * Scale();
    VerticalLayoutGroup::CalculateLayoutInputHorizontal();
}

void ScaledVerticalLayoutGroup::Reflect(Engine::TypeBuilder<ScaledVerticalLayoutGroup>& builder) {
    builder.Field("referenceTransform", &ScaledVerticalLayoutGroup::referenceTransform);
    builder.Field("mode", &ScaledVerticalLayoutGroup::mode);
    builder.Field("targetSize", &ScaledVerticalLayoutGroup::targetSize);
    builder.Field("unscaledSpacing", &ScaledVerticalLayoutGroup::unscaledSpacing);
}

} // namespace Kestrune::Ui
