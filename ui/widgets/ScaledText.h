#pragma once
// The engine's plain text with a font size authored for a reference size: after each layout input
// pass the font size becomes targetFontSize times Scale (ReferenceScale.h), its fraction dropped.

#include <cstdint>

#include "engine/lang/Reflected.h"
#include "engine/object/Ref.h"
#include "engine/ui/text/Text.h"
#include "ui/widgets/ReferenceScale.h"

namespace Kestrune::Ui {

/// A reference-scaled plain text (see the top of this header).
class ScaledText : public Engine::UI::Text {
    ENGINE_COMPONENT(ScaledText, Engine::UI::Text)

public:
    using Mode = ReferenceScaleMode;

    ScaledText() = default;

    Engine::Ref<Engine::UI::RectTransform> referenceTransform;
    Mode mode = Mode::Unscaled;
    float targetSize = 0.0f;
    std::int32_t targetFontSize = 0;

    float Scale() const { return ReferenceScale(referenceTransform, mode, targetSize); }

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;

private:
    void ApplyScale();
    static void Reflect(Engine::TypeBuilder<ScaledText>& builder);
};

} // namespace Kestrune::Ui
