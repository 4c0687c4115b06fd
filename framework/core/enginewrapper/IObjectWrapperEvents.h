#pragma once

#include <memory>

#include "framework/core/execution/UpdateState.h"
#include "framework/core/execution/UpdateType.h"

namespace Kestrune::Execution {
class AsyncExecutorCollection;
} // namespace Kestrune::Execution

namespace Kestrune::EngineWrapper {

namespace Detail {
/// What the base per-frame calls throw: a class registers only kinds whose call it overrides.
inline constexpr const char* kBaseUpdateCallMessage = "Don't call down to this base method - it's not necessary.";
} // namespace Detail

/// What an owner of an update-registry wrapper offers: its executors, its per-frame registrations
/// and the per-frame calls the registry makes on it.
class IObjectWrapperEvents {
public:
    virtual ~IObjectWrapperEvents() = default;

    /// The executors this object started, cancelled together by Reset.
    virtual std::shared_ptr<Execution::AsyncExecutorCollection> GetAsynchronousExecutors() = 0;
    /// Cancels every running executor of the object.
    virtual void Reset() = 0;
    /// Whether a registration of that kind is running.
    virtual bool IsRegisteredForUpdate(Execution::UpdateType updateType) const = 0;
    /// Has the per-frame call of that kind made from the next pass of that kind on.
    virtual void RegisterForUpdate(Execution::UpdateType updateType) = 0;
    /// Cancels the registration of that kind.
    virtual void UnregisterForUpdate(Execution::UpdateType updateType) = 0;
    /// The every-frame call.
    virtual Execution::UpdateState OnUpdate() = 0;
    /// The after-frame call.
    virtual Execution::UpdateState OnLateUpdate() = 0;
    /// The physics-step call.
    virtual Execution::UpdateState OnFixedUpdate() = 0;
};

} // namespace Kestrune::EngineWrapper
