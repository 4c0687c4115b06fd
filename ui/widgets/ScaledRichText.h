#pragma once
// The framework's rich text with font sizes authored for a reference size. Before each mesh
// generation (and each layout input pass, so the layout measures what will be drawn): with auto-size
// on, the minimum and maximum sizes become their targets times Scale (ReferenceScale.h), rounded to
// whole points (halves to even); with it off, the font size becomes targetFontSize times Scale, not
// rounded. A target of 0 is taken from the authored size when the component is loaded or created,
// so a text authored before it was scaled keeps its sizes.

#include "engine/lang/Reflected.h"
#include "engine/object/Ref.h"
#include "engine/scene/ISerialisationCallbackReceiver.h"
#include "ui/widgets/KestruneRichText.h"
#include "ui/widgets/ReferenceScale.h"

namespace Kestrune::Ui {

/// A reference-scaled rich text (see the top of this header).
class ScaledRichText : public KestruneRichText, public Engine::ISerialisationCallbackReceiver {
    ENGINE_COMPONENT(ScaledRichText, KestruneRichText)

public:
    using Mode = ReferenceScaleMode;

    ScaledRichText() = default;

    Engine::Ref<Engine::UI::RectTransform> referenceTransform;
    Mode mode = Mode::Unscaled;
    float targetSize = 0.0f;
    float targetFontSize = 0.0f;
    float targetFontMinimumSize = 0.0f;
    float targetFontMaximumSize = 0.0f;

    float Scale() const { return ReferenceScale(referenceTransform, mode, targetSize); }
    /// Writes the scaled sizes (see the top of this header).
    void ApplyScale();

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;

    void OnBeforeSerialise() override {}
    /// Unset targets take the authored sizes.
    void OnAfterDeserialise() override;

protected:
    void CreationStep() override;
    void OnPopulateMesh(Engine::UI::VertexHelper& helper) override;

private:
    static void Reflect(Engine::TypeBuilder<ScaledRichText>& builder);
};

} // namespace Kestrune::Ui
