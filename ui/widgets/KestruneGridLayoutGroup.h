#pragma once
// A grid whose cell size and spacing come in a portrait and a landscape pair (Orientation mode),
// chosen each time the group is enabled; Default keeps the authored grid values.

#include <cstdint>

#include "engine/lang/Reflected.h"
#include "engine/math/Vector2.h"
#include "engine/ui/layout/GridLayoutGroup.h"

namespace Kestrune::Ui {

/// A grid with per-orientation cells (see the top of this header).
class KestruneGridLayoutGroup : public Engine::UI::GridLayoutGroup {
    ENGINE_COMPONENT(KestruneGridLayoutGroup, Engine::UI::GridLayoutGroup)

public:
    enum class Mode : std::int32_t { Default = 0, Orientation = 1 };

    KestruneGridLayoutGroup() = default;

    Mode mode = Mode::Default;
    Engine::Vector2 portraitCellSize{100.0f, 100.0f};
    Engine::Vector2 landscapeCellSize{100.0f, 100.0f};
    Engine::Vector2 portraitSpacing{0.0f, 0.0f};
    Engine::Vector2 landscapeSpacing{0.0f, 0.0f};

protected:
    void EnableStep() override;

private:
    static void Reflect(Engine::TypeBuilder<KestruneGridLayoutGroup>& builder);
};

} // namespace Kestrune::Ui
