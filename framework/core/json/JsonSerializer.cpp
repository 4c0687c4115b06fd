/*
 * Turns engine values into JSON text and back, steered by their type records. Serialize runs the
 * recursive Write, which passes a value to a converter, a scalar call of the writer or one of the
 * object, array and dictionary writers. Deserialize parses the whole text into a tree under size
 * and depth limits; Read then walks it by declared type. Both directions push their position on
 * path_, which Fail puts into error messages, while writing_ holds the objects being written so
 * that loops are caught. This state belongs to the instance and is not locked.
 */
#include "framework/core/json/JsonSerializer.h"

#include "framework/core/utilities/Base64String.h"

#include <algorithm>
#include <cctype>
#include <limits>
#include <map>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/lang/Registry.h"
#include "engine/lang/Text.h"
#include "engine/lang/Type.h"
#include "engine/scene/JsonTreeBuilder.h"
#include "framework/core/json/DefaultContractResolver.h"
#include "framework/core/json/EnumText.h"
#include "framework/core/json/JsonConverter.h"
#include "framework/core/json/JsonException.h"
#include "framework/core/json/JsonWriter.h"

namespace Kestrune::Json {

using Engine::CollectionKind;
using Engine::Type;
using Engine::Value;
using Json = nlohmann::ordered_json;

namespace {

constexpr std::string_view kTypeMember = "$type";
constexpr std::string_view kValuesMember = "$values";

// ---- Parsing under limits ----

// Repeated member names are appended again: a later duplicate key wins when read, as it does in C#.
class LimitedDocumentBuilder : public Engine::JsonTreeBuilder<LimitedDocumentBuilder> {
public:
    using JsonTreeBuilder::JsonTreeBuilder;

