#pragma once
// A vertical group whose spacing is authored for a reference size: before the horizontal layout
// input pass it becomes unscaledSpacing times Scale (ReferenceScale.h).

#include "engine/lang/Reflected.h"
#include "engine/object/Ref.h"
#include "engine/ui/layout/VerticalLayoutGroup.h"
#include "ui/widgets/ReferenceScale.h"

namespace Kestrune::Ui {

/// A reference-scaled vertical group (see the top of this header).
class ScaledVerticalLayoutGroup : public Engine::UI::VerticalLayoutGroup {
    ENGINE_COMPONENT(ScaledVerticalLayoutGroup, Engine::UI::VerticalLayoutGroup)

public:
    using Mode = ReferenceScaleMode;

    ScaledVerticalLayoutGroup() = default;

    Engine::Ref<Engine::UI::RectTransform> referenceTransform;
    Mode mode = Mode::Unscaled;
    float targetSize = 0.0f;
    float unscaledSpacing = 0.0f;

    float Scale() const { return ReferenceScale(referenceTransform, mode, targetSize); }

    void CalculateLayoutInputHorizontal() override;

private:
    static void Reflect(Engine::TypeBuilder<ScaledVerticalLayoutGroup>& builder);
};

} // namespace Kestrune::Ui
