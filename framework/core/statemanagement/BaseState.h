#pragma once

#include <memory>
#include <string>

#include "engine/lang/Reflected.h"
#include "engine/lang/TimeSpan.h"
#include "framework/core/logging/IDebugLogType.h"
#include "framework/core/statemanagement/IState.h"
#include "framework/core/timing/MonotonicTime.h"

namespace Kestrune::StateManagement {

/// The base of state classes: it records when it was entered.
class BaseState : public Engine::Reflected, public IState, public IDebugLogType {
    ENGINE_REFLECTED(BaseState, Engine::Reflected)
    ENGINE_INTERFACES(IState, IDebugLogType);

public:
    /// True: requests from outside may replace it.
    bool canBeInterruptedExternally() const override { return true; }
    /// Records the entry time.
    void Enter() override;
    std::shared_ptr<IState> Update() override = 0;
    void RenderGui() override = 0;
    /// Nothing.
    void Exit() override {}
    void Dispose() override = 0;

    /// The time since Enter.
    Engine::TimeSpan timeInState() const;
    /// The framework's debug text of the state.
    std::string ToString() const override;

protected:
    Timing::MonotonicTime stateEntryTime;
};

} // namespace Kestrune::StateManagement
