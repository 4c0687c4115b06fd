#pragma once

#include <nlohmann/json_fwd.hpp>

#include "engine/lang/Reflected.h"
#include "engine/lang/Value.h"

namespace Kestrune::Json {

class JsonSerializer;
class JsonWriter;

/// Writes and reads the values of chosen types in place of the serializer's own rules. Set on a
/// property (by a contract resolver) or listed in the settings, where the first one that can
/// convert a type serves it.
class JsonConverter : public Engine::Reflected {
    ENGINE_REFLECTED(JsonConverter, Engine::Reflected)

public:
    /// Whether this converter serves values declared (reading) or found (writing) as `objectType`.
    virtual bool CanConvert(const Engine::Type& objectType) const = 0;
    virtual bool CanRead() const { return true; }
    virtual bool CanWrite() const { return true; }
    /// Writes `value` (not null unless the converter accepts null).
    virtual void WriteJson(JsonWriter& writer, const Engine::Value& value, JsonSerializer& serializer) const;
    /// The value of `token` read as `objectType`; `existingValue` is the member's current value, or null.
    virtual Engine::Value ReadJson(const nlohmann::ordered_json& token, const Engine::Type& objectType,
                                   const Engine::Value& existingValue, JsonSerializer& serializer) const;
};

} // namespace Kestrune::Json