    // Both hooks leave by exception, so Parse has no failure result to check.
    [[noreturn]] void TooDeep(int maxDepth) {
        throw JsonException("The reader's MaxDepth of " + Engine::Text::ToString(maxDepth) + " has been exceeded.");
    }
    [[noreturn]] void Invalid(const std::string& message) { throw JsonException("The text is not valid JSON: " + message); }
};

// ---- Small helpers ----

std::string TokenName(const Json& token) {
    switch (token.type()) {
    case Json::value_t::object: return "StartObject";
    case Json::value_t::array: return "StartArray";
    case Json::value_t::string: return "String";
    case Json::value_t::boolean: return "Boolean";
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned: return "Integer";
    case Json::value_t::number_float: return "Float";
    case Json::value_t::null: return "Null";
    case Json::value_t::binary: return "Bytes";
    case Json::value_t::discarded: break;
    }
    return "Undefined";
}

// Renders a token for conversion errors. Scalars show their value, while objects and arrays fall
// to the default case and show only their kind, which keeps the message short however large the
// token is.
std::string TokenText(const Json& token) {
    switch (token.type()) {
    case Json::value_t::string: return "\"" + token.get_ref<const std::string&>() + "\"";
    case Json::value_t::boolean: return token.get<bool>() ? "True" : "False";
    case Json::value_t::number_integer: return Engine::Text::ToString(token.get<std::int64_t>());
    case Json::value_t::number_unsigned: return Engine::Text::ToString(token.get<std::uint64_t>());
    case Json::value_t::number_float: return JsonWriter::DoubleText(token.get<double>());
    case Json::value_t::null: return "{null}";
    default: return TokenName(token);
    }
}

// Scans the members in text order and returns the first of that name, or null. The token must be
// an object, since get_ref throws for any other kind.
const Json* FindMember(const Json& object, std::string_view name) {
    for (const auto& [key, value] : object.get_ref<const Json::object_t&>())
        if (key == name) return &value;
    return nullptr;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// An integer as sign and magnitude, so that every C# integer kind can be range-checked from it.
struct Integer {
    // Set only for values below zero, so zero has a single form.
    bool negative = false;
    std::uint64_t magnitude = 0;
};

// The negation is done in unsigned arithmetic because the smallest int64 has no positive
// counterpart. For -5 the cast gives 2^64 - 5, and 0 minus that wraps round to 5; for the smallest
// value the magnitude is 2^63.
Integer FromSigned(std::int64_t value) {
    return value < 0 ? Integer{true, std::uint64_t{0} - static_cast<std::uint64_t>(value)} : Integer{false, static_cast<std::uint64_t>(value)};
}

// Stores the integer in out as a T when it is in range, and otherwise returns false and leaves out
// alone. Nothing is clipped or wrapped, so a caller can report the original number.
template <typename T>
bool FitAs(Integer value, Value& out) {
    if constexpr (std::is_signed_v<T>) {
        const auto max = static_cast<std::uint64_t>(std::numeric_limits<T>::max());
        // The negative side reaches one further than the positive one. For int8 max is 127, so
        // -128 has magnitude 128 and passes, while -129 and 128 are refused.
        if (value.negative ? value.magnitude > max + 1 : value.magnitude > max) return false;
        // Wrapping the magnitude back gives the two's complement bits without a signed overflow,
        // even for a magnitude of 2^63.
        const auto bits = value.negative ? std::uint64_t{0} - value.magnitude : value.magnitude;
        out = Value(static_cast<T>(static_cast<std::int64_t>(bits)));
    } else {
        if (value.negative && value.magnitude != 0) return false;
        if (value.magnitude > static_cast<std::uint64_t>(std::numeric_limits<T>::max())) return false;
        out = Value(static_cast<T>(value.magnitude));
    }
    return true;
}

// Turns the run-time kind into the template argument of FitAs. A kind that is not an integer is
// refused rather than converted.
bool FitInteger(Value::Kind kind, Integer value, Value& out) {
    switch (kind) {
    case Value::Kind::SByte: return FitAs<std::int8_t>(value, out);
    case Value::Kind::Byte: return FitAs<std::uint8_t>(value, out);
    case Value::Kind::Int16: return FitAs<std::int16_t>(value, out);
    case Value::Kind::UInt16: return FitAs<std::uint16_t>(value, out);
    case Value::Kind::Int32: return FitAs<std::int32_t>(value, out);
    case Value::Kind::UInt32: return FitAs<std::uint32_t>(value, out);
    case Value::Kind::Int64: return FitAs<std::int64_t>(value, out);
    case Value::Kind::UInt64: return FitAs<std::uint64_t>(value, out);
    default: return false;
    }
}

// The unsigned test has to come first: is_number_integer is also true for unsigned tokens, and
// reading 2^64 - 1 as a signed number would give -1.
std::optional<Integer> TokenInteger(const Json& token) {
    if (token.is_number_unsigned()) return Integer{false, token.get<std::uint64_t>()};
    if (token.is_number_integer()) return FromSigned(token.get<std::int64_t>());
    return std::nullopt;
}

// The signed parse covers negative numbers and everything up to 2^63 - 1; the unsigned one then
// picks up the rest, up to 2^64 - 1. Text that neither accepts gives nullopt, and the caller words
// the error.
std::optional<Integer> ParseInteger(const std::string& text) {
    std::int64_t signedValue = 0;
    if (Engine::Text::TryParseInt64(text, Engine::Text::NumberStyles::Integer, signedValue)) return FromSigned(signedValue);
    std::uint64_t unsignedValue = 0;
    if (Engine::Text::TryParseUInt64(text, Engine::Text::NumberStyles::Integer, unsignedValue)) return Integer{false, unsignedValue};
    return std::nullopt;
}

// Accepts the two words in any letter case and nothing else: "1" and " true" are both refused. On
// failure value keeps what it held.
bool ParseBoolean(std::string_view text, bool& value) {
    if (EqualsIgnoringCase(text, "true")) value = true;
    else if (EqualsIgnoringCase(text, "false")) value = false;
    else return false;
    return true;
}

// Shared by member values and dictionary keys, so that the same number text is accepted in both
// places.
constexpr Engine::Text::NumberStyles kFloatStyles = Engine::Text::NumberStyles::Float | Engine::Text::NumberStyles::AllowThousands;

// Picks out the collections that travel as one base-64 string instead of an array of numbers.
// Writing and reading both ask this function, so a change here alters the format in both
// directions.
bool IsByteSequence(const Type& type) {
    return type.Collection() == CollectionKind::Sequence && type.ElementType() && type.ElementType()->IsPrimitive() &&
           type.ElementType()->PrimitiveKind() == Value::Kind::Byte;
}

bool NeedsBrackets(std::string_view name) {
    return name.find_first_of(".[]()'\"/\\ \t\n\r") != std::string_view::npos;
}

} // namespace

// ---- Path ----

class JsonSerializer::PathScope {
public:
    // One step of the path for as long as the scope lives. The destructor also runs when an
    // exception unwinds, so path_ is back in balance after an error; Fail has built its message by
    // then, while the steps were still in place.
    PathScope(JsonSerializer& serializer, std::string_view name) : serializer_(serializer) {
        serializer.path_.push_back({name, 0, false});
    }
    PathScope(JsonSerializer& serializer, std::size_t index) : serializer_(serializer) {
        serializer.path_.push_back({{}, index, true});
    }
    ~PathScope() { serializer_.path_.pop_back(); }
    // A copy would pop the same step a second time.
    PathScope(const PathScope&) = delete;
    PathScope& operator=(const PathScope&) = delete;

private:
    JsonSerializer& serializer_;
};

// Builds the text only when an error needs it; the normal run just pushes and pops parts. The
// parts "items", index 2, "first.name" give items[2]['first.name'], since a name with a dot in it
// would otherwise look like two steps. A plain name after an index gets a dot, as in items[2].id.
std::string JsonSerializer::Path() const {
    std::string path;
    for (const PathPart& part : path_) {
        if (part.isIndex) {
            path += '[';
            path += Engine::Text::ToString(part.index);
            path += ']';
        } else if (NeedsBrackets(part.name)) {
            path += "['";
            path += part.name;
            path += "']";
        } else {
            if (!path.empty()) path += '.';
            path += part.name;
        }
    }
    return path;
}

// Never returns. Many value-returning methods below end in a call to it instead of a return
// statement, so it must go on throwing on every path.
void JsonSerializer::Fail(const std::string& message) const { throw JsonException(message + " Path '" + Path() + "'."); }

// ---- Set-up ----

JsonSerializer::JsonSerializer(JsonSerializerSettings settings) : settings_(std::move(settings)) {
    // A resolver from the settings is held by plain pointer and not owned, so it has to outlive
    // the serializer. The default one is created only when none was given, and is owned here.
    if (!settings_.contractResolver) ownResolver_ = std::make_unique<DefaultContractResolver>();
    resolver_ = settings_.contractResolver ? settings_.contractResolver : ownResolver_.get();
    // Worked out once so that Write can skip the type look-up and the converter search for every
    // value when no converter writes. Null entries in the list are tolerated here and in both
    // searches.
    for (const auto& converter : settings_.converters) anyWriteConverter_ = anyWriteConverter_ || (converter && converter->CanWrite());
}

JsonSerializer::~JsonSerializer() = default;

// A converter on the property comes before those in the settings, but one that cannot write is
// passed over and the search goes on. Among the settings the first match in list order wins, so a
// specific converter has to stand before a general one.
const JsonConverter* JsonSerializer::WriteConverter(const Type& type, const JsonProperty* property) {
    if (property && property->converter && property->converter->CanWrite()) return property->converter.get();
    if (!anyWriteConverter_) return nullptr;
    // The null entry goes in before the search and stays when nothing matches, so a type without a
    // converter is also searched only once. CanConvert is therefore asked once per type, and its
    // answer must not change later.
    auto [it, inserted] = writeConverters_.try_emplace(&type, nullptr);
    if (inserted)
        for (const auto& converter : settings_.converters)
            if (converter && converter->CanWrite() && converter->CanConvert(type)) {
                it->second = converter.get();
                break;
            }
    return it->second;
}

// Follows the same order as WriteConverter but keeps its own cache, because a converter may be
// able to read a type and not write it, or the reverse.
const JsonConverter* JsonSerializer::ReadConverter(const Type& type, const JsonProperty* property) {
    if (property && property->converter && property->converter->CanRead()) return property->converter.get();
    if (settings_.converters.empty()) return nullptr;
    auto [it, inserted] = readConverters_.try_emplace(&type, nullptr);
    if (inserted)
        for (const auto& converter : settings_.converters)
            if (converter && converter->CanRead() && converter->CanConvert(type)) {
                it->second = converter.get();
                break;
            }
    return it->second;
}

// ---- Writing ----

std::string JsonSerializer::Serialize(const Value& value) {
    JsonWriter writer(settings_.indented, settings_.maxDepth);
    Write(writer, value, nullptr, nullptr, true);
    return writer.TakeText();
}

// Lets a converter, which receives this serializer, write a nested value by the normal rules. The
// path and the loop check carry on from where they are, and as the value does not count as the
// root, a declaredType lets Auto handling add a type name.
void JsonSerializer::WriteValue(JsonWriter& writer, const Value& value, const Type* declaredType) {
    Write(writer, value, declaredType, nullptr, false);
}

// Under Auto a type name is written only where a reader could not know the type from the
// declaration. The root has no declaration to compare with, so it gets none.
bool JsonSerializer::ShouldWriteType(const Type& actual, const Type* declared, bool isRoot) const {
    switch (settings_.typeNameHandling) {
    case JsonTypeHandling::Off: return false;
    case JsonTypeHandling::On: return true;
    case JsonTypeHandling::Auto: break;
    }
    if (isRoot || declared == nullptr) return false;
    // A value held in a nullable reports the inner type, so the wrapper is taken off before
    // comparing; otherwise every filled nullable would count as a different type.
    if (declared->Collection() == CollectionKind::Nullable && declared->ElementType()) declared = declared->ElementType();
    return declared != &actual;
}

// Compares addresses with the objects still open, not with all those written before. An object
// that appears twice side by side is written twice, while one that contains itself fails. Each
// call needs a matching pop_back on writing_ once the object is closed.
void JsonSerializer::EnterReference(const void* object, const Type& type) {
    if (std::find(writing_.begin(), writing_.end(), object) != writing_.end()) {
        // The property is named only when the last step is a member; inside an array the last step
        // is an index, and the shorter message is used.
        const std::string property = !path_.empty() && !path_.back().isIndex ? std::string(path_.back().name) : std::string();
        Fail(property.empty() ? "Self referencing loop detected with type '" + type.FullName() + "'."
                              : "Self referencing loop detected for property '" + property + "' with type '" + type.FullName() + "'.");
    }
    writing_.push_back(object);
}

void JsonSerializer::Write(JsonWriter& writer, const Value& value, const Type* declared, const JsonProperty* property,
                           bool isRoot) {
    // Null is settled before converters are looked up, so a converter's WriteJson is not called
    // for it from here. Reading differs: there a converter does receive null tokens.
    if (value.IsNull()) {
        writer.WriteNull();
        return;
    }
    // The record of a primitive is a registry look-up: only ask for it when a converter may want it.
    if ((property && property->converter) || anyWriteConverter_) {
        if (const JsonConverter* converter = WriteConverter(*value.GetType(), property)) {
            converter->WriteJson(writer, value, *this);
            return;
        }
    }
    switch (value.GetKind()) {
    case Value::Kind::Boolean: writer.WriteBoolean(value.AsBoolean()); return;
    case Value::Kind::SByte:
    case Value::Kind::Int16:
    case Value::Kind::Int32:
    case Value::Kind::Int64:
    // Enum values go out as their number, whereas WriteDictionary writes enum keys by name.
    case Value::Kind::Enum: writer.WriteInteger(value.AsInt64()); return;
    case Value::Kind::Byte:
    case Value::Kind::UInt16:
    case Value::Kind::UInt32:
    case Value::Kind::UInt64: writer.WriteUnsigned(value.AsUInt64()); return;
    case Value::Kind::Single: writer.WriteFloat(value.As<float>()); return;
    case Value::Kind::Double: writer.WriteDouble(value.As<double>()); return;
    case Value::Kind::String: writer.WriteString(value.AsString()); return;
    case Value::Kind::Null:
    case Value::Kind::Object: break;
    }
    const Type& type = *value.GetType();
    const bool writeType = ShouldWriteType(type, declared, isRoot);
    switch (type.Collection()) {
    case CollectionKind::Sequence:
        // Returns before writeType is used, so a byte sequence carries no type name even when type
        // names are switched on. A wrapper object would turn the plain string into something else.
        if (IsByteSequence(type)) {
            std::vector<std::uint8_t> bytes;
            type.Operations().forEach(value.ObjectPointer(), [&](const Value& item, const Value&) {
                bytes.push_back(static_cast<std::uint8_t>(item.AsUInt64()));
            });
            writer.WriteString(Base64String::FromBytes(bytes).text);
            return;
        }
        [[fallthrough]];
    case CollectionKind::Set: WriteArray(writer, value, type, writeType); return;
    case CollectionKind::Dictionary: WriteDictionary(writer, value, type, writeType); return;
    case CollectionKind::None:
    case CollectionKind::Nullable: WriteObject(writer, value, type, writeType); return;
    }
}

void JsonSerializer::WriteObject(JsonWriter& writer, const Value& value, const Type& type, bool writeType) {
    const bool reference = !type.IsValueType();
    // Only reference types take part in the loop check, and the same flag decides on the pop at
    // the end, so the two must stay paired.
    if (reference) EnterReference(value.ObjectPointer(), type);
    const auto contract = resolver_->ResolveContract(type);
    writer.WriteStartObject();
    if (writeType) {
        writer.WritePropertyName(kTypeMember);
        writer.WriteString(type.FullName());
    }
    for (const JsonProperty& property : contract->Properties()) {
        // The contract also lists members that are not to be written. An ignored one has to stay
        // in the list because Populate looks it up in order to skip it.
        if (property.ignored || !property.readable) continue;
        // Opened before the getter runs, so the path already names this member when anything below
        // it fails.
        const PathScope scope(*this, property.propertyName);
        const Value memberValue = property.member->Get(value.ObjectPointer());
        writer.WritePropertyName(property.propertyName);
        Write(writer, memberValue, &property.PropertyType(), &property, false);
    }
    writer.WriteEndObject();
    if (reference) writing_.pop_back();
}

void JsonSerializer::WriteArray(JsonWriter& writer, const Value& value, const Type& type, bool writeType) {
    // Unlike WriteObject this makes no exception for value types, so the pop_back at the end is
    // unconditional.
    EnterReference(value.ObjectPointer(), type);
    // A JSON array has no place for a type name, so the array is wrapped:
    // {"$type":"T","$values":[1,2]}. Read looks for the same two names to unwrap it.
    if (writeType) {
        writer.WriteStartObject();
        writer.WritePropertyName(kTypeMember);
        writer.WriteString(type.FullName());
        writer.WritePropertyName(kValuesMember);
    }
    writer.WriteStartArray();
    std::size_t index = 0;
    type.Operations().forEach(value.ObjectPointer(), [&](const Value& item, const Value&) {
        const PathScope scope(*this, index++);
        Write(writer, item, type.ElementType(), nullptr, false);
    });
    writer.WriteEndArray();
    if (writeType) writer.WriteEndObject();
    writing_.pop_back();
}

void JsonSerializer::WriteDictionary(JsonWriter& writer, const Value& value, const Type& type, bool writeType) {
    EnterReference(value.ObjectPointer(), type);
    writer.WriteStartObject();
    if (writeType) {
        writer.WritePropertyName(kTypeMember);
        writer.WriteString(type.FullName());
    }
    // A map of boxed values with no converter to consult goes through the writer's fast path.
    using ValueMap = std::map<std::string, Value>;
    // The static_cast below is sound only because the C++ type is compared for an exact match. The
    // converter check belongs to the condition as well, as a map of this type may be read straight
    // from memory only when no converter might want a say.
    if (!anyWriteConverter_ && type.CppType() == std::type_index(typeid(ValueMap))) {
        writer.WriteMembers(*static_cast<const ValueMap*>(value.ObjectPointer()), [&](const std::string& name, const Value& item) {
            const PathScope scope(*this, name);
            Write(writer, item, type.ElementType(), nullptr, false);
        });
        writer.WriteEndObject();
        writing_.pop_back();
        return;
    }
    type.Operations().forEach(value.ObjectPointer(), [&](const Value& key, const Value& item) {
        std::string text;
        // An enum value without a name falls back to the text of the key, so every key yields some
        // member name.
        if (key.GetKind() == Value::Kind::Enum) text = Detail::EnumName(*key.GetType(), key.AsInt64()).value_or(key.ToString());
        else if (key.GetKind() != Value::Kind::String) text = key.ToString();
        // For string keys this refers to the key itself and saves a copy; text is filled only for
        // the other kinds. Both live until the end of the callback, which covers the path scope
        // and the nested Write.
        const std::string& name = key.GetKind() == Value::Kind::String ? key.AsString() : text;
        const PathScope scope(*this, name);
        writer.WritePropertyName(name);
        Write(writer, item, type.ElementType(), nullptr, false);
    });
    writer.WriteEndObject();
    writing_.pop_back();
}

// ---- Reading ----

Json JsonSerializer::Parse(std::string_view json, int maxDepth, std::size_t maxTextSize) {
    // Checked first, so an oversized text is refused before any of it is scanned or turned into a
    // tree.
    if (json.size() > maxTextSize)
        throw JsonException("The JSON text of " + Engine::Text::ToString(json.size()) + " bytes exceeds the reader's limit of " +
                            Engine::Text::ToString(maxTextSize) + " bytes.");
    // The parser takes a NUL byte for the end of the text and would accept whatever came before it.
    if (const std::size_t nul = json.find('\0'); nul != std::string_view::npos) {
        const std::size_t newline = json.rfind('\n', nul);
        const std::size_t lineStart = newline == std::string_view::npos ? 0 : newline + 1;
        const auto line = std::count(json.begin(), json.begin() + static_cast<std::ptrdiff_t>(nul), '\n') + 1;
        throw JsonException("The text is not valid JSON: parse error at line " + Engine::Text::ToString(line) + ", column " +
                            Engine::Text::ToString(nul - lineStart + 1) + ": a NUL byte cannot stand in JSON text.");
    }
    Json document;
    LimitedDocumentBuilder builder(document, maxDepth);
    // The two flags make the parser refuse anything but white space after the document and skip
    // comments inside it.
    Json::sax_parse(json.begin(), json.end(), &builder, nlohmann::detail::input_format_t::json, true, true);
    return document;
}

Value JsonSerializer::Deserialize(std::string_view json, const Type& objectType) {
    const bool blank = std::all_of(json.begin(), json.end(), [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; });
    // Empty or blank text means "no value": null for reference and nullable types, an error for
    // other value types. Blank text over the size limit is left to Parse, which reports the size.
    if (blank && json.size() <= settings_.maxTextSize) {
        if (objectType.IsValueType() && objectType.Collection() != CollectionKind::Nullable)
            throw JsonException("No JSON content found and type '" + objectType.FullName() + "' is not nullable.");
        return Value();
    }
    const Json document = Parse(json, settings_.maxDepth, settings_.maxTextSize);
    return Read(document, objectType, Value(), nullptr);
}

Value JsonSerializer::ReadValue(const Json& token, const Type& objectType, const Value& existingValue) {
    return Read(token, objectType, existingValue, nullptr);
}

// Gives the type to read an object as. A type name is honoured under both On and Auto; with Off
// the member has no effect here, whatever it holds. The common case of a name equal to the
// declared type returns without a registry look-up.
const Type& JsonSerializer::ResolveTypeName(const Json& object, const Type& declared) {
    if (settings_.typeNameHandling == JsonTypeHandling::Off) return declared;
    const Json* member = FindMember(object, kTypeMember);
    if (!member) return declared;
    if (!member->is_string()) Fail("Unexpected token " + TokenName(*member) + " as the type name; a string was expected.");
    const std::string& name = member->get_ref<const std::string&>();
    if (name == declared.FullName()) return declared;
    // Only a registered type that fits the declared one: text from outside never picks a class freely.
    const Type* specified = Engine::Registry::Current().FindByName(name);
    if (!specified) Fail("Error resolving type specified in JSON '" + name + "'.");
    // Must precede any creation of the object: a name that is registered but does not fit the
    // declared type ends here, before an instance exists.
    if (!declared.IsAssignableFrom(*specified))
        Fail("Type specified in JSON '" + specified->FullName() + "' is not compatible with '" + declared.FullName() + "'.");
    return *specified;
}

// Both checks exist to give an error with a path. An abstract type or open generic is tested
// first, so that its message does not speak of a missing constructor.
Value JsonSerializer::CreateInstance(const Type& type) {
    if (type.IsAbstract() || type.IsGenericTypeDefinition())
        Fail("Could not create an instance of type " + type.FullName() +
             ". Type is an interface or abstract class and cannot be instantiated.");
    if (!type.HasFactory())
        Fail("Unable to find a constructor to use for type " + type.FullName() + ". A class should have a default constructor.");
    return type.CreateInstance();
}

// Gives what takes the place of null where a member cannot hold it: empty text for a string, a new
// instance for most types. An untyped slot still gets null.
Value JsonSerializer::DefaultFor(const Type& type) {
    if (type.IsString()) return Value(std::string());
    if (type.IsObjectType()) return Value();
    return CreateInstance(type);
}

void JsonSerializer::Add(const Type& collection, const Value& target, const Value& key, Value item) {
    if (item.IsNull() && !collection.ElementAcceptsNull()) item = DefaultFor(*collection.ElementType());
    // Turns a failed cast into a JsonException that carries the path of the item, such as when a
    // converter has returned a value of another type.
    try {
        collection.Operations().add(target.ObjectPointer(), key, item);
    } catch (const Engine::InvalidCastException&) {
        Fail("Error converting value to the item type '" + collection.ElementType()->FullName() + "' of '" +
             collection.FullName() + "'.");
    }
}

// The order of the tests matters. Converters come first and so see every token, null included.
// Nullable types come next, since for them null is a value and not an error. Only then are objects
// taken apart, because they alone can name another type to read.
Value JsonSerializer::Read(const Json& token, const Type& declared, const Value& existing, const JsonProperty* property) {
    if (const JsonConverter* converter = ReadConverter(declared, property)) return converter->ReadJson(token, declared, existing, *this);
    if (declared.Collection() == CollectionKind::Nullable) {
        if (token.is_null()) return Value();
        // The property can be dropped here: had its converter been able to read, it would have
        // been used above. The inner type gets its own converter look-up.
        return Read(token, *declared.ElementType(), existing, nullptr);
    }
    if (token.is_null()) {
        // Null for a reference type is passed up as it is; whether the member can hold it is
        // decided in SetMember.
        if (declared.IsValueType()) Fail("Error converting value {null} to type '" + declared.FullName() + "'.");
        return Value();
    }

    if (token.is_object()) {
        const Type& actual = ResolveTypeName(token, declared);
        // The first converter look-up used the declared type, so a type chosen by the text needs
        // one of its own.
        if (&actual != &declared)
            if (const JsonConverter* converter = ReadConverter(actual, nullptr)) return converter->ReadJson(token, actual, existing, *this);
        if (actual.IsObjectType()) {
            // With no type to go by, an object becomes a map of boxed values, unless it is the
            // wrapper of a typed array; then only its contents are read.
            if (const Json* values = FindMember(token, kValuesMember))
                return ReadArray(*values, Engine::Registry::Current().Ensure<std::vector<Value>>());
            return ReadDictionary(token, Engine::Registry::Current().Ensure<std::map<std::string, Value>>());
        }
        switch (actual.Collection()) {
        case CollectionKind::Sequence:
        case CollectionKind::Set:
            if (const Json* values = FindMember(token, kValuesMember)) {
                const PathScope scope(*this, kValuesMember);
                return ReadArray(*values, actual);
            }
            Fail("Cannot deserialize the current JSON object (e.g. {\"name\":\"value\"}) into type '" + actual.FullName() +
                 "' because the type requires a JSON array (e.g. [1,2,3]) to deserialize correctly.");
        case CollectionKind::Dictionary: return ReadDictionary(token, actual);
        default: break;
        }
        // An object token is valid for none of these three kinds. The calls are made for their
        // error messages, and each ends in Fail.
        if (actual.IsPrimitive()) return ReadPrimitive(token, actual);
        if (actual.IsString()) return ReadString(token);
        if (actual.IsEnum()) return ReadEnum(token, actual);
        return ReadObject(token, actual, existing);
    }

    // From here on the token is a scalar or an array. An array for a primitive, string or enum is
    // refused inside that reader, so the array test below deals only with collections and classes.
    if (declared.IsObjectType()) return ReadUntyped(token);
    if (declared.IsPrimitive()) return ReadPrimitive(token, declared);
    if (declared.IsString()) return ReadString(token);
    if (declared.IsEnum()) return ReadEnum(token, declared);
    if (token.is_array()) {
        if (declared.Collection() == CollectionKind::Sequence || declared.Collection() == CollectionKind::Set)
            return ReadArray(token, declared);
        Fail("Cannot deserialize the current JSON array (e.g. [1,2,3]) into type '" + declared.FullName() +
             "' because the type requires a JSON object (e.g. {\"name\":\"value\"}) to deserialize correctly.");
    }
    // Has to follow the scalar types: base-64 text is the one string form that a collection
    // accepts.
    if (token.is_string() && IsByteSequence(declared)) return ReadBytes(token.get_ref<const std::string&>(), declared);
    Fail("Error converting value " + TokenText(token) + " to type '" + declared.FullName() + "'.");
}

Value JsonSerializer::ReadUntyped(const Json& token) {
    switch (token.type()) {
    case Json::value_t::array: return ReadArray(token, Engine::Registry::Current().Ensure<std::vector<Value>>());
    case Json::value_t::boolean: return Value(token.get<bool>());
    case Json::value_t::number_integer: return Value(token.get<std::int64_t>());
    case Json::value_t::number_unsigned: {
        const auto value = token.get<std::uint64_t>();
        // Whole numbers come back as int64 whenever they fit, whether the token was signed or not,
        // so 5 and -5 give the same kind. Only numbers from 2^63 upwards stay uint64.
        if (value <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) return Value(static_cast<std::int64_t>(value));
        return Value(value);
    }
    case Json::value_t::number_float: return Value(token.get<double>());
    case Json::value_t::string: return Value(token.get<std::string>());
    default: Fail("Unexpected token " + TokenName(token) + " when reading a value.");
    }
}

// Reads leniently across token kinds: booleans also from numbers and text, numbers also from text.
// Objects, arrays and null end in an error for every kind.
Value JsonSerializer::ReadPrimitive(const Json& token, const Type& type) {
    const Value::Kind kind = type.PrimitiveKind();
    if (kind == Value::Kind::Boolean) {
        if (token.is_boolean()) return Value(token.get<bool>());
        // Any number but zero is true, so 0.5 reads as true.
        if (token.is_number()) return Value(token.get<double>() != 0.0);
        if (token.is_string()) {
            bool value = false;
            if (ParseBoolean(token.get_ref<const std::string&>(), value)) return Value(value);
            Fail("Could not convert string to boolean: " + token.get_ref<const std::string&>() + ".");
        }
        Fail("Error reading boolean. Unexpected token: " + TokenName(token) + ".");
    }
    if (kind == Value::Kind::Single || kind == Value::Kind::Double) {
        double value = 0.0;
        if (token.is_number()) {
            value = token.get<double>();
        } else if (token.is_string()) {
            if (!Engine::Text::TryParseDouble(token.get_ref<const std::string&>(), kFloatStyles, value))
                Fail("Could not convert string to double: " + token.get_ref<const std::string&>() + ".");
        } else {
            Fail("Error reading double. Unexpected token: " + TokenName(token) + ".");
        }
        // A float member takes the double read from the text, as the C# library does.
        return kind == Value::Kind::Single ? Value(static_cast<float>(value)) : Value(value);
    }
    std::optional<Integer> integer;
    // Tested before is_number, which holds for floats too. A float token is refused even when it
    // is whole: 2.0 does not read as 2.
    if (token.is_number_float()) {
        Fail("Input string '" + JsonWriter::DoubleText(token.get<double>()) + "' is not a valid integer.");
    } else if (token.is_number()) {
        integer = TokenInteger(token);
    } else if (token.is_string()) {
        integer = ParseInteger(token.get_ref<const std::string&>());
        if (!integer) Fail("Could not convert string to integer: " + token.get_ref<const std::string&>() + ".");
    } else {
        Fail("Error reading integer. Unexpected token: " + TokenName(token) + ".");
    }
    Value value;
    // The range is checked only now, once for tokens and text alike. 300 for a byte exceeds 255
    // and fails, and the sign and magnitude still hold the original number for the message.
    if (!FitInteger(kind, *integer, value)) {
        const std::string text = (integer->negative ? "-" : "") + Engine::Text::ToString(integer->magnitude);
        if (kind == Value::Kind::Int32 || kind == Value::Kind::Int64)
            Fail("JSON integer " + text + " is too large or small for an " + type.Name() + ".");
        Fail("Error converting value " + text + " to type '" + type.FullName() + "'.");
    }
    return value;
}

// Scalars are accepted as text. A boolean becomes lower-case "true" or "false", as in the JSON
// itself, not the capitalised form that TokenText puts in messages.
Value JsonSerializer::ReadString(const Json& token) {
    switch (token.type()) {
    case Json::value_t::string: return Value(token.get<std::string>());
    case Json::value_t::boolean: return Value(std::string(token.get<bool>() ? "true" : "false"));
    case Json::value_t::number_integer: return Value(Engine::Text::ToString(token.get<std::int64_t>()));
    case Json::value_t::number_unsigned: return Value(Engine::Text::ToString(token.get<std::uint64_t>()));
    case Json::value_t::number_float: return Value(JsonWriter::DoubleText(token.get<double>()));
    default: Fail("Error reading string. Unexpected token: " + TokenName(token) + ".");
    }
}

// Numbers are taken without asking whether the enum has a member of that value, so any number in
// range is kept. Text must be one that ParseEnumName accepts.
Value JsonSerializer::ReadEnum(const Json& token, const Type& type) {
    if (token.is_number_integer() || token.is_number_unsigned()) {
        const Integer integer = *TokenInteger(token);
        Value raw;
        // Enum values are carried as int64, so an unsigned number above 2^63 - 1 has no form here
        // and is refused.
        if (!FitInteger(Value::Kind::Int64, integer, raw)) Fail("Error converting value " + TokenText(token) + " to type '" + type.FullName() + "'.");
        return Value::Enumeration(raw.AsInt64(), type);
    }
    if (token.is_string())
        if (const auto value = Detail::ParseEnumName(type, token.get_ref<const std::string&>())) return Value::Enumeration(*value, type);
    Fail("Error converting value " + TokenText(token) + " to type '" + type.FullName() + "'.");
}

Value JsonSerializer::ReadArray(const Json& array, const Type& type) {
    if (!array.is_array()) {
        // Reached when the contents of a $values wrapper are a base-64 string instead of an array.
        if (array.is_string() && IsByteSequence(type)) return ReadBytes(array.get_ref<const std::string&>(), type);
        Fail("Unexpected token " + TokenName(array) + " when reading '" + type.FullName() + "'; a JSON array was expected.");
    }
    Value list = CreateInstance(type);
    std::size_t index = 0;
    for (const Json& item : array) {
        const PathScope scope(*this, index++);
        Add(type, list, Read(item, *type.ElementType(), Value(), nullptr), Value());
    }
    return list;
}

Value JsonSerializer::ReadBytes(const std::string& base64, const Type& type) {
    std::vector<std::uint8_t> bytes;
    try {
        // The whole text is decoded before the list is created, so bad base-64 leaves no
        // half-filled list.
        bytes = Base64String::FromString(base64).ToBytes();
    } catch (const Engine::FormatException&) {
        Fail("Could not read the base-64 text as bytes.");
    }
    Value list = CreateInstance(type);
    // A sequence takes its element in the first slot, matching the order in which forEach hands it
    // out when writing; the second stays null.
    for (const std::uint8_t byte : bytes) type.Operations().add(list.ObjectPointer(), Value(byte), Value());
    return list;
}

// Reverses the naming done in WriteDictionary. An untyped key stays a string, as the text gives no
// hint of its former kind. Each branch returns on success, so any text that does not parse or does
// not fit, such as "300" for a byte key, drops through to the shared error.
Value JsonSerializer::DictionaryKey(const std::string& text, const Type& keyType) {
    if (keyType.IsString() || keyType.IsObjectType()) return Value(text);
    if (keyType.IsEnum()) {
        if (const auto value = Detail::ParseEnumName(keyType, text)) return Value::Enumeration(*value, keyType);
    } else if (keyType.IsPrimitive()) {
        const Value::Kind kind = keyType.PrimitiveKind();
        if (kind == Value::Kind::Boolean) {
            bool value = false;
            if (ParseBoolean(text, value)) return Value(value);
        } else if (kind == Value::Kind::Double) {
            double value = 0.0;
            if (Engine::Text::TryParseDouble(text, kFloatStyles, value)) return Value(value);
        } else if (kind == Value::Kind::Single) {
            float value = 0.0f;
            // Parsed directly as a float, whereas a float member value is parsed as a double and
            // then narrowed.
            if (Engine::Text::TryParseFloat(text, kFloatStyles, value)) return Value(value);
        } else if (const auto integer = ParseInteger(text)) {
            Value value;
            if (FitInteger(kind, *integer, value)) return value;
        }
    }
    Fail("Could not convert string '" + text + "' to dictionary key type '" + keyType.FullName() +
         "'. Create a TypeConverter to convert from the string to the key type object.");
}

Value JsonSerializer::ReadDictionary(const Json& object, const Type& type) {
    Value dictionary = CreateInstance(type);
    for (const auto& [key, item] : object.get_ref<const Json::object_t&>()) {
        // The type name is not an entry. It is skipped whatever typeNameHandling says, so a
        // dictionary cannot receive a key of this name from text.
        if (key == kTypeMember) continue;
        const PathScope scope(*this, key);
        // The key is converted before the item is read, so a bad key is reported without going
        // through its contents first.
        const Value keyValue = DictionaryKey(key, *type.KeyType());
        Add(type, dictionary, keyValue, Read(item, *type.ElementType(), Value(), nullptr));
    }
    return dictionary;
}

Value JsonSerializer::ReadObject(const Json& object, const Type& type, const Value& existing) {
    // An existing object that is such a value is filled in place, keeping what the text leaves out.
    const bool reuse = existing.GetKind() == Value::Kind::Object && !type.IsValueType() && type.IsAssignableFrom(*existing.GetType());
    // Reuse also makes it possible to read into a member declared as an interface: the object it
    // already holds is filled, where creating one would fail. If the text names a type that the
    // existing object does not fit, a new object is created instead.
    Value target = reuse ? existing : CreateInstance(type);
    Populate(object, target);
    return target;
}

void JsonSerializer::SetMember(const JsonProperty& property, void* instance, Value value) {
    // Stands outside the try block, so an error from creating the default keeps its own message.
    if (value.IsNull() && !property.member->AcceptsNull()) value = DefaultFor(property.PropertyType());
    try {
        // Setters may throw errors of any kind, and they are wrapped so that the caller gets a
        // JsonException with the member and path. The original message is kept at the end.
        property.member->Set(instance, value);
    } catch (const std::exception& error) {
        Fail("Error setting value to '" + property.UnderlyingName() + "' on '" + property.DeclaringType().FullName() + "': " +
             error.what());
    }
}

// Fills an object from the members present in the text and leaves the others alone. The contract
// is that of the object's actual type, so members of a derived class are found even when the
// declaration names its base. With a repeated scalar member the last one stays, since each is set
// in turn.
void JsonSerializer::Populate(const Json& token, const Value& target) {
    if (!token.is_object()) Fail("Unexpected token " + TokenName(token) + " when populating an object; a JSON object was expected.");
    const Type& type = *target.GetType();
    const auto contract = resolver_->ResolveContract(type);
    void* instance = target.ObjectPointer();
    for (const auto& [key, value] : token.get_ref<const Json::object_t&>()) {
        if (key == kTypeMember) continue;
        // Unknown names are skipped without an error, and a name that differs only in letter case
        // still finds its member.
        const JsonProperty* property = contract->GetClosestMatchProperty(key);
        if (!property || property->ignored) continue;
        const PathScope scope(*this, key);
        const Type& memberType = property->PropertyType();
        const bool container = value.is_object() || value.is_array();
        if (!property->writable) {
            // A member that cannot be set but holds an object or collection is filled in place.
            if (!property->readable || !container) continue;
            const Value current = property->member->Get(instance);
            // Get returns a value type as a separate value, so filling that would not reach the
            // owner; only objects held by reference are worth changing here.
            if (current.GetKind() != Value::Kind::Object || current.GetType()->IsValueType()) continue;
            const Type& currentType = *current.GetType();
            const CollectionKind collection = currentType.Collection();
            if ((collection == CollectionKind::Sequence || collection == CollectionKind::Set) && value.is_array()) {
                // The contents are replaced, not added to: a list holding 1 and 2 that meets [3]
                // ends up as just 3. Clearing comes before the first Read, so an error in an item
                // leaves the collection partly filled.
                currentType.Operations().clear(current.ObjectPointer());
                std::size_t index = 0;
                for (const Json& item : value) {
                    const PathScope itemScope(*this, index++);
                    Add(currentType, current, Read(item, *currentType.ElementType(), Value(), nullptr), Value());
                }
            } else if (collection == CollectionKind::Dictionary && value.is_object()) {
                currentType.Operations().clear(current.ObjectPointer());
                for (const auto& [itemKey, item] : value.get_ref<const Json::object_t&>()) {
                    if (itemKey == kTypeMember) continue;
                    const PathScope itemScope(*this, itemKey);
                    const Value keyValue = DictionaryKey(itemKey, *currentType.KeyType());
                    Add(currentType, current, keyValue, Read(item, *currentType.ElementType(), Value(), nullptr));
                }
            } else if (collection == CollectionKind::None && value.is_object()) {
                // Plain objects are merged instead of cleared, and the recursion applies the same
                // rules to their members. When the shape of the token and the kind of the current
                // value do not match, none of the branches runs and the member stays as it was.
                Populate(value, current);
            }
            continue;
        }
        // Stays null unless the member is a plain class with an object token to read. Collections
        // are therefore built anew when the member is writable, while a class keeps the members
        // that the text leaves out.
        Value existing;
        if (property->readable && value.is_object() && memberType.Collection() == CollectionKind::None && !memberType.IsValueType() &&
            !memberType.IsString() && !memberType.IsObjectType() && !memberType.IsPrimitive())
            existing = property->member->Get(instance);
        // An object filled in place is still assigned back, so the setter runs in either case.
        SetMember(*property, instance, Read(value, memberType, existing, property));
    }
}

} // namespace Kestrune::Json
