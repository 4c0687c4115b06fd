#pragma once

#include <exception>
#include <memory>

namespace Kestrune {

class IError;

/// The three ways an asynchronous call can end other than by completing.
class IAsynchronousOperationFailure {
public:
    virtual ~IAsynchronousOperationFailure() = default;
    /// The call failed in an expected way.
    virtual void OnFailed(std::shared_ptr<IError> error) = 0;
    /// The call ended by an exception.
    virtual void OnException(std::exception_ptr exception) = 0;
    /// The call was cancelled.
    virtual void OnCancel() = 0;
};

} // namespace Kestrune
