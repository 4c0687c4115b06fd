#pragma once
// The framework's graphic raycaster: the engine's, entered into its panel's raycaster list while it
// exists, with one class-wide filter over every result list, and a raycast by screen position for
// the UI manager's panel touch test. The raycaster leaves the panel it joined, whatever its link
// says by then; a missing panel link is reported with the object's name.

#include <vector>

#include "engine/lang/Delegate.h"
#include "engine/lang/Reflected.h"
#include "engine/math/Vector2.h"
#include "engine/object/Ref.h"
#include "engine/ui/events/GraphicRaycaster.h"

namespace Engine::UI {
class EventSystem;
} // namespace Engine::UI

namespace Kestrune::Ui {

class UiPanel;

/// The framework's graphic raycaster (see the top of this header).
class GraphicRaycaster : public Engine::UI::GraphicRaycaster {
    ENGINE_COMPONENT(GraphicRaycaster, Engine::UI::GraphicRaycaster)

public:
    /// The panel the raycaster belongs to (authored).
    Engine::Ref<UiPanel> uiPanel;

    /// Receives every raycaster's result list after its hits were appended, and may edit it.
    static inline Engine::Action<std::vector<Engine::UI::RaycastResult>&> filterRaycastArrayDelegate;

    /// The engine's raycast, then the class-wide filter.
    void Raycast(const Engine::UI::PointerEventData& eventData, std::vector<Engine::UI::RaycastResult>& resultAppendList) override;
    /// Appends the hits under a screen position, with a pointer event of that event system.
    void Raycast(const Engine::Vector2& position, const Engine::Ref<Engine::UI::EventSystem>& eventSystem,
                 std::vector<Engine::UI::RaycastResult>& results);

protected:
    /// Enters the panel's list.
    void CreationStep() override;
    /// Leaves the panel's list.
    void DestructionStep() override;

private:
    static void Reflect(Engine::TypeBuilder<GraphicRaycaster>& builder);

    /// The panel whose list holds this raycaster.
    Engine::Ref<UiPanel> joinedPanel;
};

} // namespace Kestrune::Ui
