#pragma once
// A row-or-column group whose axis follows `mode`: Vertical and Horizontal are fixed, the two
// "Unrotated" modes follow the screen (VerticalUnrotated stacks in portrait and lines up in
// landscape, HorizontalUnrotated the reverse), read at every layout pass, so a rotation takes effect
// at the next rebuild. Its layout priority is the authored `priority`. A mode outside the four is an
// authoring error reported by the pass that meets it.

#include <cstdint>

#include "engine/lang/Reflected.h"
#include "engine/ui/layout/HorizontalOrVerticalLayoutGroup.h"

namespace Kestrune::Ui {

/// A row or column by orientation (see the top of this header).
class KestruneLayoutGroup : public Engine::UI::HorizontalOrVerticalLayoutGroup {
    ENGINE_COMPONENT(KestruneLayoutGroup, Engine::UI::HorizontalOrVerticalLayoutGroup)

public:
    enum class Mode : std::int32_t { Vertical = 0, Horizontal = 1, VerticalUnrotated = 2, HorizontalUnrotated = 3 };

    KestruneLayoutGroup() = default;

    Mode mode = Mode::Vertical;
    std::int32_t priority = 0;

    /// Whether the children stack vertically now; NotImplementedException for an unknown mode.
    bool Vertical() const;

    std::int32_t layoutPriority() const override { return priority; }
    /// Collects the children, then the sizes along the horizontal axis.
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

private:
    static void Reflect(Engine::TypeBuilder<KestruneLayoutGroup>& builder);
};

} // namespace Kestrune::Ui
