#pragma once
// The authoring rules of a panel scene (assets/scenes/<panel>.scene.json and its storages under
// assets/resources), read from the files as they are authored. PanelProblems answers one line per
// broken rule, naming the file and the member; a panel that keeps every rule answers nothing. Used
// by the content check (one row per panel scene) and by its own tests (on small broken copies).
//
// The rules:
//   - exactly one root object carries a Kestrune.Ui.UiPanel, and every stored field of UiPanel is
//     set: a reference that is not null, a list that is not empty and holds no null;
//   - the primary storage holds exactly one node of the panel's record class, and the secondary
//     storages together exactly one of each secondary record class;
//   - every stored member the record class declares (and those of its nested groups) is authored
//     and not null, an array holds no null, and every node the record names is listed in the map of
//     the storage that holds the record (so the storage initialises it).

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/lang/Registry.h"
#include "engine/lang/Type.h"

namespace ContentRules {

/// One panel scene and the records it must hold (full class names).
struct PanelRow {
    std::string name;
    std::string record;
    std::vector<std::string> secondaryRecords;
};

namespace PanelDetail {

using Json = nlohmann::ordered_json;
namespace fs = std::filesystem;

inline Json ReadJson(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return Json();
    return Json::parse(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()), nullptr, false);
}

/// A data storage asset as authored: its file, the asset paths its map lists, and its nodes
/// (inline ones as they stand, listed assets read from their files).
struct Storage {
    std::string shown;
    std::set<std::string> listed;
    std::vector<Json> nodes;
};

inline Storage ReadStorage(const fs::path& assets, const std::string& path) {
    Storage storage;
    storage.shown = "assets/resources/" + path + ".json";
    const Json document = ReadJson(assets / "resources" / (path + ".json"));
    const Json entries = document.is_object() ? document.value("fields", Json::object()).value("mapEntryList", Json::array()) : Json::array();
    for (const Json& entry : entries)
        for (const Json& node : entry.value("value", Json::array())) {
            if (node.is_object() && node.contains("asset") && node["asset"].is_string()) {
                const std::string asset = node["asset"].get<std::string>();
                storage.listed.insert(asset);
                storage.nodes.push_back(ReadJson(assets / "resources" / (asset + ".json")));
            } else {
                storage.nodes.push_back(node);
            }
        }
    return storage;
}

inline bool IsNull(const Json& value) { return value.is_null(); }

/// Checks the members `type` declares in `fields` (see the top of this header).
inline void CheckMembers(const Engine::Type& type, const Json& fields, const std::string& where, const Storage& storage,
                         std::vector<std::string>& problems);

/// Every asset a value names is listed by the storage; no null inside an array; nested groups
/// checked by their own type when it is known.
inline void CheckValue(const Json& value, const Engine::Type* type, const std::string& where, const Storage& storage,
                       std::vector<std::string>& problems) {
    if (value.is_array()) {
        const Engine::Type* element = type != nullptr && !type->GenericArguments().empty() ? type->GenericArguments().front() : nullptr;
        for (std::size_t index = 0; index < value.size(); ++index) {
            const std::string at = where + "[" + std::to_string(index) + "]";
            if (IsNull(value[index]))
                problems.push_back(storage.shown + ": " + at + " is null");
            else
                CheckValue(value[index], element, at, storage, problems);
        }
        return;
    }
    if (!value.is_object()) return;
    if (value.contains("asset")) {
        const std::string asset = value["asset"].is_string() ? value["asset"].get<std::string>() : std::string();
        if (!storage.listed.contains(asset))
            problems.push_back(storage.shown + ": " + where + " names " + asset + ", which the storage's map does not list");
        return;
    }
    if (value.contains("ref")) return;
    if (type != nullptr && type->Kind() == Engine::TypeKind::Struct)
        CheckMembers(*type, value, where, storage, problems);
    else
        for (const auto& [key, member] : value.items()) CheckValue(member, nullptr, where + "." + key, storage, problems);
}

inline void CheckMembers(const Engine::Type& type, const Json& fields, const std::string& where, const Storage& storage,
                         std::vector<std::string>& problems) {
    for (const std::unique_ptr<Engine::Member>& member : type.DeclaredMembers()) {
        if (!member->IsStored() || member->IsStatic()) continue;
        const std::string at = where + "." + member->Name();
        if (!fields.is_object() || !fields.contains(member->Name())) {
            problems.push_back(storage.shown + ": " + at + " is not authored");
            continue;
        }
        const Json& value = fields[member->Name()];
        if (IsNull(value)) {
            problems.push_back(storage.shown + ": " + at + " is null");
            continue;
        }
        CheckValue(value, &member->MemberType(), at, storage, problems);
    }
}

/// The short class name of a full one ("Template.UiDataPanelIdleMainMenu" -> "UiDataPanelIdleMainMenu").
inline std::string ShortName(const std::string& full) {
    const std::size_t dot = full.find_last_of(".+");
    return dot == std::string::npos ? full : full.substr(dot + 1);
}

/// The nodes of `storages` of class `record`, with the storage each is in.
inline std::vector<std::pair<const Storage*, const Json*>> Records(const std::vector<Storage>& storages, const std::string& record) {
    std::vector<std::pair<const Storage*, const Json*>> found;
    for (const Storage& storage : storages)
        for (const Json& node : storage.nodes)
            if (node.is_object() && node.value("class", std::string()) == record) found.emplace_back(&storage, &node);
    return found;
}

inline void CheckRecords(const std::vector<Storage>& storages, const std::string& record, const std::string& where,
                         std::vector<std::string>& problems) {
    const auto found = Records(storages, record);
    if (found.size() != 1) {
        problems.push_back(where + ": " + std::to_string(found.size()) + " nodes of " + record + ", expected exactly one");
        return;
    }
    const Engine::Type* type = Engine::Registry::Current().FindByName(record);
    if (type == nullptr) {
        problems.push_back(where + ": " + record + " is not a registered class");
        return;
    }
    CheckMembers(*type, found.front().second->value("fields", Json::object()), ShortName(record), *found.front().first, problems);
}

/// The asset path of the UiDataStorage component on the object with that id, or empty.
inline std::string StorageAsset(const Json& objects, const Json& reference) {
    if (!reference.is_object() || !reference.contains("ref")) return {};
    for (const Json& object : objects)
        if (object.value("id", -1LL) == reference["ref"].get<long long>())
            for (const Json& component : object.value("components", Json::array()))
                if (component.value("class", std::string()) == "Kestrune.Ui.UiDataStorage") {
                    const Json asset = component.value("fields", Json::object()).value("asset", Json::object());
                    if (asset.is_object() && asset.contains("asset") && asset["asset"].is_string()) return asset["asset"].get<std::string>();
                }
    return {};
}

} // namespace PanelDetail

