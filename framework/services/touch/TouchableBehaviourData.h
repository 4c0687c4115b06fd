#pragma once

#include <memory>
#include <utility>

#include "engine/world/physics/RaycastHit.h"
#include "framework/services/touch/TouchData.h"

namespace Kestrune {

/// What a tap on a touchable object hands to its extended behaviour: the touch, the hit and
/// whether it was a pressure touch.
class TouchableBehaviourData {
public:
    TouchableBehaviourData(Kestrune::TouchData data, Engine::RaycastHit hit, bool pressure)
        : TouchData(std::move(data)), RaycastHit(std::move(hit)), PressureTouch(pressure) {}

    /// A copy of the touch's record as it was at the tap.
    Kestrune::TouchData TouchData;
    Engine::RaycastHit RaycastHit;
    bool PressureTouch = false;
};

} // namespace Kestrune
