/*
 * Sets the font size from the target after each of the engine's layout input passes. The base call
 * comes first, so a changed scale shows in the size that the following pass measures.
 */
#include "ui/widgets/ScaledText.h"

#include "engine/lang/Registry.h"
#include "engine/ui/core/RectTransform.h"

namespace Kestrune::Ui {

// The target is multiplied as a float and cut only at the end: 15 at scale 1.5 gives 22.5 and
// becomes 22.
void ScaledText::ApplyScale() { SetFontSize(ScaledTruncated(static_cast<float>(targetFontSize) * Scale())); }

void ScaledText::CalculateLayoutInputHorizontal() {
    Text::CalculateLayoutInputHorizontal();
    ApplyScale();
}

void ScaledText::CalculateLayoutInputVertical() {
    Text::CalculateLayoutInputVertical();
    ApplyScale();
}

void ScaledText::Reflect(Engine::TypeBuilder<ScaledText>& builder) {
    builder.Field("referenceTransform", &ScaledText::referenceTransform);
    builder.Field("mode", &ScaledText::mode);
    builder.Field("targetSize", &ScaledText::targetSize);
    builder.Field("targetFontSize", &ScaledText::targetFontSize);
}

} // namespace Kestrune::Ui