/// What is wrong with one panel scene under `assets` (see the top of this header).
inline std::vector<std::string> PanelProblems(const std::filesystem::path& assets, const PanelRow& row) {
    using PanelDetail::Json;
    std::vector<std::string> problems;
    const std::string shown = "assets/scenes/" + row.name + ".scene.json";
    const Json scene = PanelDetail::ReadJson(assets / "scenes" / (row.name + ".scene.json"));
    if (!scene.is_object() || !scene.contains("objects") || !scene["objects"].is_array()) {
        problems.push_back(shown + ": not a scene file");
        return problems;
    }
    const Json& objects = scene["objects"];
    std::vector<Json> panels;
    for (const Json& object : objects)
        for (const Json& component : object.value("components", Json::array()))
            if (component.value("class", std::string()) == "Kestrune.Ui.UiPanel") {
                if (object.contains("parent"))
                    problems.push_back(shown + ": " + object.value("name", std::string("?")) + ": the UiPanel is not on a root object");
                panels.push_back(component);
            }
    if (panels.size() != 1) {
        problems.push_back(shown + ": " + std::to_string(panels.size()) + " UiPanel components, expected exactly one");
        return problems;
    }
    const Json fields = panels.front().value("fields", Json::object());
    const Engine::Type* panelType = Engine::Registry::Current().FindByName("Kestrune.Ui.UiPanel");
    if (panelType != nullptr)
        for (const std::unique_ptr<Engine::Member>& member : panelType->DeclaredMembers()) {
            if (!member->IsStored() || member->IsStatic()) continue;
            const Json value = fields.value(member->Name(), Json());
            bool set = !value.is_null() && !(value.is_array() && value.empty());
            if (value.is_array())
                for (const Json& entry : value) set = set && !entry.is_null();
            if (!set) problems.push_back(shown + ": UiPanel." + member->Name() + " is not set");
        }

    std::vector<PanelDetail::Storage> primary;
    if (const std::string path = PanelDetail::StorageAsset(objects, fields.value("dataStorage", Json())); !path.empty())
        primary.push_back(PanelDetail::ReadStorage(assets, path));
    else
        problems.push_back(shown + ": UiPanel.dataStorage names no UiDataStorage with an asset");
    std::vector<PanelDetail::Storage> secondary;
    for (const Json& reference : fields.value("secondaryDataStorageList", Json::array()))
        if (const std::string path = PanelDetail::StorageAsset(objects, reference); !path.empty())
            secondary.push_back(PanelDetail::ReadStorage(assets, path));
        else
            problems.push_back(shown + ": UiPanel.secondaryDataStorageList names a UiDataStorage without an asset");

    if (!primary.empty()) PanelDetail::CheckRecords(primary, row.record, primary.front().shown, problems);
    for (const std::string& record : row.secondaryRecords)
        PanelDetail::CheckRecords(secondary, record, shown + " (secondary storages)", problems);
    return problems;
}

} // namespace ContentRules
