#pragma once
// What the layout system asks of a component that sets sizes: of its children (a layout group) or of
// its own rect transform (a fitter). Widths are set top-down first, then heights.

#include "engine/lang/Reflected.h"

namespace Engine::UI {

/// A component that drives rect transforms.
class ILayoutController {
public:
    virtual ~ILayoutController() = default;

    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};

/// A controller that drives its children's rect transforms.
class ILayoutGroup : public ILayoutController {
    // The registry learns that a group is a controller (queries by registry type follow it).
    ENGINE_INTERFACES(ILayoutController);
};

/// A controller that drives its own rect transform.
class ILayoutSelfController : public ILayoutController {
    ENGINE_INTERFACES(ILayoutController);
};

}  // namespace Engine::UI
