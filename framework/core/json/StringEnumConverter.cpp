/*
 * Converts enumeration values to and from JSON, by name where a name is found and otherwise by
 * number when allowIntegerValues permits it. CanConvert and ReadJson unwrap a nullable type
 * through EnumOf, while WriteJson takes the type from the boxed value itself. Whatever cannot be
 * converted ends in serializer.Fail.
 */
#include "framework/core/json/StringEnumConverter.h"

#include <nlohmann/json.hpp>

#include "engine/lang/Text.h"
#include "engine/lang/Type.h"
#include "framework/core/json/EnumText.h"
#include "framework/core/json/JsonSerializer.h"
#include "framework/core/json/JsonWriter.h"

namespace Kestrune::Json {

namespace {
// Any type other than a nullable comes back as the same object, which ReadJson relies on when it
// compares addresses.
const Engine::Type& EnumOf(const Engine::Type& type) {
    return type.Collection() == Engine::CollectionKind::Nullable && type.ElementType() ? *type.ElementType() : type;
}
} // namespace

bool StringEnumConverter::CanConvert(const Engine::Type& objectType) const { return EnumOf(objectType).IsEnum(); }

void StringEnumConverter::WriteJson(JsonWriter& writer, const Engine::Value& value, JsonSerializer& serializer) const {
    if (value.IsNull()) return writer.WriteNull();
    if (value.GetKind() != Engine::Value::Kind::Enum) serializer.Fail("An enumeration value was expected, not " + value.ToString() + ".");
    if (const auto name = Detail::EnumName(*value.GetType(), value.AsInt64(), camelCaseText, lowerCase)) return writer.WriteString(*name);
    if (!allowIntegerValues)
        serializer.Fail("Integer value " + Engine::Text::ToString(value.AsInt64()) + " is not allowed.");
    writer.WriteInteger(value.AsInt64());
}

Engine::Value StringEnumConverter::ReadJson(const nlohmann::ordered_json& token, const Engine::Type& objectType,
                                            const Engine::Value&, JsonSerializer& serializer) const {
    const Engine::Type& enumType = EnumOf(objectType);
    if (token.is_null()) {
        // Equal addresses mean EnumOf unwrapped nothing, so the target is not nullable and has no
        // way to hold null.
        if (&enumType == &objectType) serializer.Fail("Cannot convert null value to " + objectType.FullName() + ".");
        return {};
    }
    if (token.is_string()) {
        const auto& text = token.get_ref<const std::string&>();
        if (const auto value = Detail::ParseEnumName(enumType, text, allowIntegerValues))
            return Engine::Value::Enumeration(*value, enumType);
        serializer.Fail("Error converting value \"" + text + "\" to type '" + objectType.FullName() + "'.");
    }
    // True for signed and unsigned integers alike; a token such as 1.0 is a floating number and
    // falls through to the failure below.
    if (token.is_number_integer()) {
        if (!allowIntegerValues)
            serializer.Fail("Integer value " + Engine::Text::ToString(token.get<std::int64_t>()) + " is not allowed.");
        return Engine::Value::Enumeration(token.get<std::int64_t>(), enumType);
    }
    // No return follows, so this function relies on Fail not returning.
    serializer.Fail("Unexpected token " + std::string(token.type_name()) + " when parsing enum.");
}

} // namespace Kestrune::Json
