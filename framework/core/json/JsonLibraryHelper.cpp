/*
 * Reads and writes JSON by building settings over a contract resolver and running a serializer
 * made from them. CustomContractResolver adds attribute rules to the default ones:
 * GetSerializableMembers lets extra members in, then CreateProperty decides whether each is
 * ignored, renamed or given a text converter. The settings also carry a DataObjectConverter, which
 * creates data objects through a factory before filling them. Serialise and Deserialise let
 * exceptions through, while the DeserialiseObject defined here logs them and returns null.
 */
#include "framework/core/json/JsonLibraryHelper.h"

#include <nlohmann/json.hpp>

#include "engine/lang/Exception.h"
#include "engine/lang/Type.h"
#include "engine/log/Logger.h"
#include "engine/object/DataObject.h"
#include "framework/core/json/JsonSerializer.h"
#include "framework/core/json/SerialiseEnumerationAsStringAttribute.h"
#include "framework/core/json/SerialiseIgnoreAttribute.h"
#include "framework/core/json/SerialiseIncludeAttribute.h"
#include "framework/core/json/SerialiseNameAttribute.h"
#include "framework/core/json/SerialiseOptInAttribute.h"

namespace Kestrune {

// ---- CustomContractResolver ----

bool JsonLibraryHelper::CustomContractResolver::ForceIncludeProperty(const Json::JsonProperty&) { return false; }

// Asked only about members without an include attribute, and given the property as the default
// rules built it. During ResolveContract an override runs with the resolver's lock held.
bool JsonLibraryHelper::CustomContractResolver::ForceIgnoreProperty(const Json::JsonProperty&) { return false; }

bool JsonLibraryHelper::CustomContractResolver::ForceSerialisation(const Engine::Member& member) {
    return member.HasAttribute(Engine::TypeOf<SerialiseIncludeAttribute>());
}

bool JsonLibraryHelper::CustomContractResolver::IsOptIn(const Engine::Type& type) {
    const Engine::Type& optIn = Engine::TypeOf<SerialiseOptInAttribute>();
    if (type.HasAttribute(optIn, true)) return true;
    for (const Engine::Type* contract : type.GetInterfaces())
        if (contract->HasAttribute(optIn, true)) return true;
    return false;
}

std::shared_ptr<Json::JsonObjectContract> JsonLibraryHelper::CustomContractResolver::CreateObjectContract(const Engine::Type& objectType) {
    // Recorded before the base builds the contract, because that build calls CreateProperty, which
    // looks for the declaring class in this set. An entry only saves repeating the IsOptIn walk;
    // the outcome is the same without it.
    if (IsOptIn(objectType)) optInSet.insert(&objectType);
    return DefaultContractResolver::CreateObjectContract(objectType);
}

// A private field with an include attribute fails the default search but enters through
// ForceSerialisation. ForceIncludeProperty is asked later, in CreateProperty, so it affects only
// members already listed here.
std::vector<const Engine::Member*> JsonLibraryHelper::CustomContractResolver::GetSerializableMembers(const Engine::Type& objectType) {
    std::vector<const Engine::Member*> members;
    for (const Engine::Member* member : AllMembers(objectType))
        if (IsFoundByDefaultSearch(*member) || ForceSerialisation(*member)) members.push_back(member);
    return members;
}

Json::JsonProperty JsonLibraryHelper::CustomContractResolver::CreateProperty(const Engine::Member& member) {
    // The default property comes first because the Force hooks take it as their argument, and
    // because a member without an include keeps its readable and writable marks.
    Json::JsonProperty property = DefaultContractResolver::CreateProperty(member);
    const std::shared_ptr<const Engine::Attribute> include = member.GetAttribute(Engine::TypeOf<SerialiseIncludeAttribute>());
    if (!include && !ForceIncludeProperty(property)) {
        const Engine::Type& declaring = member.DeclaringType();
        // The declaring class decides, not the contracts built so far: a member of a base class
        // without opt-in is written, and one of an opt-in base is not, whichever came first.
        if (member.HasAttribute(Engine::TypeOf<SerialiseIgnoreAttribute>()) || ForceIgnoreProperty(property) ||
            optInSet.contains(&declaring) || IsOptIn(declaring))
            property.ignored = true;
        // An ignored member is marked, not dropped: CreateObjectContract still passes its property
        // to the contract.
        return property;
    }

    // Visibility no longer matters; read-only fields are read back too.
    property.readable = member.CanRead();
    property.writable = member.CanWrite();
    // The exact type comparison is what makes the cast below valid. Other include attributes do
    // not rename here; the enumeration one supplies its name further down.
    if (include && &include->GetType() == &Engine::TypeOf<SerialiseNameAttribute>())
        property.propertyName = static_cast<const SerialiseNameAttribute&>(*include).Name;

    // A converter is already present only when an override of ResolveMemberConverter or of the
    // base step supplied one; replacing it silently would lose that choice, so the clash throws.
    // The exception leaves ResolveContract before anything is cached, so each later request for
    // the type throws again.
    if (const auto asString = member.GetAttribute<SerialiseEnumerationAsStringAttribute>()) {
        if (property.converter)
            throw Engine::InvalidOperationException("Would override custom propery converter: " + property.converter->ToString() +
                                                    ": because of attribute: " + asString->ToString());
        auto converter = std::make_shared<Json::StringEnumConverter>();
        converter->lowerCase = asString->LowerCase;
        // Tested before the converter is attached, so an attribute on a member of an unsuitable
        // type fails while the contract is built, not when a value is first written.
        if (!converter->CanConvert(property.PropertyType()))
            throw Engine::InvalidOperationException("Cannot convert: " + property.propertyName + ": with " +
                                                    Engine::TypeOf<Json::StringEnumConverter>().Name());
        property.converter = std::move(converter);
        // An empty Name leaves the property name as it was set above.
        if (!asString->Name.empty()) property.propertyName = asString->Name;
    }
    return property;
}

// ---- DataObjectContractResolver ----

bool JsonLibraryHelper::DataObjectContractResolver::ForceIgnoreProperty(const Json::JsonProperty& property) {
    // CreateProperty skips this test for members with an include attribute, so a data object can
    // still write a member called "name" by marking it.
    return property.UnderlyingName() == "name" || property.UnderlyingName() == "hideFlags";
}

// ---- DataObjectConverter ----

JsonLibraryHelper::DataObjectConverter::DataObjectConverter()
    : factory_([](const Engine::Type& type) { return Engine::Value::From(Engine::DataObject::CreateInstance(type)); }) {}

JsonLibraryHelper::DataObjectConverter::DataObjectConverter(Factory factory) : factory_(std::move(factory)) {}

bool JsonLibraryHelper::DataObjectConverter::CanConvert(const Engine::Type& objectType) const {
    // When the lookup finds no type for DataObject, the converter serves nothing.
    const Engine::Type* dataObject = Engine::FindTypeOf(typeid(Engine::DataObject));
    return dataObject != nullptr && dataObject->IsAssignableFrom(objectType);
}

Engine::Value JsonLibraryHelper::DataObjectConverter::ReadJson(const nlohmann::ordered_json& token, const Engine::Type& objectType,
                                                              const Engine::Value&, Json::JsonSerializer& serializer) const {
    if (token.is_null()) return {};
    // Reported through the serializer before the factory is asked for an instance. A null token
    // has already returned, so null is accepted even for an abstract declared type.
    if (objectType.IsAbstract())
        serializer.Fail("Could not create an instance of type " + objectType.FullName() +
                        ". Type is an interface or abstract class and cannot be instantiated.");
    // The existing value is not used: each non-null token gets a new instance from the factory, so
    // nothing of the member's current object is carried over.
    Engine::Value instance = factory_(objectType);
    serializer.Populate(token, instance);
    return instance;
}

// ---- JsonLibraryHelperObject ----

std::string JsonLibraryHelper::JsonLibraryHelperObject::SerialiseObject(const Engine::Value& jsonObject, bool includePrivateVariables,
                                                                        JsonTypeHandling typeHandling, bool indented) {
    // The qualification is required: an unqualified name would find this class's own method first
    // and recurse without end.
    return JsonLibraryHelper::SerialiseObject(jsonObject, includePrivateVariables, typeHandling, indented);
}

Engine::Value JsonLibraryHelper::JsonLibraryHelperObject::DeserialiseObject(const std::string& json, const Engine::Type& objectType,
                                                                            bool includePrivateVariables, JsonTypeHandling typeHandling) {
    // TObject cannot be deduced from these arguments, so the call picks the non-template overload,
    // the one that logs failures and returns null.
    return JsonLibraryHelper::DeserialiseObject(json, objectType, includePrivateVariables, typeHandling);
}

// ---- JsonLibraryHelper ----

Json::JsonSerializerSettings JsonLibraryHelper::CreateSettings(Json::DefaultContractResolver& contractResolver,
                                                               bool includePrivateVariables, JsonTypeHandling typeHandling,
                                                               bool indented) {
    Json::JsonSerializerSettings settings;
    settings.converters.push_back(std::make_shared<DataObjectConverter>());
    settings.typeNameHandling = typeHandling;
    // Flags are only ever added here. A caller's own resolver therefore stays widened after the
    // call, and a later call passing false still finds non-public members. The first widening
    // drops its cached contracts; repeating it changes nothing and keeps them.
    if (includePrivateVariables)
        contractResolver.SetDefaultMembersSearchFlags(contractResolver.DefaultMembersSearchFlags() | Engine::BindingFlags::NonPublic);
    // The caller keeps the resolver: a local of the helper's call, or the caller's own.
    settings.contractResolver = &contractResolver;
    settings.indented = indented;
    return settings;
}

std::string JsonLibraryHelper::Serialise(const Engine::Value& jsonObject, Json::DefaultContractResolver& contractResolver,
                                         bool includePrivateVariables, JsonTypeHandling typeHandling, bool indented) {
    // The settings hold a bare pointer to the resolver, so it must outlive this serializer, which
    // ends with the call.
    Json::JsonSerializer serializer(CreateSettings(contractResolver, includePrivateVariables, typeHandling, indented));
    return serializer.Serialize(jsonObject);
}

Engine::Value JsonLibraryHelper::Deserialise(const std::string& json, const Engine::Type& objectType,
                                             Json::DefaultContractResolver& contractResolver, bool includePrivateVariables,
                                             JsonTypeHandling typeHandling) {
    Json::JsonSerializer serializer(CreateSettings(contractResolver, includePrivateVariables, typeHandling, false));
    return serializer.Deserialize(json, objectType);
}

Engine::Value JsonLibraryHelper::DeserialiseObject(const std::string& json, const Engine::Type& objectType,
                                                   bool includePrivateVariables, JsonTypeHandling typeHandling) {
    CustomContractResolver resolver;
    try {
        return Deserialise(json, objectType, resolver, includePrivateVariables, typeHandling);
    } catch (...) {
        // The exception must be captured inside the handler, since std::current_exception gives
        // null outside one. The catch-all also takes exceptions not derived from std::exception.
        LogException(std::current_exception());
        return {};
    }
}

// The Guarded template in the header logs through this as well, and so needs no include of the
// logger.
void JsonLibraryHelper::LogException(const std::exception_ptr& exception) { Engine::Logger::Default().LogException(exception); }

} // namespace Kestrune
