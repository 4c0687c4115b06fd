#pragma once

namespace Kestrune {

/// A linked behaviour that reacts to a tap on its touchable object itself.
class ITouchableBehaviour {
public:
    virtual ~ITouchableBehaviour() = default;
    virtual void OnTouched() = 0;
};

} // namespace Kestrune
