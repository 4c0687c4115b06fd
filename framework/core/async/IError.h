#pragma once

namespace Kestrune {

/// The error object that an asynchronous operation hands to its failure callback.
class IError {
public:
    virtual ~IError() = default;
    /// Reports the error; called when a failure has no failure callback.
    virtual void Log() = 0;
};

} // namespace Kestrune
