/*
 * Parses a mapping from JSON, writes it back, and searches its tree in both directions. Reader and
 * Write are the two halves of the JSON form and must agree on member names and on the type names
 * FullName gives. Query and FindAllKeys follow a single branch down from rootParameter, resolving
 * aliases through GetChild, while the reverse queries share the recursive ReverseWalk. Entry names
 * and values passed to AddChild are stored in lower case, but lookups compare exactly.
 */
#include "framework/services/utilities/assetmanagement/AssetMapping.h"

#include <algorithm>
#include <cctype>

#include <nlohmann/json.hpp>

#include "engine/lang/Exception.h"
#include "engine/lang/TypeOf.h"
#include "engine/lang/Type.h"
#include "framework/core/json/JsonException.h"
#include "framework/core/json/JsonSerializer.h"
#include "framework/services/utilities/assetmanagement/AssetMappingNotFoundException.h"

namespace Kestrune::Utilities::AssetManagement {

namespace {

using Document = nlohmann::ordered_json;

constexpr const char* kTypeMember = "$type";
constexpr const char* kNameMember = "Name";
constexpr const char* kValuesMember = "Values";
constexpr int kMaxDepth = 128;
constexpr std::size_t kMaxTextSize = std::size_t{16} * 1024 * 1024;

// Works byte by byte. The lambda takes unsigned char because std::tolower is undefined for
// negative values, which a plain char can hold for non-ASCII bytes.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Begins with the ")" that closes the parenthesis Query and FindAllKeys open before the path in
// their messages.
std::string NotFoundClosing() {
    return "). There must always be an entry in every parameter (if non are applicable, then one called \"default\" should be added";
}

Document Write(const AssetMapping::Entry& entry, bool withType) {
    Document object = Document::object();
    // Only the root is written without a type, since Deserialise hands it straight to
    // ReadParameter; every nested entry needs one for ReadEntry to pick its class.
    if (withType) object[kTypeMember] = entry.GetType().FullName();
    object[kNameMember] = entry.Name();
    if (const auto* parameter = dynamic_cast<const AssetMapping::Parameter*>(&entry)) {
        Document values = Document::object();
        // A value without an entry is written as JSON null, which ReadParameter turns back into a
        // null entry, so the value survives a round trip.
        for (const auto& [value, child] : parameter->Children()) values[value] = child ? Write(*child, true) : Document(nullptr);
        object[kValuesMember] = std::move(values);
    }
    return object;
}

} // namespace

/// Reads the JSON form (see AssetMapping.h); keys are kept as written, where AddChild would lower-case them.
struct AssetMapping::Reader {
    // A missing or null name counts as empty; any other value that is not text is an error.
    static std::string NameOf(const Document& object, const std::string& path) {
        const auto name = object.find(kNameMember);
        if (name == object.end() || name->is_null()) return {};
        if (!name->is_string()) throw Kestrune::Json::JsonException("Asset mapping: \"Name\" is not text at " + path + ".");
        return name->get<std::string>();
    }

    // Picks the class by comparing "$type" with the registered full names, the same ones Write
    // emits. Changing a registered name therefore makes JSON written earlier fail with the
    // unknown-type error.
    static std::shared_ptr<AssetMapping::Entry> ReadEntry(const Document& object, const std::string& path, int depth) {
        if (!object.is_object()) throw Kestrune::Json::JsonException("Asset mapping: the entry at " + path + " is not an object.");
        const auto type = object.find(kTypeMember);
        if (type == object.end() || !type->is_string())
            throw Kestrune::Json::JsonException("Asset mapping: the entry at " + path + " has no \"$type\".");
        const std::string& typeName = type->get_ref<const std::string&>();
        if (typeName == Engine::TypeOf<AssetMapping::Parameter>().FullName()) return ReadParameter(object, path, depth);
        if (typeName == Engine::TypeOf<AssetMapping::Asset>().FullName()) return std::make_shared<AssetMapping::Asset>(NameOf(object, path));
        if (typeName == Engine::TypeOf<AssetMapping::Alias>().FullName()) return std::make_shared<AssetMapping::Alias>(NameOf(object, path));
        throw Kestrune::Json::JsonException("Asset mapping: the entry at " + path + " has the unknown type \"" + typeName + "\".");
    }

