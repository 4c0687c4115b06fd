#include "framework/core/error/ExceptionError.h"

#include <utility>

namespace Kestrune::Error {

ExceptionError::ExceptionError(std::exception_ptr exception) : exception(std::move(exception)) {}

void ExceptionError::Log() {}

} // namespace Kestrune::Error
