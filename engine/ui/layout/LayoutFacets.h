#pragma once
// What the layout passes need to know of a component: which layout interfaces it implements and
// whether it is a behaviour (then only an active and enabled one takes part). The answers are found
// once per component class with dynamic_cast and kept as pointer offsets, because the passes ask
// them of every component under a layout root several times per rebuild and a cross-cast costs far
// more than the layout arithmetic. Main thread only, like every layout pass.

#include <cstdint>
#include <vector>

#include "engine/object/Component.h"

namespace Engine {
class Behaviour;
}

namespace Engine::UI {

class ILayoutController;
class ILayoutElement;
class ILayoutIgnorer;
class RectTransform;

namespace Detail {

/// The layout side of one component (null where it does not implement that interface).
struct LayoutFacets {
    ILayoutElement* element = nullptr;
    ILayoutController* controller = nullptr;
    ILayoutIgnorer* ignorer = nullptr;
    bool group = false;
    bool selfController = false;
    /// Active and enabled, or not a behaviour.
    bool usable = true;
};

/// The layout side of a live component.
LayoutFacets FacetsOf(Component& component);

/// The components of a rect transform's object, in order, each with its facets. `scratch` is reused
/// by the caller so that a pass allocates nothing per object.
void CollectFacets(const RectTransform& rect, std::vector<LayoutFacets>& out);

} // namespace Detail

} // namespace Engine::UI
