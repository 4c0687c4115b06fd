#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "framework/core/json/JsonTypeHandling.h"

namespace Kestrune::Json {

class DefaultContractResolver;
class JsonConverter;

/// How one serializer writes and reads.
struct JsonSerializerSettings {
    /// Tried in order for every value; the first that can convert its type serves it.
    std::vector<std::shared_ptr<JsonConverter>> converters;
    /// Whether type names ("$type", arrays wrapped with "$values") are written and honoured.
    JsonTypeHandling typeNameHandling = JsonTypeHandling::Off;
    /// The member rules, kept by the caller while the serializer lives; none gives each serializer
    /// a default resolver of its own.
    DefaultContractResolver* contractResolver = nullptr;
    /// Two-space indentation.
    bool indented = false;
    /// Deepest nesting of objects and arrays read (and written, so that what is written reads back).
    int maxDepth = 128;
    /// Longest text read, in bytes. Text from outside (saves, downloads) is untrusted.
    std::size_t maxTextSize = std::size_t{64} * 1024 * 1024;
};

} // namespace Kestrune::Json
