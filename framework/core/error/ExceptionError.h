#pragma once

#include <exception>

#include "engine/lang/Reflected.h"
#include "framework/core/async/IError.h"

namespace Kestrune::Error {

/// The error of an asynchronous call that ended by an exception.
class ExceptionError : public Engine::Reflected, public IError {
    ENGINE_REFLECTED(ExceptionError, Engine::Reflected)
    ENGINE_INTERFACES(IError);

public:
    explicit ExceptionError(std::exception_ptr exception);

    /// Writes nothing.
    void Log() override;

    /// The exception that ended the call.
    std::exception_ptr exception;
};

} // namespace Kestrune::Error
