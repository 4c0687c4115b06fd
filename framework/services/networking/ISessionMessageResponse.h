#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <typeinfo>

namespace Kestrune::Networking {

/// The typed answer to a session message (a marker).
class ISessionMessageResponse {
public:
    virtual ~ISessionMessageResponse() = default;
};

/// An answer class with a parameterless constructor.
template <typename TResponse>
concept SessionMessageResponse = std::derived_from<TResponse, ISessionMessageResponse> && std::default_initializable<TResponse>;

/// The answer class of a SendMessageReceiveResponse call: its type and its parameterless
/// constructor, handed through the type-erased sending operations.
struct SessionResponseType {
    const std::type_info* type = nullptr;
    std::function<std::shared_ptr<ISessionMessageResponse>()> create;

    template <SessionMessageResponse TResponse>
    static SessionResponseType Of() {
        return {&typeid(TResponse), [] { return std::static_pointer_cast<ISessionMessageResponse>(std::make_shared<TResponse>()); }};
    }
};

} // namespace Kestrune::Networking
