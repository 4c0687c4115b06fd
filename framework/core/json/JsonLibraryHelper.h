#pragma once
// The one way the system writes and reads JSON. Every call builds its own settings and, unless one
// is given, its own contract resolver, so calls share nothing and may run on any thread.
//
// Settings of a call: one DataObjectConverter (engine data objects are made by the engine's factory
// when read); type names as `typeHandling` says; the resolver's member search widened to non-public
// members when `includePrivateVariables`; otherwise the JSON library's defaults (members under their
// own names, nulls written, enumerations as numbers, no indentation unless `indented`).
//
// Member rules (CustomContractResolver), on top of the library's public-instance-member search:
// a member with an include attribute (SerialiseInclude, SerialiseName, SerialiseEnumerationAsString)
// is always written and read, whatever its visibility, read-only fields included; one without an
// include is left out when it carries SerialiseIgnore, when a ForceIgnoreProperty override says so,
// or when its declaring class is opt-in (SerialiseOptIn on it, a base class or an interface). The
// opt-in test looks at the declaring class itself, so the result never depends on which contracts
// the resolver happened to build before.
//
// Reading: DeserialiseObject logs a failure through the engine's exception log and returns the
// default of TObject (use a shared pointer or optional to tell a failure from an empty value);
// DeserialiseObjectOrThrow hands the failure to the caller. Writing has no guard. Text is
// untrusted: its size and nesting are capped, and a recorded type name is honoured only for a
// registered type that fits the declared one.

#include <concepts>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <unordered_set>
#include <vector>

#include "engine/lang/Reflected.h"
#include "engine/lang/Registry.h"
#include "engine/lang/Value.h"
#include "framework/core/json/DefaultContractResolver.h"
#include "framework/core/json/IJsonHelperObject.h"
#include "framework/core/json/JsonConverter.h"
#include "framework/core/json/JsonException.h"
#include "framework/core/json/JsonSerializerSettings.h"
#include "framework/core/json/JsonTypeHandling.h"
#include "framework/core/json/StringEnumConverter.h"

namespace Kestrune {

/// The framework's JSON reader and writer (static).
class JsonLibraryHelper {
public:
    JsonLibraryHelper() = delete;

    /// The library's member rules plus the serialisation attributes.
    class CustomContractResolver : public Json::DefaultContractResolver {
        ENGINE_REFLECTED(CustomContractResolver, Json::DefaultContractResolver)

    public:
        /// The opt-in classes whose contracts this resolver has built.
        std::unordered_set<const Engine::Type*> optInSet;

        /// Treat the property as if it carried an include attribute.
        virtual bool ForceIncludeProperty(const Json::JsonProperty& property);
        /// Leave out a property that carries no include attribute.
        virtual bool ForceIgnoreProperty(const Json::JsonProperty& property);
        /// Whether a member takes part whatever its visibility or staticness: it carries an include.
        virtual bool ForceSerialisation(const Engine::Member& member);

        /// Whether the class carries SerialiseOptIn itself, through a base class or an interface.
        static bool IsOptIn(const Engine::Type& type);

    protected:
        std::shared_ptr<Json::JsonObjectContract> CreateObjectContract(const Engine::Type& objectType) override;
        std::vector<const Engine::Member*> GetSerializableMembers(const Engine::Type& objectType) override;
        Json::JsonProperty CreateProperty(const Engine::Member& member) override;
    };

    /// Keeps the engine object's own "name" and "hideFlags" out of a data object's JSON.
    class DataObjectContractResolver : public CustomContractResolver {
        ENGINE_REFLECTED(DataObjectContractResolver, CustomContractResolver)

    public:
        bool ForceIgnoreProperty(const Json::JsonProperty& property) override;
    };

    /// Reads engine data objects: the instance comes from the engine's data-object factory (data
    /// objects cannot be constructed directly) and is then filled from the JSON. Writing is unchanged.
    class DataObjectConverter : public Json::JsonConverter {
        ENGINE_REFLECTED(DataObjectConverter, Json::JsonConverter)

    public:
        /// Makes an instance of a data-object class, boxed.
        using Factory = std::function<Engine::Value(const Engine::Type&)>;

