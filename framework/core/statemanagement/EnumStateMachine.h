#pragma once
// A machine over the members of an enumeration, whose owner decides: Update and RenderGui hand the
// current value to onUpdate and onRenderGui. Requests are never refused; the same value requested
// again is applied as a change (reported as (X, X)).

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/lang/Delegate.h"
#include "engine/lang/Event.h"
#include "framework/core/logging/DebugLogging.h"
#include "framework/core/logging/IDebugLogType.h"
#include "framework/core/statemanagement/BaseStateMachine.h"

namespace Kestrune::StateManagement {

/// A machine over enumeration values (see the top of this header).
template <typename TStateEnum>
class EnumStateMachine : public BaseStateMachine<TStateEnum> {
    static_assert(std::is_enum_v<TStateEnum>, "TStateEnum is an enumeration");
    ENGINE_REFLECTED(EnumStateMachine, BaseStateMachine<TStateEnum>)

    using Base = BaseStateMachine<TStateEnum>;

public:
    using typename Base::StateChangedAction;
    /// A callback receiving the current state value.
    using StateAction = Engine::Action<TStateEnum>;

    /// Made by the Create functions.
    EnumStateMachine() = default;

    static std::shared_ptr<EnumStateMachine> Create(std::vector<std::string> ownerLogCategories, TStateEnum initialState) {
        return Base::template Create<EnumStateMachine>(std::move(ownerLogCategories), initialState);
    }
    static std::shared_ptr<EnumStateMachine> Create(const std::string& ownerLogCategory, TStateEnum initialState) {
        return Create(std::vector<std::string>{ownerLogCategory}, initialState);
    }
    static std::shared_ptr<EnumStateMachine> Create(const IDebugLogType& logObject, TStateEnum initialState) {
        return Create(std::vector<std::string>{DebugLogging::GetLogCategory(logObject)}, initialState);
    }
    static std::shared_ptr<EnumStateMachine> Create(std::vector<std::string> ownerLogCategories, TStateEnum initialState,
                                                    StateChangedAction onStateChanged) {
        return Base::template Create<EnumStateMachine>(std::move(ownerLogCategories), initialState, std::move(onStateChanged));
    }
    static std::shared_ptr<EnumStateMachine> Create(const std::string& ownerLogCategory, TStateEnum initialState,
                                                    StateChangedAction onStateChanged) {
        return Create(std::vector<std::string>{ownerLogCategory}, initialState, std::move(onStateChanged));
    }
    static std::shared_ptr<EnumStateMachine> Create(const IDebugLogType& logObject, TStateEnum initialState,
                                                    StateChangedAction onStateChanged) {
        return Create(std::vector<std::string>{DebugLogging::GetLogCategory(logObject)}, initialState, std::move(onStateChanged));
    }

    void AddOnUpdate(StateAction handler) { onUpdate.Add(std::move(handler)); }
    void RemoveOnUpdate(const StateAction& handler) { onUpdate.Remove(handler); }
    void AddOnRenderGui(StateAction handler) { onRenderGui.Add(std::move(handler)); }
    void RemoveOnRenderGui(const StateAction& handler) { onRenderGui.Remove(handler); }

    /// Applies the pending states, then onUpdate with the current value; returns the value.
    TStateEnum Update() override {
        const TStateEnum current = this->UpdatePendingStates();
        if (onUpdate) onUpdate.Raise(current);
        return current;
    }
    /// onRenderGui with the current value.
    void RenderGui() override {
        this->RequireNotDisposed();
        if (onRenderGui) onRenderGui.Raise(this->internalCurrentState);
    }

protected:
    /// Nothing: values hold nothing.
    void DisposeOfState(const TStateEnum&) override {}

private:
    Engine::Event<TStateEnum> onUpdate;
    Engine::Event<TStateEnum> onRenderGui;
};

} // namespace Kestrune::StateManagement
