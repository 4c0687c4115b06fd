#pragma once

#include <type_traits>

#include "engine/lang/Delegate.h"
#include "framework/core/pattern/IProxy.h"

namespace Kestrune::Pattern {

/// `IController<>`: a controller; `IController<TProxy>`: one that acts for a TProxy.
template <typename TProxy = void>
class IController;

/// Something with an initialisation that completes on a later frame and reports its completion.
template <>
class IController<void> {
public:
    /// A handler of the completion: receives the controller for the duration of the call.
    using CompletionAction = Engine::Action<IController<>*>;

    virtual ~IController() = default;

    /// Whether its initialisation has completed.
    virtual bool isInitialised() const = 0;
    /// The event `onInitialisationComplete`, raised once the initialisation has completed.
    virtual void AddOnInitialisationComplete(CompletionAction handler) = 0;
    virtual void RemoveOnInitialisationComplete(const CompletionAction& handler) = 0;
    /// Returns it to the start of its initialisation (see the implementer).
    virtual void Reset() = 0;
    /// Ends it.
    virtual void Dispose() = 0;
};

/// A controller that acts for a TProxy; no members of its own.
template <typename TProxy>
class IController : public IController<> {
    static_assert(std::is_base_of_v<IProxy, TProxy>, "TProxy implements IProxy");
};

} // namespace Kestrune::Pattern