        /// Uses Engine::DataObject::CreateInstance.
        DataObjectConverter();
        /// Uses another factory (tests, tools).
        explicit DataObjectConverter(Factory factory);

        bool CanConvert(const Engine::Type& objectType) const override;
        bool CanWrite() const override { return false; }
        Engine::Value ReadJson(const nlohmann::ordered_json& token, const Engine::Type& objectType,
                               const Engine::Value& existingValue, Json::JsonSerializer& serializer) const override;

    private:
        Factory factory_;
    };

    /// The library's enumeration-text converter under the framework's name.
    class StringEnumerationConverter : public Json::StringEnumConverter {
        ENGINE_REFLECTED(StringEnumerationConverter, Json::StringEnumConverter)
    };

    /// The helper as an object (IJsonHelperObject), forwarding to the static operations.
    class JsonLibraryHelperObject : public Engine::Reflected, public IJsonHelperObject {
        ENGINE_REFLECTED(JsonLibraryHelperObject, Engine::Reflected)
        ENGINE_INTERFACES(IJsonHelperObject);

    public:
        using IJsonHelperObject::DeserialiseObject;
        std::string SerialiseObject(const Engine::Value& jsonObject, bool includePrivateVariables = false,
                                    JsonTypeHandling typeHandling = JsonTypeHandling::Auto, bool indented = false) override;
        Engine::Value DeserialiseObject(const std::string& json, const Engine::Type& objectType, bool includePrivateVariables = false,
                                        JsonTypeHandling typeHandling = JsonTypeHandling::Auto) override;
    };

    // ---- Writing (exceptions reach the caller) ----

    /// The JSON text of the object (a Value, or any registered value: shared objects, collections, ...).
    template <typename TObject>
    static std::string SerialiseObject(const TObject& jsonObject, bool includePrivateVariables = false,
                                       JsonTypeHandling typeHandling = JsonTypeHandling::Auto, bool indented = false) {
        CustomContractResolver resolver;
        return Serialise(Box(jsonObject), resolver, includePrivateVariables, typeHandling, indented);
    }
    /// The same with a new TContractResolver.
    template <typename TContractResolver, typename TObject>
        requires std::derived_from<TContractResolver, Json::DefaultContractResolver>
    static std::string SerialiseObject(const TObject& jsonObject, bool includePrivateVariables = false,
                                       JsonTypeHandling typeHandling = JsonTypeHandling::Auto, bool indented = false) {
        TContractResolver resolver;
        return Serialise(Box(jsonObject), resolver, includePrivateVariables, typeHandling, indented);
    }
    /// The same with the given resolver (widened itself when `includePrivateVariables`).
    template <typename TObject>
    static std::string SerialiseObject(const TObject& jsonObject, Json::DefaultContractResolver& contractResolver,
                                       bool includePrivateVariables = false, JsonTypeHandling typeHandling = JsonTypeHandling::Auto,
                                       bool indented = false) {
        return Serialise(Box(jsonObject), contractResolver, includePrivateVariables, typeHandling, indented);
    }

    // ---- Reading (failures logged, default returned) ----

    /// The value parsed from the text as TObject; a failure is logged and gives TObject's default.
    template <typename TObject>
    static TObject DeserialiseObject(const std::string& json, bool includePrivateVariables = false,
                                     JsonTypeHandling typeHandling = JsonTypeHandling::Auto) {
        CustomContractResolver resolver;
        return Guarded<TObject>(json, resolver, includePrivateVariables, typeHandling);
    }
    /// The same with a new TContractResolver.
    template <typename TObject, typename TContractResolver>
        requires std::derived_from<TContractResolver, Json::DefaultContractResolver>
    static TObject DeserialiseObject(const std::string& json, bool includePrivateVariables = false,
                                     JsonTypeHandling typeHandling = JsonTypeHandling::Auto) {
        TContractResolver resolver;
        return Guarded<TObject>(json, resolver, includePrivateVariables, typeHandling);
    }
    /// The same with the given resolver.
    template <typename TObject>
    static TObject DeserialiseObject(const std::string& json, Json::DefaultContractResolver& contractResolver,
                                     bool includePrivateVariables = false, JsonTypeHandling typeHandling = JsonTypeHandling::Auto) {
        return Guarded<TObject>(json, contractResolver, includePrivateVariables, typeHandling);
    }
    /// The value parsed as `objectType`, boxed; a failure is logged and gives null.
    static Engine::Value DeserialiseObject(const std::string& json, const Engine::Type& objectType, bool includePrivateVariables = false,
                                           JsonTypeHandling typeHandling = JsonTypeHandling::Auto);

