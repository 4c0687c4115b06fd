#pragma once

#include <cstdint>

namespace Kestrune {

/// Whether JSON records type names for polymorphic values.
enum class JsonTypeHandling : std::int32_t {
    /// No type names are written, and none are honoured when read.
    Off = 0,
    /// Type names where a value's run-time type differs from its declared type (never for the root).
    Auto = 1,
    /// Type names for every object and array.
    On = 2,
};

} // namespace Kestrune
