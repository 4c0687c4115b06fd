#pragma once
// A grid whose cell size and spacing are authored for a reference size: before each layout input
// pass they become the unscaled values times Scale (ReferenceScale.h).

#include "engine/lang/Reflected.h"
#include "engine/math/Vector2.h"
#include "engine/object/Ref.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "ui/widgets/ReferenceScale.h"

namespace Kestrune::Ui {

/// A reference-scaled grid (see the top of this header).
class ScaledGridLayoutGroup : public Engine::UI::GridLayoutGroup {
    ENGINE_COMPONENT(ScaledGridLayoutGroup, Engine::UI::GridLayoutGroup)

public:
    using Mode = ReferenceScaleMode;

    ScaledGridLayoutGroup() = default;

    Engine::Ref<Engine::UI::RectTransform> referenceTransform;
    Mode mode = Mode::Unscaled;
    float targetSize = 0.0f;
    Engine::Vector2 unscaledCellSize{100.0f, 100.0f};
    Engine::Vector2 unscaledSpacing{0.0f, 0.0f};

    float Scale() const { return ReferenceScale(referenceTransform, mode, targetSize); }

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;

private:
    void ApplyScale();
    static void Reflect(Engine::TypeBuilder<ScaledGridLayoutGroup>& builder);
};

} // namespace Kestrune::Ui
