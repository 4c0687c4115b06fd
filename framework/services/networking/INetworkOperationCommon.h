#pragma once

#include <exception>
#include <memory>

#include "framework/core/async/IError.h"

namespace Kestrune::Networking {

/// The ways a network operation can end other than by completing.
template <typename TStatus>
class INetworkOperationCommon {
public:
    virtual ~INetworkOperationCommon() = default;
    virtual void OnIncomplete(TStatus status) = 0;
    virtual void OnTimeout() = 0;
    virtual void OnFailed(std::shared_ptr<IError> error) = 0;
    virtual void OnException(std::exception_ptr exception) = 0;
    virtual void OnCancel() = 0;
};

} // namespace Kestrune::Networking
