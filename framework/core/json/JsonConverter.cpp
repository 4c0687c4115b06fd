/*
 * Supplies the defaults for converters that serve one direction only: both methods throw, so a
 * subclass must override WriteJson or ReadJson unless its CanWrite or CanRead returns false.
 */
#include "framework/core/json/JsonConverter.h"

#include "engine/lang/Exception.h"
#include "engine/lang/Type.h"

namespace Kestrune::Json {

void JsonConverter::WriteJson(JsonWriter&, const Engine::Value&, JsonSerializer&) const {
    throw Engine::NotSupportedException(GetType().FullName() + " does not write JSON.");
}

Engine::Value JsonConverter::ReadJson(const nlohmann::ordered_json&, const Engine::Type&, const Engine::Value&,
                                      JsonSerializer&) const {
    throw Engine::NotSupportedException(GetType().FullName() + " does not read JSON.");
}

} // namespace Kestrune::Json