    // ---- Reading that reports why ----

    /// The value parsed from the text as TObject; throws what went wrong (JsonException for text that
    /// is not JSON, too large or too deep, or does not fit; the resolver's InvalidOperationException).
    template <typename TObject>
    static TObject DeserialiseObjectOrThrow(const std::string& json, bool includePrivateVariables = false,
                                            JsonTypeHandling typeHandling = JsonTypeHandling::Auto) {
        CustomContractResolver resolver;
        return Unbox<TObject>(Deserialise(json, Engine::Registry::Current().Ensure<TObject>(), resolver, includePrivateVariables,
                                          typeHandling));
    }

    /// The settings of one call over `contractResolver` (which is not owned and is widened to
    /// non-public members when `includePrivateVariables`).
    static Json::JsonSerializerSettings CreateSettings(Json::DefaultContractResolver& contractResolver, bool includePrivateVariables,
                                                       JsonTypeHandling typeHandling, bool indented);

private:
    static std::string Serialise(const Engine::Value& jsonObject, Json::DefaultContractResolver& contractResolver,
                                 bool includePrivateVariables, JsonTypeHandling typeHandling, bool indented);
    static Engine::Value Deserialise(const std::string& json, const Engine::Type& objectType,
                                     Json::DefaultContractResolver& contractResolver, bool includePrivateVariables,
                                     JsonTypeHandling typeHandling);
    static void LogException(const std::exception_ptr& exception);

    template <typename TObject>
    static TObject Guarded(const std::string& json, Json::DefaultContractResolver& contractResolver, bool includePrivateVariables,
                           JsonTypeHandling typeHandling) {
        try {
            return Unbox<TObject>(Deserialise(json, Engine::Registry::Current().Ensure<TObject>(), contractResolver,
                                              includePrivateVariables, typeHandling));
        } catch (...) {
            LogException(std::current_exception());
            return TObject{};
        }
    }

    template <typename TObject>
    static Engine::Value Box(const TObject& jsonObject) {
        if constexpr (std::is_same_v<TObject, Engine::Value>) {
            return jsonObject;
        } else if constexpr (std::is_enum_v<TObject>) {
            Engine::Registry::Current().Ensure<TObject>();
            return Engine::Value::From(jsonObject);
        } else if constexpr (std::is_convertible_v<const TObject&, Engine::Value>) {
            return Engine::Value(jsonObject);
        } else {
            Engine::Registry::Current().Ensure<TObject>();
            return Engine::Value::From(jsonObject);
        }
    }

    template <typename TObject>
    static TObject Unbox(Engine::Value&& value) {
        if constexpr (std::is_same_v<TObject, Engine::Value>) {
            return std::move(value);
        } else {
            if (value.IsNull()) return TObject{};
            if (!value.template Is<TObject>())
                throw Json::JsonException("The JSON was read as " + value.GetType()->FullName() + ", which is not the type asked for.");
            // A freshly read collection or struct is boxed only here: move it out rather than copy it.
            if constexpr (std::is_class_v<TObject> && !std::is_base_of_v<Engine::Reflected, TObject> && !Engine::HasBoxing<TObject> &&
                          !Engine::Detail::IsSharedPtr<TObject>::value && !Engine::Detail::IsOptional<TObject>::value &&
                          !std::is_same_v<TObject, std::string>) {
                if (value.GetKind() == Engine::Value::Kind::Object && value.GetType()->CppType() == typeid(TObject) &&
                    value.SharedObject().use_count() == 1)
                    return std::move(*static_cast<TObject*>(value.ObjectPointer()));
            }
            return value.template As<TObject>();
        }
    }
};

} // namespace Kestrune
