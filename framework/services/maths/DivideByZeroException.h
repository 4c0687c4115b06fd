#pragma once

#include "engine/lang/Exception.h"

namespace Kestrune::Maths {

/// A division by zero that the caller could have avoided.
class DivideByZeroException : public Engine::Exception {
public:
    using Exception::Exception;
    const char* KindName() const noexcept override { return "DivideByZeroException"; }
};

} // namespace Kestrune::Maths