    static std::shared_ptr<AssetMapping::Parameter> ReadParameter(const Document& object, const std::string& path, int depth) {
        if (!object.is_object()) throw Kestrune::Json::JsonException("Asset mapping: the parameter at " + path + " is not an object.");
        // Bounds the mutual recursion with ReadEntry. The root has depth 0 and each nested
        // parameter one more, so depth 128 is still read and 129 throws. Leaves are not checked.
        if (depth > kMaxDepth)
            throw Kestrune::Json::JsonException("Asset mapping: parameters nested deeper than the reader allows at " + path + ".");
        auto parameter = std::make_shared<AssetMapping::Parameter>(NameOf(object, path));
        const auto values = object.find(kValuesMember);
        // A parameter without values is valid and simply has no children.
        if (values == object.end() || values->is_null()) return parameter;
        if (!values->is_object()) throw Kestrune::Json::JsonException("Asset mapping: \"Values\" is not an object at " + path + ".");
        // ordered_json iterates in the order of the text, which gives the children their order.
        for (const auto& [value, child] : values->items()) {
            // Used only in error messages: the value "hd" of the root is reported as
            // "root.Values.hd".
            const std::string childPath = path + ".Values." + value;
            if (parameter->FindChild(value))
                throw Kestrune::Json::JsonException("Asset mapping: the value \"" + value + "\" appears twice at " + path + ".");
            std::shared_ptr<AssetMapping::Entry> entry = child.is_null() ? nullptr : ReadEntry(child, childPath, depth + 1);
            // An alias finds its sibling through its parent, so without this link resolving it
            // would throw.
            if (entry) entry->SetParent(parameter);
            parameter->children_.emplace_back(value, std::move(entry));
        }
        return parameter;
    }
};

// ---- entries ----

std::shared_ptr<AssetMapping::Entry> AssetMapping::Entry::GetSelf(bool /*allowAlias*/) { return shared_from_this(); }

void AssetMapping::Entry::SetName(const std::string& value) { lowerCaseName = Lower(value); }

void AssetMapping::Parameter::AddChild(const std::string& value, const std::shared_ptr<Entry>& child) {
    const std::string key = Lower(value);
    if (FindChild(key)) throw Engine::ArgumentException("An item with the same key has already been added. Key: " + key);
    children_.emplace_back(key, child);
    // shared_from_this needs this parameter to be owned by a shared_ptr already; otherwise it
    // throws std::bad_weak_ptr. The child keeps only a weak reference back, so parent and child do
    // not keep each other alive.
    if (child) child->SetParent(std::static_pointer_cast<Parameter>(shared_from_this()));
}

// Removing a value that is not there does nothing. Aliases that name the removed value stay, and
// resolving them then throws.
void AssetMapping::Parameter::RemoveChild(const std::string& value) {
    const std::string key = Lower(value);
    std::erase_if(children_, [&](const auto& pair) { return pair.first == key; });
}

std::shared_ptr<AssetMapping::Entry> AssetMapping::Parameter::FindChild(const std::string& lowerCaseName) const {
    for (const auto& [value, child] : children_)
        if (value == lowerCaseName) return child;
    return nullptr;
}

// Unlike FindChild, this lets the entry resolve itself: an alias gives its sibling, or null when
// includeAlias is false, while a parameter or asset gives itself.
std::shared_ptr<AssetMapping::Entry> AssetMapping::Parameter::GetChild(const std::string& lowerCaseName, bool includeAlias) const {
    const auto found = std::find_if(children_.begin(), children_.end(), [&](const auto& pair) { return pair.first == lowerCaseName; });
    if (found == children_.end() || !found->second) return nullptr;
    return found->second->GetSelf(includeAlias);
}

std::shared_ptr<AssetMapping::Entry> AssetMapping::Alias::GetSelf(bool allowAlias) {
    if (!allowAlias) return nullptr;
    const std::shared_ptr<Parameter> parent = Parent();
    if (!parent) throw Engine::InvalidOperationException("The alias \"" + Name() + "\" belongs to no parameter.");
    const auto& children = parent->Children();
    // Name() is lower case, as are keys stored by AddChild: an alias created as "HD" looks for the
    // value "hd".
    const auto found = std::find_if(children.begin(), children.end(), [&](const auto& pair) { return pair.first == Name(); });
    if (found == children.end()) throw Engine::KeyNotFoundException("The given key '" + Name() + "' was not present in the dictionary.");
    // Returned without calling GetSelf on it, so two aliases that name each other cannot loop.
    return found->second;
}

// ---- the mapping ----

AssetMapping::AssetMapping() : rootParameter(std::make_shared<Parameter>("Root")) {}

AssetMapping::AssetMapping(const std::string& json) : AssetMapping() { Deserialise(json); }

void AssetMapping::Deserialise(const std::string& json) {
    const Document document = Kestrune::Json::JsonSerializer::Parse(json, kMaxDepth, kMaxTextSize);
    // The root is assigned only after the whole tree has been read, so a failure leaves the
    // previous tree in place.
    rootParameter = Reader::ReadParameter(document, "root", 0);
}

std::string AssetMapping::Serialise() const {
    if (!rootParameter) return "null";
    // dump(2) indents by two spaces and throws if a string is not valid UTF-8.
    return Write(*rootParameter, false).dump(2);
}

// Goes down one level per pass, starting with the root's own name as the first key. With root
// values "ios" and "default", a query of root = "android" misses "android" and takes the "default"
// entry, which may itself be an alias.
std::optional<std::string> AssetMapping::Query(const AssetMappingQuery& query) const {
    if (!rootParameter) return std::nullopt;
    std::shared_ptr<Parameter> current = rootParameter;
    std::string path;
    while (true) {
        std::string value;
        const bool hasValue = query.TryGetValue(current->Name(), value);
        // A query without this parameter and one whose value leads to no entry both end up at the
        // default below.
        std::shared_ptr<Entry> child = hasValue ? current->GetChild(value, true) : nullptr;
        if (!child) child = current->GetChild(Default, true);
        // Extended before the check so that the message includes the step that failed, for example
        // "/root=android/size=" when the query has no size.
        path += "/" + current->Name() + "=" + (hasValue ? value : std::string());
        if (!child)
            throw AssetMappingNotFoundException("Cannot find value for parameter \"" + current->Name() + "\" (" + path + NotFoundClosing());
        if (std::optional<std::string> assetName = child->AssetName()) return assetName;
        current = std::dynamic_pointer_cast<Parameter>(child);
        if (!current) return std::nullopt;
    }
}

std::optional<std::string> AssetMapping::Query(const AssetMappingQuery::Parameters& parameters) const {
    // Copies the map, since AssetMappingQuery shares ownership of the dictionary it is given.
    return Query(AssetMappingQuery(std::make_shared<AssetMappingQuery::Parameters>(parameters)));
}

std::vector<std::string> AssetMapping::FindAllKeys(const AssetMappingQuery& query, const std::string& desiredValue) const {
    const auto notFound = [&](const std::string& path) {
        return AssetMappingNotFoundException("Cannot find parameters for value \"" + desiredValue + "\" (" + path + NotFoundClosing());
    };
    if (!rootParameter) throw notFound("");
    std::shared_ptr<Parameter> current = rootParameter;
    std::string path;
    while (true) {
        std::string value;
        std::shared_ptr<Entry> child;
        // The query is asked first, so the wanted parameter is recognised only when the query has
        // no value for it. Any other parameter missing from the query ends in the exception;
        // "default" is tried only for a value that was given but not found.
        if (query.TryGetValue(current->Name(), value)) {
            child = current->GetChild(value, true);
            if (!child) child = current->GetChild(Default, true);
        } else if (current->Name() == desiredValue) {
            std::vector<std::string> keys;
            for (const auto& [key, entry] : current->Children()) keys.push_back(key);
            return keys;
        }
        path += "/" + current->Name() + "=" + value;
        current = std::dynamic_pointer_cast<Parameter>(child);
        if (!current) throw notFound(path);
    }
}

// Works depth first and records a value only once something below it has matched, so dead branches
// leave nothing in the result. Take root value "hd" leading to parameter "size" with assets big =
// "a" and small = "b". Searching "b" rejects "big", records size = {small}, returns true, and the
// caller then records root = {hd}.
bool AssetMapping::ReverseWalk(const Parameter& parameter, const std::optional<std::string>& searched, bool group, bool includeAlias,
                               const Filter* filter, ReverseQueryResult& result) const {
    // Stays null when the filter does not mention this parameter, which leaves its values
    // unrestricted. A filter value the parameter lacks matches nothing; there is no fallback to
    // "default".
    const std::string* filterValue = nullptr;
    if (filter != nullptr) {
        const auto found = filter->find(parameter.Name());
        if (found != filter->end()) filterValue = &found->second;
    }
    const bool anything = !searched || searched->empty();
    bool found = false;
    for (const auto& [value, child] : parameter.Children()) {
        if (filterValue != nullptr && value != *filterValue) continue;
        if (!child) continue;
        if (const std::optional<std::string> assetName = child->AssetName()) {
            // In group mode the name of the parameter holding the leaf is compared, otherwise the
            // asset name.
            const bool match = anything || (group ? *searched == parameter.Name() : *searched == *assetName);
            if (match) {
                result[parameter.Name()].insert(value);
                return true;
            }
            continue;
        }
        // Looked up again through GetChild to resolve an alias to a parameter; the match is
        // recorded under the alias's own value. Without includeAlias the result is null and the
        // alias is skipped.
        const auto next = std::dynamic_pointer_cast<Parameter>(parameter.GetChild(value, includeAlias));
        if (next && ReverseWalk(*next, searched, group, includeAlias, filter, result)) {
            // Parameters of the same name in different branches share one set, so their values are
            // merged.
            result[parameter.Name()].insert(value);
            found = true;
        }
    }
    return found;
}

AssetMapping::ReverseQueryResult AssetMapping::ReverseQuery(const std::optional<std::string>& asset, bool includeAlias,
                                                            const Filter* filter) const {
    ReverseQueryResult result;
    if (rootParameter) ReverseWalk(*rootParameter, asset, false, includeAlias, filter, result);
    return result;
}

std::optional<std::set<std::string>> AssetMapping::ReverseQuery(const ForParameter& parameter, const std::optional<std::string>& asset,
                                                                bool includeAlias, const Filter* filter) const {
    // Runs the full search and then picks one set, so asking for several parameters is cheaper
    // through the form that returns them all.
    ReverseQueryResult result = ReverseQuery(asset, includeAlias, filter);
    const auto found = result.find(parameter.name);
    if (found == result.end()) return std::nullopt;
    // The map is local, so its set can be moved out instead of copied.
    return std::move(found->second);
}

AssetMapping::ReverseQueryResult AssetMapping::ReverseQueryGroup(const std::optional<std::string>& assetGroup, bool includeAlias,
                                                                 const Filter* filter) const {
    ReverseQueryResult result;
    if (rootParameter) ReverseWalk(*rootParameter, assetGroup, true, includeAlias, filter, result);
    return result;
}

// In this form includeAlias defaults to false, while the other reverse queries default to true.
std::optional<std::set<std::string>> AssetMapping::ReverseQueryGroup(const ForParameter& parameter,
                                                                     const std::optional<std::string>& assetGroup, bool includeAlias,
                                                                     const Filter* filter) const {
    ReverseQueryResult result = ReverseQueryGroup(assetGroup, includeAlias, filter);
    const auto found = result.find(parameter.name);
    if (found == result.end()) return std::nullopt;
    return std::move(found->second);
}

} // namespace Kestrune::Utilities::AssetManagement
