#pragma once

#include "framework/services/touch/TouchableBehaviourData.h"

namespace Kestrune {

/// A linked behaviour that reacts to a tap on its touchable object with the tap's details.
class ITouchableBehaviourExtended {
public:
    virtual ~ITouchableBehaviourExtended() = default;
    virtual void OnTouched(TouchableBehaviourData data) = 0;
};

} // namespace Kestrune
