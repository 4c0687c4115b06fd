#pragma once

#include "engine/lang/Reflected.h"
#include "framework/core/async/IAsynchronousOperationFailure.h"

namespace Kestrune {

/// The receiver of an asynchronous call's end; `IAsynchronousOperation<>` completes without a result,
/// `IAsynchronousOperation<TData>` with one.
template <typename TData = void>
class IAsynchronousOperation : public IAsynchronousOperationFailure {
public:
    /// The call completed with its result.
    virtual void OnComplete(const TData& data) = 0;
};

/// The receiver of an asynchronous call that completes without a result.
template <>
class IAsynchronousOperation<void> : public IAsynchronousOperationFailure {
    ENGINE_INTERFACES(IAsynchronousOperationFailure);

public:
    /// The call completed.
    virtual void OnComplete() = 0;
};

} // namespace Kestrune
