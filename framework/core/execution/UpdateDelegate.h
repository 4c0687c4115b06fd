#pragma once

#include <type_traits>

#include "engine/lang/Delegate.h"
#include "engine/lang/Exception.h"
#include "framework/core/execution/UpdateState.h"

namespace Kestrune::Execution {

/// A per-frame call. Delegates bound to the same (object, member function) are equal, which is how
/// an executor takes its own entry out of a pass with a freshly made delegate.
using UpdateDelegate = Engine::Delegate<UpdateState()>;

/// A per-frame call reduced to what a pass stores per entry: a function and its target, with no
/// identity. Null when it has no function.
struct UpdateCall {
    using Thunk = UpdateState (*)(void* target);

    Thunk thunk = nullptr;
    void* target = nullptr;

    /// Makes the call.
    UpdateState operator()() const { return thunk(target); }
    explicit operator bool() const noexcept { return thunk != nullptr; }

    /// `Method` called on `object`, fixed at compile time as UpdateDelegate::Bind does.
    template <auto Method, typename T>
        requires std::is_member_function_pointer_v<decltype(Method)>
    static UpdateCall Bind(T* object) {
        if (object == nullptr) throw Engine::ArgumentException("Delegate to an instance method cannot have null 'this'.");
        return UpdateCall{[](void* target) -> UpdateState { return (static_cast<T*>(target)->*Method)(); }, object};
    }
};

} // namespace Kestrune::Execution
