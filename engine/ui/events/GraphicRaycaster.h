#pragma once
// The raycaster of a canvas: the graphics of its canvas under a screen point, front to back.
//
// The point is carried onto the canvas plane (screen pixels are world units for an overlay canvas,
// or for a camera canvas without a camera; otherwise the event camera's ray meets the plane), and
// only the graphics the canvas' hit index gives for that point are examined (Canvas::GraphicsAt). A
// graphic is hit when it is drawn and a raycast target, its rectangle less its raycast padding holds
// the point, no mask clips it there, every canvas group above it blocks raycasts, every raycast
// filter on it and its parents (up to a canvas that overrides sorting) accepts the point, it faces
// the camera (with `ignoreReversedGraphics`), and with an event camera it lies in front of the camera
// within its far clip plane and before the nearest blocking collider (`blockingObjects`). Hits are
// ordered by depth, topmost first; then the class-wide filter, when set, may edit the list.

#include <cstdint>
#include <vector>

#include "engine/lang/Delegate.h"
#include "engine/ui/events/BaseRaycaster.h"

namespace Engine::UI {

class Canvas;

/// The raycaster of a canvas (see the top of this header).
class GraphicRaycaster : public BaseRaycaster {
    ENGINE_COMPONENT(GraphicRaycaster, BaseRaycaster)
    static void Reflect(::Engine::TypeBuilder<GraphicRaycaster>& builder);

public:
    enum class BlockingObjects { None = 0, TwoD = 1, ThreeD = 2, All = 3 };

    GraphicRaycaster() = default;

    /// Receives the hits each graphic raycaster appended, and may edit them (empty: none).
    static void SetResultFilter(Action<std::vector<RaycastResult>&> filter);
    static const Action<std::vector<RaycastResult>&>& resultFilter();

    void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& resultAppendList) override;
    Ref<Camera> eventCamera() const override;
    std::int32_t sortOrderPriority() const override;
    std::int32_t renderOrderPriority() const override;

    bool ignoreReversedGraphics() const { return m_IgnoreReversedGraphics; }
    void SetIgnoreReversedGraphics(bool value) { m_IgnoreReversedGraphics = value; }
    BlockingObjects blockingObjects() const { return m_BlockingObjects; }
    void SetBlockingObjects(BlockingObjects value) { m_BlockingObjects = value; }
    std::int32_t blockingMask() const { return m_BlockingMask; }
    void SetBlockingMask(std::int32_t value) { m_BlockingMask = value; }

    /// The canvas on this object (empty without one).
    Ref<Canvas> canvas() const;

    /// The same test over every graphic of the canvas, without the hit index: the reference the
    /// index is checked and measured against.
    void RaycastWithoutIndex(const PointerEventData& eventData, std::vector<RaycastResult>& resultAppendList);

private:
    void RaycastGraphics(const PointerEventData& eventData, std::vector<RaycastResult>& resultAppendList, bool useIndex);

    bool m_IgnoreReversedGraphics = true;
    BlockingObjects m_BlockingObjects = BlockingObjects::None;
    std::int32_t m_BlockingMask = -1;
};

} // namespace Engine::UI
