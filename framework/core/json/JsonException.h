#pragma once

#include "engine/lang/Exception.h"

namespace Kestrune::Json {

/// Text that is not JSON, exceeds the reader's limits or does not fit the type it is read as; also
/// a value that cannot be written (a reference loop, nesting beyond what the reader accepts).
class JsonException : public Engine::Exception {
public:
    using Engine::Exception::Exception;
    const char* KindName() const noexcept override { return "JsonException"; }
};

} // namespace Kestrune::Json
