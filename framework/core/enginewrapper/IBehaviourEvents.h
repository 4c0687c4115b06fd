#pragma once

namespace Kestrune::EngineWrapper {

/// The engine moments a framework behaviour builds on. They stay protected: only the engine (and an
/// override calling its base) runs them.
class IBehaviourEvents {
public:
    virtual ~IBehaviourEvents() = default;

protected:
    /// The engine created the behaviour.
    virtual void CreationStep() = 0;
    /// The engine is destroying the behaviour.
    virtual void DestructionStep() = 0;
    /// The behaviour became active and enabled.
    virtual void EnableStep() = 0;
    /// The behaviour is no longer active and enabled.
    virtual void DisableStep() = 0;
};

} // namespace Kestrune::EngineWrapper
