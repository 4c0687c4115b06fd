#pragma once
// Writes boxed values as JSON text and reads text back into values of a registered type, with the
// member rules of a contract resolver. This is the JSON library under the framework's helper: the
// text itself is parsed by nlohmann-json into an ordered document first (so a type-name member may
// stand anywhere in its object), then read by the registry records.
//
// The C# library's default behaviour, reproduced here: objects by their contract's members, nulls
// written, enumerations as numbers, lists and sets as arrays (a byte list, C#'s byte array, as
// base-64 text), dictionaries as objects with their keys as text, C# `object` members holding any
// of these. Type names, when switched on, are a "$type" member holding the registry's full name
// (arrays become {"$type": ..., "$values": [...]}); a name is honoured only for a registered type
// that fits the declared one. An integer is read into a floating member as is; a number with a
// fraction into an integer member fails. A JSON object read as `object` becomes a
// std::map<std::string, Engine::Value>, an array a std::vector<Engine::Value>, an integer an Int64.
//
// Every failure throws JsonException with the path of the value; the serializer never catches.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/lang/Value.h"
#include "framework/core/json/JsonSerializerSettings.h"

namespace Engine {
class Type;
}

namespace Kestrune::Json {

class DefaultContractResolver;
class JsonConverter;
class JsonWriter;
struct JsonProperty;

/// One serialisation or deserialisation pass with fixed settings. Not shared between threads.
class JsonSerializer {
public:
    explicit JsonSerializer(JsonSerializerSettings settings);
    ~JsonSerializer();
    JsonSerializer(const JsonSerializer&) = delete;
    JsonSerializer& operator=(const JsonSerializer&) = delete;

    /// The JSON text of `value`, which stands as the root (no declared type).
    std::string Serialize(const Engine::Value& value);
    /// The value of `json` read as `objectType`. Empty text gives null for a type that can be null.
    Engine::Value Deserialize(std::string_view json, const Engine::Type& objectType);

    /// Parses text into a document, refusing text longer than `maxTextSize` bytes or nested deeper
    /// than `maxDepth`; JsonException when it is not JSON. Comments are allowed.
    static nlohmann::ordered_json Parse(std::string_view json, int maxDepth, std::size_t maxTextSize);

    // For converters.
    /// Writes a nested value; `declaredType` decides type names (null: none under Auto).
    void WriteValue(JsonWriter& writer, const Engine::Value& value, const Engine::Type* declaredType);
    /// Reads a nested value as `objectType`.
    Engine::Value ReadValue(const nlohmann::ordered_json& token, const Engine::Type& objectType,
                            const Engine::Value& existingValue = {});
    /// Fills the members of `target` (a boxed class or struct instance) from a JSON object.
    void Populate(const nlohmann::ordered_json& token, const Engine::Value& target);

    DefaultContractResolver& ContractResolver() const { return *resolver_; }
    const JsonSerializerSettings& Settings() const { return settings_; }
    /// The path of the value being written or read ("items[2].name").
    std::string Path() const;
    /// Throws JsonException with `message` followed by the path.
    [[noreturn]] void Fail(const std::string& message) const;

private:
    struct PathPart {
        std::string_view name;
        std::size_t index = 0;
        bool isIndex = false;
    };
    class PathScope;

    void Write(JsonWriter& writer, const Engine::Value& value, const Engine::Type* declared, const JsonProperty* property,
               bool isRoot);
    void WriteObject(JsonWriter& writer, const Engine::Value& value, const Engine::Type& type, bool writeType);
    void WriteArray(JsonWriter& writer, const Engine::Value& value, const Engine::Type& type, bool writeType);
    void WriteDictionary(JsonWriter& writer, const Engine::Value& value, const Engine::Type& type, bool writeType);
    bool ShouldWriteType(const Engine::Type& actual, const Engine::Type* declared, bool isRoot) const;
    void EnterReference(const void* object, const Engine::Type& type);

    Engine::Value Read(const nlohmann::ordered_json& token, const Engine::Type& declared, const Engine::Value& existing,
                       const JsonProperty* property);
    Engine::Value ReadUntyped(const nlohmann::ordered_json& token);
    Engine::Value ReadPrimitive(const nlohmann::ordered_json& token, const Engine::Type& type);
    Engine::Value ReadString(const nlohmann::ordered_json& token);
    Engine::Value ReadEnum(const nlohmann::ordered_json& token, const Engine::Type& type);
    Engine::Value ReadArray(const nlohmann::ordered_json& array, const Engine::Type& type);
    Engine::Value ReadBytes(const std::string& base64, const Engine::Type& type);
    Engine::Value ReadDictionary(const nlohmann::ordered_json& object, const Engine::Type& type);
    Engine::Value ReadObject(const nlohmann::ordered_json& object, const Engine::Type& type, const Engine::Value& existing);
    Engine::Value DictionaryKey(const std::string& text, const Engine::Type& keyType);
    const Engine::Type& ResolveTypeName(const nlohmann::ordered_json& object, const Engine::Type& declared);
    Engine::Value CreateInstance(const Engine::Type& type);
    /// The value stored where null was read but the C++ slot cannot hold null: a fresh default.
    Engine::Value DefaultFor(const Engine::Type& type);
    void SetMember(const JsonProperty& property, void* instance, Engine::Value value);
    void Add(const Engine::Type& collection, const Engine::Value& target, const Engine::Value& key, Engine::Value item);

    const JsonConverter* WriteConverter(const Engine::Type& type, const JsonProperty* property);
    const JsonConverter* ReadConverter(const Engine::Type& type, const JsonProperty* property);

    JsonSerializerSettings settings_;
    /// The resolver made when the settings name none; otherwise the caller keeps resolver_.
    std::unique_ptr<DefaultContractResolver> ownResolver_;
    DefaultContractResolver* resolver_;
    std::vector<PathPart> path_;
    std::vector<const void*> writing_;
    std::unordered_map<const Engine::Type*, const JsonConverter*> writeConverters_;
    std::unordered_map<const Engine::Type*, const JsonConverter*> readConverters_;
    bool anyWriteConverter_ = false;
};

} // namespace Kestrune::Json
