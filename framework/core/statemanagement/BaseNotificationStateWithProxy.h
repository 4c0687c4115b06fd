#pragma once
// A notification state that also holds a proxy (typically its owner, as the owner's own handle
// type: an Engine::Ref, a std::shared_ptr or a pointer that outlives the state) for its logic. The
// one-argument Setup and Create are refused: such a state needs its proxy.

#include <memory>
#include <type_traits>
#include <utility>

#include "engine/lang/Exception.h"
#include "framework/core/statemanagement/BaseNotificationState.h"

namespace Kestrune::StateManagement {

/// A notification state with a proxy (see the top of this header).
template <typename TProxy>
class BaseNotificationStateWithProxy : public BaseNotificationState {
    ENGINE_REFLECTED(BaseNotificationStateWithProxy, BaseNotificationState)

public:
    /// The base constructor, then Setup(initialiser, proxy) of this class.
    BaseNotificationStateWithProxy(const Engine::Ref<IInitialiser>& initialiser, TProxy proxy) : BaseNotificationState(initialiser) {
        BaseNotificationStateWithProxy::Setup(initialiser, std::move(proxy));
    }

    /// Refused: "Call Setup(initialiser, proxy) instead.".
    void Setup(const Engine::Ref<IInitialiser>&) override {
        throw Engine::InvalidOperationException("Call Setup(initialiser, proxy) instead.");
    }
    /// The base Setup(initialiser) again, and the proxy stored.
    virtual void Setup(const Engine::Ref<IInitialiser>& initialiser, TProxy proxy) {
        BaseNotificationState::Setup(initialiser);
        this->proxy = std::move(proxy);
    }

    /// Refused: "Call Create(initialiser, proxy) instead.".
    template <typename TState>
    static std::shared_ptr<TState> Create(const Engine::Ref<IInitialiser>&) {
        throw Engine::InvalidOperationException("Call Create(initialiser, proxy) instead.");
    }
    /// A new TState through its public constructor taking the initialiser and the proxy.
    template <typename TState>
        requires std::is_base_of_v<BaseNotificationStateWithProxy, TState> &&
                 std::is_constructible_v<TState, const Engine::Ref<IInitialiser>&, TProxy>
    static std::shared_ptr<TState> Create(const Engine::Ref<IInitialiser>& initialiser, TProxy proxy) {
        return std::make_shared<TState>(initialiser, std::move(proxy));
    }

protected:
    TProxy proxy{};
};

} // namespace Kestrune::StateManagement
