#pragma once
// A component that narrows where the graphics of its object and of the objects below it can be hit
// (a shaped button, a hole in a blocker). The graphic raycaster asks every one on the hit graphic's
// object and its parents, up to a canvas that overrides sorting.

#include "engine/math/Vector2.h"
#include "engine/object/Ref.h"

namespace Engine {
class Camera;
}

namespace Engine::UI {

/// A component that narrows where graphics can be hit (see the top of this header).
class ICanvasRaycastFilter {
public:
    virtual ~ICanvasRaycastFilter() = default;
    /// Whether a screen point may hit; `eventCamera` is empty for an overlay canvas.
    virtual bool IsRaycastLocationValid(const Vector2& screenPoint, const Ref<Camera>& eventCamera) const = 0;
};

} // namespace Engine::UI
