#pragma once

#include "framework/services/networking/INetworkOperationCommon.h"

namespace Kestrune::Networking {

/// A network operation's callbacks: `INetworkOperation<TStatus>` completes with a status,
/// `INetworkOperation<TStatus, TData>` with a status and data.
template <typename TStatus, typename TData = void>
class INetworkOperation : public INetworkOperationCommon<TStatus> {
public:
    virtual void OnComplete(TStatus status, TData data) = 0;
};

template <typename TStatus>
class INetworkOperation<TStatus, void> : public INetworkOperationCommon<TStatus> {
public:
    virtual void OnComplete(TStatus status) = 0;
};

} // namespace Kestrune::Networking
