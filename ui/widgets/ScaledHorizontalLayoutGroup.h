#pragma once
// A horizontal group whose spacing is authored for a reference size: before the horizontal layout
// input pass it becomes unscaledSpacing times Scale (ReferenceScale.h).

#include "engine/lang/Reflected.h"
#include "engine/object/Ref.h"
#include "engine/ui/layout/HorizontalLayoutGroup.h"
#include "ui/widgets/ReferenceScale.h"

namespace Kestrune::Ui {

/// A reference-scaled horizontal group (see the top of this header).
class ScaledHorizontalLayoutGroup : public Engine::UI::HorizontalLayoutGroup {
    ENGINE_COMPONENT(ScaledHorizontalLayoutGroup, Engine::UI::HorizontalLayoutGroup)

public:
    using Mode = ReferenceScaleMode;

    ScaledHorizontalLayoutGroup() = default;

    Engine::Ref<Engine::UI::RectTransform> referenceTransform;
    Mode mode = Mode::Unscaled;
    float targetSize = 0.0f;
    float unscaledSpacing = 0.0f;

    float Scale() const { return ReferenceScale(referenceTransform, mode, targetSize); }

    void CalculateLayoutInputHorizontal() override;

private:
    static void Reflect(Engine::TypeBuilder<ScaledHorizontalLayoutGroup>& builder);
};

} // namespace Kestrune::Ui
