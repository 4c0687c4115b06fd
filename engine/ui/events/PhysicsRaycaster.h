#pragma once
// The raycaster of world objects: the colliders the camera on its object sees under a screen point,
// nearest first, within the camera's clip range and the layers of both the camera's culling mask
// and `eventMask`. A hit reports the collider's object.

#include <cstdint>
#include <vector>

#include "engine/ui/events/BaseRaycaster.h"

namespace Engine::UI {

/// The raycaster of world objects (see the top of this header).
class PhysicsRaycaster : public BaseRaycaster {
    ENGINE_COMPONENT(PhysicsRaycaster, BaseRaycaster)
    static void Reflect(::Engine::TypeBuilder<PhysicsRaycaster>& builder);

public:
    PhysicsRaycaster() = default;

    void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& resultAppendList) override;
    /// The camera on this object (empty without one).
    Ref<Camera> eventCamera() const override;

    std::int32_t eventMask() const { return m_EventMask; }
    void SetEventMask(std::int32_t value) { m_EventMask = value; }
    /// The layers hit: the camera's culling mask and the event mask.
    std::int32_t finalEventMask() const;

private:
    std::int32_t m_EventMask = -1;
};

} // namespace Engine::UI
