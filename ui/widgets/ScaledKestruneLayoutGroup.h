#pragma once
// An orientation-following group (KestruneLayoutGroup) whose spacing and padding are authored for a
// reference size: before the horizontal layout input pass the spacing becomes unscaledSpacing times
// Scale and each padding side the unscaled side times Scale, rounded to a whole unit (halves to
// even).

#include "engine/lang/Reflected.h"
#include "engine/object/Ref.h"
#include "engine/ui/layout/RectOffset.h"
#include "ui/widgets/KestruneLayoutGroup.h"
#include "ui/widgets/ReferenceScale.h"

namespace Kestrune::Ui {

/// A reference-scaled orientation-following group (see the top of this header).
class ScaledKestruneLayoutGroup : public KestruneLayoutGroup {
    ENGINE_COMPONENT(ScaledKestruneLayoutGroup, KestruneLayoutGroup)

public:
    using ScaleMode = ReferenceScaleMode;

    ScaledKestruneLayoutGroup() = default;

    Engine::Ref<Engine::UI::RectTransform> referenceTransform;
    ScaleMode scaleMode = ScaleMode::Unscaled;
    float targetSize = 0.0f;
    float unscaledSpacing = 0.0f;
    Engine::UI::RectOffset unscaledPadding;

    float Scale() const { return ReferenceScale(referenceTransform, scaleMode, targetSize); }

    void CalculateLayoutInputHorizontal() override;

private:
    static void Reflect(Engine::TypeBuilder<ScaledKestruneLayoutGroup>& builder);
};

} // namespace Kestrune::Ui
