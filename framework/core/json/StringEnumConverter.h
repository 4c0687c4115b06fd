#pragma once

#include "framework/core/json/JsonConverter.h"

namespace Kestrune::Json {

/// Writes enumeration values by member name (flag sets as "A, B"; an unnamed value as its number)
/// and reads names in any case, or numbers. Serves enumerations and nullable enumerations.
class StringEnumConverter : public JsonConverter {
    ENGINE_REFLECTED(StringEnumConverter, JsonConverter)

public:
    StringEnumConverter() = default;
    StringEnumConverter(bool camelCase, bool lowerCaseText) : camelCaseText(camelCase), lowerCase(lowerCaseText) {}

    /// Write names in camel case.
    bool camelCaseText = false;
    /// Lower-case the written name (after camel casing).
    bool lowerCase = false;
    /// Accept and write numbers for values no member names.
    bool allowIntegerValues = true;

    bool CanConvert(const Engine::Type& objectType) const override;
    void WriteJson(JsonWriter& writer, const Engine::Value& value, JsonSerializer& serializer) const override;
    Engine::Value ReadJson(const nlohmann::ordered_json& token, const Engine::Type& objectType,
                           const Engine::Value& existingValue, JsonSerializer& serializer) const override;
};

} // namespace Kestrune::Json
