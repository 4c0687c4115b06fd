/*
 * Describes the JSON attributes, contract resolvers, converters and the type-name setting to the
 * engine's type registry. RegisterJsonTypes fills the registry it is handed and keeps no state of
 * its own, while the two Reflect functions supply the constructor signatures and fields of
 * attributes that carry data. The names given as text are separate from the C++ identifiers, so
 * renaming a member or class here does not change its registered name.
 */
#include <map>
#include <string>
#include <vector>

#include "engine/lang/Registry.h"
#include "framework/core/CoreTypeLists.h"
#include "framework/core/json/DefaultContractResolver.h"
#include "framework/core/json/IJsonHelperObject.h"
#include "framework/core/json/JsonConverter.h"
#include "framework/core/json/JsonLibraryHelper.h"
#include "framework/core/json/JsonTypeHandling.h"
#include "framework/core/json/SerialiseConstructorAttribute.h"
#include "framework/core/json/SerialiseEnumerationAsStringAttribute.h"
#include "framework/core/json/SerialiseIgnoreAttribute.h"
#include "framework/core/json/SerialiseIncludeAttribute.h"
#include "framework/core/json/SerialiseNameAttribute.h"
#include "framework/core/json/SerialiseOptInAttribute.h"
#include "framework/core/json/StringEnumConverter.h"

namespace Kestrune {

void SerialiseNameAttribute::Reflect(Engine::TypeBuilder<SerialiseNameAttribute>& builder) {
    // The template arguments are the constructor's parameter types, so they must change together
    // with its signature.
    builder.Constructor<std::string>();
    builder.Field("Name", &SerialiseNameAttribute::Name);
}

void SerialiseEnumerationAsStringAttribute::Reflect(Engine::TypeBuilder<SerialiseEnumerationAsStringAttribute>& builder) {
    builder.Constructor<std::string, bool>();
    builder.Field("Name", &SerialiseEnumerationAsStringAttribute::Name);
    builder.Field("LowerCase", &SerialiseEnumerationAsStringAttribute::LowerCase);
}

void RegisterJsonTypes(Engine::Registry& registry) {
    using Engine::OwnName;
    // The names are listed by hand, so a new enumerator has to be added here as well.
    registry.Enum<JsonTypeHandling>(ENGINE_ENUM_NAMES(Off, Auto, On));
    registry.Class<SerialiseIncludeAttribute>();
    registry.Class<SerialiseNameAttribute>();
    registry.Class<SerialiseEnumerationAsStringAttribute>();
    registry.Class<SerialiseIgnoreAttribute>();
    registry.Class<SerialiseOptInAttribute>();
    registry.Class<SerialiseConstructorAttribute>();
    registry.Class<Json::DefaultContractResolver>();
    registry.Class<Json::JsonConverter>();
    registry.Class<Json::StringEnumConverter>();
    // JsonLibraryHelper itself is not registered, so the names of its nested classes are written out.
    registry.Class<JsonLibraryHelper::CustomContractResolver>(OwnName("Kestrune.JsonLibraryHelper+CustomContractResolver"));
    // The plus sign parts a nested class from its enclosing one, as in .NET type names. Nothing
    // ties this text to the C++ class, so a rename must be made in both places.
    registry.Class<JsonLibraryHelper::DataObjectContractResolver>(OwnName("Kestrune.JsonLibraryHelper+DataObjectContractResolver"));
    registry.Class<JsonLibraryHelper::DataObjectConverter>(OwnName("Kestrune.JsonLibraryHelper+DataObjectConverter"));
    registry.Class<JsonLibraryHelper::StringEnumerationConverter>(OwnName("Kestrune.JsonLibraryHelper+StringEnumerationConverter"));
    registry.Interface<IJsonHelperObject>();
    registry.Class<JsonLibraryHelper::JsonLibraryHelperObject>(OwnName("Kestrune.JsonLibraryHelper+JsonLibraryHelperObject"));
    // What a JSON value read as `object` becomes.
    registry.Ensure<std::map<std::string, Engine::Value>>();
    // Both containers are needed because they nest: {"a":[1,2]} becomes the map, whose "a" holds
    // this vector with two Int64 values.
    registry.Ensure<std::vector<Engine::Value>>();
}

} // namespace Kestrune
