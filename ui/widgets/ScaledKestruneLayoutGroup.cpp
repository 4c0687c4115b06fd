/*
 * Rebuilds the live spacing and padding from their unscaled counterparts, with one scale for both,
 * before the base group's horizontal input pass measures. Nothing is rescaled in the vertical
 * pass.
 */
#include "ui/widgets/ScaledKestruneLayoutGroup.h"

#include "engine/lang/Registry.h"
#include "engine/ui/core/RectTransform.h"

namespace Kestrune::Ui {

void ScaledKestruneLayoutGroup::CalculateLayoutInputHorizontal() {
    const float scale = Scale();
    // Written straight into the fields: the pass that reads them is already running.
    m_Spacing = unscaledSpacing * scale;
    // Padding sides are whole numbers, unlike the spacing, so each is rounded on its own: at scale
    // 0.5 a side of 5 gives 2.5 and becomes 2, while 7 gives 3.5 and becomes 4.
    auto side = [scale](std::int32_t unscaled) { return ScaledWhole(scale * static_cast<float>(unscaled)); };
    m_Padding = Engine::UI::RectOffset(side(unscaledPadding.left), side(unscaledPadding.right), side(unscaledPadding.top), side(unscaledPadding.bottom));
    KestruneLayoutGroup::CalculateLayoutInputHorizontal();
}

void ScaledKestruneLayoutGroup::Reflect(Engine::TypeBuilder<ScaledKestruneLayoutGroup>& builder) {
    builder.Field("referenceTransform", &ScaledKestruneLayoutGroup::referenceTransform);
    builder.Field("scaleMode", &ScaledKestruneLayoutGroup::scaleMode);
    builder.Field("targetSize", &ScaledKestruneLayoutGroup::targetSize);
    builder.Field("unscaledSpacing", &ScaledKestruneLayoutGroup::unscaledSpacing);
    builder.Field("unscaledPadding", &ScaledKestruneLayoutGroup::unscaledPadding);
}

} // namespace Kestrune::Ui
