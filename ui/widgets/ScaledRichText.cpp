/*
 * Keeps the text's live font sizes in step with its targets, rewriting them before the base class
 * measures or draws. Loading and creation first fill the unset targets from the authored sizes,
 * and this has to precede the first scaling, which would otherwise work from a target of 0.
 */
#include "ui/widgets/ScaledRichText.h"

#include "engine/lang/Registry.h"
#include "engine/ui/core/RectTransform.h"

namespace Kestrune::Ui {

void ScaledRichText::ApplyScale() {
    const float scale = Scale();
    if (enableAutoSizing()) {
        // Targets of 10 and 25 at scale 1.5 give 15 and 37.5, so the limits become 15 and 38.
        SetFontSizeMin(static_cast<float>(ScaledWhole(targetFontMinimumSize * scale)));
        SetFontSizeMax(static_cast<float>(ScaledWhole(targetFontMaximumSize * scale)));
    } else {
        SetFontSize(targetFontSize * scale);
    }
}

void ScaledRichText::CalculateLayoutInputHorizontal() {
    ApplyScale();
    KestruneRichText::CalculateLayoutInputHorizontal();
}

void ScaledRichText::CalculateLayoutInputVertical() {
    ApplyScale();
    KestruneRichText::CalculateLayoutInputVertical();
}

// Scaled here too, since a mesh can be rebuilt without a layout pass before it.
void ScaledRichText::OnPopulateMesh(Engine::UI::VertexHelper& helper) {
    ApplyScale();
    KestruneRichText::OnPopulateMesh(helper);
}

void ScaledRichText::OnAfterDeserialise() {
    // Zero means unset, so a target already filled is kept and calling this twice changes nothing.
    if (targetFontSize == 0.0f) targetFontSize = m_FontSize;
    if (targetFontMinimumSize == 0.0f) targetFontMinimumSize = m_FontSizeMin;
    if (targetFontMaximumSize == 0.0f) targetFontMaximumSize = m_FontSizeMax;
}

void ScaledRichText::CreationStep() {
    // A text made in code is never loaded; it keeps its sizes the same way.
    OnAfterDeserialise();
    KestruneRichText::CreationStep();
}

void ScaledRichText::Reflect(Engine::TypeBuilder<ScaledRichText>& builder) {
    builder.Field("referenceTransform", &ScaledRichText::referenceTransform);
    builder.Field("mode", &ScaledRichText::mode);
    builder.Field("targetSize", &ScaledRichText::targetSize);
    builder.Field("targetFontSize", &ScaledRichText::targetFontSize);
    builder.Field("targetFontMinimumSize", &ScaledRichText::targetFontMinimumSize);
    builder.Field("targetFontMaximumSize", &ScaledRichText::targetFontMaximumSize);
}

} // namespace Kestrune::Ui
