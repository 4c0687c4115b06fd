#pragma once
// The base of the raycasters: a behaviour that, while enabled, is one of the raycasters the event
// system asks for the objects under a pointer. Each answers its hits unsorted between raycasters; the
// event system orders all hits by event camera depth, sort order priority, render order priority,
// sorting order, depth and distance (EventSystem::RaycastComparer).

#include <cstdint>
#include <limits>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/ui/events/RaycastResult.h"

namespace Engine {
class Camera;
}

namespace Engine::UI {

class PointerEventData;

/// A source of hits under a pointer (see the top of this header).
class BaseRaycaster : public Behaviour {
    ENGINE_COMPONENT(BaseRaycaster, Behaviour)

public:
    /// The enabled raycasters, in the order they were enabled.
    static const std::vector<Ref<BaseRaycaster>>& raycasters();

    /// Appends the hits under the pointer.
    virtual void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& resultAppendList) = 0;
    /// The camera the pointer's ray comes from (empty for an overlay canvas).
    virtual Ref<Camera> eventCamera() const = 0;
    /// Orders raycasters before their render order (higher first; lowest when not used).
    virtual std::int32_t sortOrderPriority() const { return std::numeric_limits<std::int32_t>::min(); }
    virtual std::int32_t renderOrderPriority() const { return std::numeric_limits<std::int32_t>::min(); }

protected:
    BaseRaycaster() = default;
    void EnableStep() override;
    void DisableStep() override;
};

} // namespace Engine::UI
