// The content check: every file under assets/ loads through the data-file reader and the type registry
// (so an unknown class or field, a bad enumeration name or a reference that resolves to nothing fails,
// naming the file and the member), the localisation tables are what their sheets make, and every
// localisation key that code builds is held by a table.
//
// Scenes and object templates are read with their roots inactive: every member is filled and checked,
// but no behaviour starts, so checking the first scene does not run the game.
//
// Keys that code builds come from two places:
//   - the source tree: a string literal handed straight (within one line) to ConvertLocalisationText(...), to
//     LocaliseKey(converter, key) or LocaliseKey(converter, sheet, key), or to FormatLocalisationKey(key)
//     or FormatLocalisationKey(sheet, key), formed as those functions form them ("loc_" + sheet + "_" +
//     the key in lower case). A literal in a comment counts as well. Keys built from data or enumeration
//     names at run time are not seen there, hence
//   - FixedKeys() below: the keys the template and the game build from fixed names (menus, statuses,
//     upgrades, gem items, reminders, the rating prompt, the changelog).
//
// The economy data of every experiment keeps the authoring rules of content/EconomyRules.h, checked
// against the localisation tables, the flag sprites (the sprite assets in any resources folder named
// "flags", by file name) and the carousels of the scenes and object templates (a "CS_Carousel"
// component's last entry of "Upgrades", a "CS_CarouselUpgrade" with its "iMaxBags"), and its pacing rules.
//
// The airport scene keeps the authoring rules of content/AirportRules.h (what the simulation's code
// relies on), checked against the economy's worlds and passport lane capacities.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/lang/TypeOf.h"
#include "engine/object/DataObject.h"
#include "engine/object/Object.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TextAsset.h"
#include "engine/scene/DataFileReader.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneRegistry.h"
#include "framework/services/localisation/LocalisationDataStorage.h"
#include "framework/services/localisation/LocalisationHelper.h"
#include "content/AirportRules.h"
#include "content/EconomyRules.h"
#include "content/PanelRules.h"
#include "support/TestData.h"
#include "support/TestEngine.h"
#include "template/idle/IdleTemplateInitialiser.h"
#include "template/idle/economy/MetaDataStorageIdleAsset.h"
#include "template/idle/data/MetaDataStorageChangelogAsset.h"
#include "template/idle/data/MetaDataStorageNodeChangelog.h"
#include "template/idle/data/TemplateDataManager.h"
#include "tools/localisation/LocalisationSheets.h"

namespace {

namespace fs = std::filesystem;
using Strings = std::vector<std::string>;

fs::path SourceRoot() { return TestSupport::TestData().parent_path().parent_path(); }
fs::path AssetsRoot() { return SourceRoot() / "assets"; }

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

/// Every regular file under a folder, in path order.
std::vector<fs::path> FilesUnder(const fs::path& folder) {
    std::vector<fs::path> files;
    if (!fs::exists(folder)) return files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file()) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

/// "assets/..." for messages.
std::string Shown(const fs::path& file) { return "assets/" + fs::relative(file, AssetsRoot()).generic_string(); }

/// Reads a scene or object template with its roots inactive into `scene` (see the top of this file).
void ReadObjects(const fs::path& file, const Engine::Scene& scene, bool isTemplate) {
    Engine::DataDocument document = Engine::DataFileReader::ReadFile(file, Shown(file));
    if (document.json.is_object() && document.json.contains("objects") && document.json["objects"].is_array())
        for (auto& object : document.json["objects"])
            if (object.is_object() && !object.contains("parent")) object["active"] = false;
    if (isTemplate) {
        Engine::DataFileReader::InspectTemplate(document);
        Engine::DataFileReader::InstantiateTemplate(document, scene, {});
    } else {
        Engine::DataFileReader::PopulateScene(document, scene);
    }
}

/// What is wrong with one file under assets/, or empty.
std::string CheckFile(const fs::path& file, const Engine::Scene& scratch) {
    const fs::path relative = fs::relative(file, AssetsRoot());
    const std::string top = relative.begin()->string();
    const std::string extension = file.extension().string();
    try {
        if (extension == ".md" || top == "localisation") return {};  // notes, and the sheets (checked apart)
        if (top == "scenes") {
            if (file.filename() == "build-settings.json") {
                const Engine::DataDocument settings = Engine::DataFileReader::ReadFile(file, Shown(file));
                std::string missing;
                for (const auto& name : settings.json.value("scenes", nlohmann::ordered_json::array()))
                    if (!name.is_string() || !fs::exists(file.parent_path() / (name.get<std::string>() + ".scene.json")))
                        missing += " " + name.dump();
                return missing.empty() ? std::string() : Shown(file) + ": scenes: no scene file for" + missing;
            }
            ReadObjects(file, Engine::SceneRegistry::CreateScene("ContentCheck " + file.filename().string()), false);
            return {};
        }
        if (top == "resources") {
            fs::path resourcePath = fs::relative(file, AssetsRoot() / "resources");
            resourcePath.replace_extension();
            if (extension != ".json") {
                return Engine::Resources::Load<Engine::TextAsset>(resourcePath.generic_string()) ? std::string()
                                                                                               : Shown(file) + ": does not load as a text asset";
            }
            const Engine::DataDocument document = Engine::DataFileReader::ReadFile(file, Shown(file));
            if (document.json.is_object() && document.json.contains("objects")) {
                ReadObjects(file, scratch, true);
                return {};
            }
            return Engine::Resources::Load(resourcePath.generic_string(), Engine::TypeOf<Engine::Object>())
                       ? std::string()
                       : Shown(file) + ": does not load as a data asset";
        }
        // Anything else is reachable by reference only: by its path below assets/ with its extension.
        return Engine::Resources::FindReferencedAsset(relative.generic_string(), Engine::TypeOf<Engine::Object>())
                   ? std::string()
                   : Shown(file) + ": does not load by reference";
    } catch (const std::exception& error) {
        const std::string message = error.what();
        // The reader's messages name the file already.
        return message.rfind(Shown(file), 0) == 0 ? message : Shown(file) + ": " + message;
    }
}

TEST(ContentCheck, EveryAssetAndSceneLoads) {
    Engine::TestEngine engine;
    const Engine::Scene scratch = Engine::SceneRegistry::CreateScene("ContentCheck templates");
    Strings failures;
    int checked = 0;
    for (const fs::path& file : FilesUnder(AssetsRoot())) {
        ++checked;
        if (std::string failure = CheckFile(file, scratch); !failure.empty()) failures.push_back(std::move(failure));
    }
    EXPECT_GT(checked, 10);
    EXPECT_EQ(failures, Strings{});
}

TEST(ContentCheck, LocalisationTablesAreWhatTheirSheetsMake) {
    const std::vector<Tools::LocalisationSheets::Table> tables =
        Tools::LocalisationSheets::BuildTables(AssetsRoot() / "localisation", AssetsRoot() / "resources");
    Strings names;
    for (const auto& table : tables) {
        names.push_back(table.output.filename().string());
        EXPECT_TRUE(ReadAll(table.output) == table.text)
            << Shown(table.output) << " differs from what " << Shown(table.source)
            << " makes: build the tree (the localisation_json step) and commit the table";
    }
    EXPECT_EQ(names, (Strings{"data_game_localisation.json", "data_template_localisation.json"}));
}

// ---- Localisation keys ----

/// Where a key is built: a source file and line, or the fixed list.
using KeyOrigins = std::map<std::string, std::string>;

/// The keys the template and the game build from fixed names (see the top of this file).
KeyOrigins FixedKeys() {
    KeyOrigins keys;
    const auto add = [&keys](const std::string& key, const char* origin) { keys.emplace(key, origin); };
    using Kestrune::LocalisationHelper;
    for (const char* key : {"loc_changelog_title", "loc_changelog_button"}) add(key, "the changelog overlay");
    // The reminder channel and reminders, formed in the sheet "notifications".
    for (const char* key : {"reminder_name", "reminder_description"})
        add(LocalisationHelper::FormatLocalisationKey("notifications", key), "the reminder channel");
    for (const char* hours : {"24", "48", "72"})
        for (const char* part : {"_title", "_body"})
            add(LocalisationHelper::FormatLocalisationKey("notifications", std::string("reminder_") + hours + "h" + part), "the reminders");
    for (int variant = 0; variant < 5; ++variant)
        for (const char* part : {"_title_0", "_body_0"})
            add(LocalisationHelper::FormatLocalisationKey("notifications", "reminder_96h" + std::string(part) + std::to_string(variant)),
                "the reminders");
    for (const char* key : {"idle_rate_title", "idle_rate_message", "idle_rate_ok", "idle_rate_postpone", "idle_rate_reject"})
        add(LocalisationHelper::FormatLocalisationKey(key), "the rating prompt");
    // Titles: the game's menus, the board statuses and the texts the menus name.
    for (const char* name : {"SECURITY", "PASSPORT", "BAGGAGE", "PLANES", "DESTINATIONS", "WORLDS", "BUSES"})
        add(LocalisationHelper::FormatLocalisationKey("titles", name), "the menu titles");
    for (const char* name : {"Boarding", "Waiting", "Landing", "Unloading", "Delayed"})
        add(LocalisationHelper::FormatLocalisationKey("titles", name), "the flight board statuses");
    for (const char* name : {"maxed", "Level", "Unlock Country First", "PlaneUpgraded", "Next Plane"})
        add(LocalisationHelper::FormatLocalisationKey("titles", name), "the game's menus");
    // Upgrade names and gem items, in the sheet "idle".
    for (const char* upgrade : {"InputRate", "InputCapacity1", "InputCapacity2", "Product", "ProcessingRate", "ProcessingCapacity1",
                                "ProcessingCapacity2", "OutputRate", "OutputCapacity1", "OutputCapacity2", "DeliveryRate",
                                "DeliveryCapacity1", "DeliveryCapacity2", "Delivery2Rate", "ProductBus", "Delivery2Capacity1",
                                "Deliver2Chance"})
        add(LocalisationHelper::FormatLocalisationKey("idle", upgrade), "the upgrade names");
    for (const char* item : {"hc_walkspeed", "hc_planespeed", "hc_securityspeed", "hc_ticketvalue", "hc_planeseatcap", "hc_passportspeed",
                             "hc_baggagespeed", "hc_baggagevalue", "hc_securitydiscount", "hc_ticketdiscount", "hc_planediscount",
                             "hc_passportdiscount", "hc_baggagediscount"}) {
        add(LocalisationHelper::FormatLocalisationKey("idle", item), "the gem item titles");
        add(LocalisationHelper::FormatLocalisationKey("idle", std::string("descrip_") + item), "the gem item descriptions");
    }
    return keys;
}

/// The arguments of a call whose "(" is at `open` in `line`, split at top-level commas and trimmed;
/// empty when the call does not close on the line.
Strings CallArguments(const std::string& line, std::size_t open) {
    Strings arguments;
    std::string current;
    int depth = 0;
    bool quoted = false;
    for (std::size_t at = open + 1; at < line.size(); ++at) {
        const char c = line[at];
        if (quoted) {
            current += c;
            if (c == '\\' && at + 1 < line.size()) current += line[++at];
            else if (c == '"') quoted = false;
            continue;
        }
        if (c == '"') quoted = true;
        if (c == '(') ++depth;
        if ((c == ')' || c == ',') && depth == 0) {
            const std::size_t first = current.find_first_not_of(" \t");
            const std::size_t last = current.find_last_not_of(" \t");
            arguments.push_back(first == std::string::npos ? std::string() : current.substr(first, last - first + 1));
            current.clear();
            if (c == ')') return arguments;
            continue;
        }
        if (c == ')') --depth;
        current += c;
    }
    return {};
}

/// Whether an argument is a plain string literal; `text` receives its contents.
bool Literal(const std::string& argument, std::string& text) {
    if (argument.size() < 2 || argument.front() != '"' || argument.back() != '"') return false;
    text = argument.substr(1, argument.size() - 2);
    return text.find_first_of("\"\\") == std::string::npos;
}

/// The key one call forms, when its arguments are the literals the forms below need.
bool KeyOfCall(const std::string& function, const Strings& arguments, std::string& key) {
    using Kestrune::LocalisationHelper;
    std::string first;
    std::string second;
    if (function == "ConvertLocalisationText") return arguments.size() == 1 && Literal(arguments[0], key);
    // LocaliseKey takes the converter first.
    const std::size_t skip = function == "LocaliseKey" ? 1 : 0;
    if (arguments.size() == skip + 1 && Literal(arguments[skip], first)) {
        key = LocalisationHelper::FormatLocalisationKey(first);
        return true;
    }
    if (arguments.size() == skip + 2 && Literal(arguments[skip], first) && Literal(arguments[skip + 1], second)) {
        key = LocalisationHelper::FormatLocalisationKey(first, second);
        return true;
    }
    return false;
}

/// The keys formed by string literals in the source tree (see the top of this file), by origin. A call
/// is read when it opens and closes on one line.
KeyOrigins SourceKeys(const Strings& folders) {
    KeyOrigins keys;
    for (const std::string& folder : folders)
        for (const fs::path& file : FilesUnder(SourceRoot() / folder)) {
            if (file.extension() != ".cpp" && file.extension() != ".h") continue;
            const std::string relative = fs::relative(file, SourceRoot()).generic_string();
            if (relative.starts_with("framework/services/localisation/")) continue;  // where the functions are defined
            std::ifstream in(file);
            std::string line;
            for (int number = 1; std::getline(in, line); ++number)
                for (const std::string function : {"ConvertLocalisationText", "LocaliseKey", "FormatLocalisationKey"})
                    for (std::size_t at = line.find(function + "("); at != std::string::npos; at = line.find(function + "(", at + 1)) {
                        // A longer name that ends in the function's ("MyLocaliseKey(") is another function.
                        if (at > 0 && (std::isalnum(static_cast<unsigned char>(line[at - 1])) || line[at - 1] == '_')) continue;
                        std::string key;
                        if (KeyOfCall(function, CallArguments(line, at + function.size()), key))
                            keys.emplace(key, relative + ":" + std::to_string(number));
                    }
        }
    return keys;
}

TEST(ContentCheck, SourceKeyCollectorFormsKeysAsCodeDoes) {
    const fs::path probe = SourceRoot() / "tests" / "content" / "ContentCheckTest.cpp";
    ASSERT_TRUE(fs::exists(probe));
    // This file's own examples, in the forms the collector reads.
    // ConvertLocalisationText("loc_probe_plain") LocaliseKey(*converter, "Probe_One") LocaliseKey(converter, "sheet", "Probe_Two")
    // FormatLocalisationKey("Probe_Three") FormatLocalisationKey("Sheet", "Probe_Four") ConvertLocalisationText(key)
    const KeyOrigins keys = SourceKeys({"tests/content"});
    Strings found;
    for (const auto& [key, origin] : keys)
        if (key.find("probe") != std::string::npos) found.push_back(key);
    EXPECT_EQ(found, (Strings{"loc_Sheet_probe_four", "loc_probe_one", "loc_probe_plain", "loc_probe_three", "loc_sheet_probe_two"}));
}

TEST(ContentCheck, EveryKeyThatCodeBuildsIsInATableWithAnEnglishText) {
    Engine::TestEngine engine;
    std::vector<Engine::Ref<Kestrune::LocalisationDataStorage>> tables;
    for (const std::string* name : {&Template::TemplateDataManager::GameLocalisationName, &Template::TemplateDataManager::TemplateLocalisationName}) {
        Engine::Ref<Kestrune::LocalisationDataStorage> table = Kestrune::LocalisationDataStorage::LoadFromResources(*name);
        ASSERT_TRUE(table) << "no table at resources " << *name;
        table->SetLanguage(Kestrune::LocalisationDataStorage::DefaultLanguage);
        tables.push_back(table);
    }
    KeyOrigins required = FixedKeys();
    required.merge(SourceKeys({"framework", "template", "services", "game", "ui", "app"}));
    Strings missing;
    for (const auto& [key, origin] : required) {
        const bool held = std::any_of(tables.begin(), tables.end(), [&](const auto& table) { return table->Map().contains(key); });
        if (!held) missing.push_back("no table holds the key '" + key + "' (built by " + origin + ")");
    }
    EXPECT_EQ(missing, Strings{});

    // The default language is every key's last fallback: a key without it would show the missing marker.
    Strings untranslated;
    for (std::size_t index = 0; index < tables.size(); ++index)
        for (const auto& [key, texts] : tables[index]->Map())
            if (tables[index]->Translate(key).starts_with("Missing: "))
                untranslated.push_back(tables[index]->sceneObject()->name() + ": '" + key + "' has no English text");
    std::sort(untranslated.begin(), untranslated.end());
    EXPECT_EQ(untranslated, Strings{});
}

TEST(ContentCheck, ChangelogVersionsAreVersionNumbers) {
    Engine::TestEngine engine;
    const auto changelog = Engine::Resources::Load<Template::MetaDataStorageChangelogAsset>("MetaData/ChangelogData");
    ASSERT_TRUE(changelog);
    Strings bad;
    for (const Engine::Ref<Kestrune::DataStorageNode>& node : changelog->DataStorage()) {
        const auto* entry = dynamic_cast<const Template::MetaDataStorageNodeChangelog*>(node.TryGet());
        try {
            if (entry) static_cast<void>(entry->Version());
        } catch (const std::exception& error) {
            bad.push_back(error.what());
        }
    }
    EXPECT_EQ(bad, Strings{});
}

// ---- The airport scene ----

TEST(ContentCheck, TheAirportSceneKeepsTheRulesTheSimulationReliesOn) {
    Engine::TestEngine engine;
    const auto economy = Engine::Resources::Load<Template::MetaDataStorageIdleAsset>("MetaData/EconomyData");
    ASSERT_TRUE(economy);
    ContentRules::AirportContext context;
    context.worlds = 0;
    for (const Engine::Ref<Kestrune::DataStorageNode>& node : economy->DataStorage()) {
        if (dynamic_cast<const Template::MetaDataStorageIdleWorld*>(node.TryGet())) ++context.worlds;
        if (const auto* lane = dynamic_cast<const Template::MetaDataStorageIdleOutputCapacity1*>(node.TryGet()))
            context.largestPassportCapacity = std::max(context.largestPassportCapacity, lane->amount);
    }
    const fs::path file = AssetsRoot() / "scenes" / "Airport.scene.json";
    const Engine::Scene scene = Engine::SceneRegistry::CreateScene("ContentCheck airport");
    ReadObjects(file, scene, false);
    EXPECT_EQ(ContentRules::AirportProblems(scene, Shown(file), context), Strings{});
}

// ---- Panel scenes ----

/// Every panel scene and the records it holds (see content/PanelRules.h).
const std::vector<ContentRules::PanelRow>& PanelRows() {
    static const std::vector<ContentRules::PanelRow> rows = {
        // The idle main menu
        {"uiscene_idle", "Template.UiDataPanelIdleMainMenu", {"Template.UiDataPanelIdleMainMenuExperiment"}},
        // The busy overlay and the overlay panel
        {"uiscene_busy", "Template.UiDataPanelBusy", {}},
        {"uiscene_overlay", "Template.UiDataPanelOverlay", {}},
        // The privacy consent panel
        {"uiscene_gdpr", "Template.UiDataPanelGdpr", {}},
    };
    return rows;
}

TEST(ContentCheck, EveryPanelSceneKeepsThePanelRules) {
    Engine::TestEngine engine;
    for (const ContentRules::PanelRow& row : PanelRows()) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(ContentRules::PanelProblems(AssetsRoot(), row), Strings{});
    }
}

// ---- Economy data ----

/// The last stage of every carousel in the scenes and object templates (see the top of this file).
std::vector<ContentRules::CarouselStage> CarouselStages() {
    std::vector<ContentRules::CarouselStage> stages;
    const auto endsWith = [](const std::string& text, const std::string& tail) {
        return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
    };
    for (const fs::path& file : FilesUnder(AssetsRoot())) {
        if (file.extension() != ".json") continue;
        const nlohmann::ordered_json document = nlohmann::ordered_json::parse(ReadAll(file), nullptr, false);
        if (!document.is_object() || !document.contains("objects") || !document["objects"].is_array()) continue;
        // Stage sizes by object id.
        std::map<long long, std::int32_t> stageBags;
        for (const auto& object : document["objects"])
            for (const auto& component : object.value("components", nlohmann::ordered_json::array()))
                if (endsWith(component.value("class", std::string()), "CS_CarouselUpgrade"))
                    stageBags[object.value("id", -1LL)] = component.value("fields", nlohmann::ordered_json::object()).value("iMaxBags", 0);
        for (const auto& object : document["objects"])
            for (const auto& component : object.value("components", nlohmann::ordered_json::array())) {
                if (!endsWith(component.value("class", std::string()), "CS_Carousel")) continue;
                const std::string where = Shown(file) + " object " + object.value("name", std::string("?"));
                const auto upgrades = component.value("fields", nlohmann::ordered_json::object()).value("Upgrades", nlohmann::ordered_json::array());
                const auto last = upgrades.empty() || !upgrades.back().is_object() ? stageBags.end()
                                                                                    : stageBags.find(upgrades.back().value("ref", -2LL));
                stages.push_back({where, last == stageBags.end() ? 0 : last->second});
            }
    }
    return stages;
}

/// The flag sprites' names in lower case (see the top of this file).
std::set<std::string> FlagSprites() {
    std::set<std::string> names;
    for (const fs::path& file : FilesUnder(AssetsRoot() / "resources")) {
        std::string folder = file.parent_path().filename().string();
        std::transform(folder.begin(), folder.end(), folder.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        if (folder != "flags") continue;
        std::string name = file.stem().string();
        std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        names.insert(name);
    }
    return names;
}

TEST(ContentCheck, EveryExperimentHasEconomyDataThatKeepsTheAuthoringRules) {
    Engine::TestEngine engine;
    std::vector<Engine::Ref<Kestrune::LocalisationDataStorage>> tables;
    for (const std::string* name : {&Template::TemplateDataManager::GameLocalisationName, &Template::TemplateDataManager::TemplateLocalisationName}) {
        tables.push_back(Kestrune::LocalisationDataStorage::LoadFromResources(*name));
        ASSERT_TRUE(tables.back()) << "no table at resources " << *name;
    }
    ContentRules::EconomyContext context;
    context.hasKey = [&tables](const std::string& key) {
        return std::any_of(tables.begin(), tables.end(), [&key](const auto& table) { return table->Map().contains(key); });
    };
    context.flagSprites = FlagSprites();
    context.carousels = CarouselStages();

    // Each experiment names its own data; every economy asset under resources is checked.
    const auto data = Engine::Resources::Load<Template::IdleTemplateInitialiserData>("Initialisation/IdleTemplateInitialiserData");
    ASSERT_TRUE(data);
    Strings failures;
    if (!data->defaultMetaData) failures.push_back("Initialisation/IdleTemplateInitialiserData: no defaultMetaData (the controls' economy data)");
    for (const auto& experiment : data->experimentList)
        if (experiment && !experiment->metaDataStorage)
            failures.push_back("Initialisation/IdleTemplateInitialiserData: the experiment '" + experiment->modeString + "' has no economy data");
    int checked = 0;
    for (const fs::path& file : FilesUnder(AssetsRoot() / "resources")) {
        if (file.extension() != ".json") continue;
        const nlohmann::ordered_json document = nlohmann::ordered_json::parse(ReadAll(file), nullptr, false);
        if (!document.is_object() || document.value("class", std::string()) != "Template.MetaDataStorageIdleAsset") continue;
        fs::path resourcePath = fs::relative(file, AssetsRoot() / "resources");
        resourcePath.replace_extension();
        const auto asset = Engine::Resources::Load<Template::MetaDataStorageIdleAsset>(resourcePath.generic_string());
        ASSERT_TRUE(asset) << Shown(file);
        ++checked;
        for (std::string& problem : ContentRules::EconomyProblems(*asset, Shown(file), context)) failures.push_back(std::move(problem));
        for (std::string& problem : ContentRules::EconomyPacingProblems(*asset, Shown(file))) failures.push_back(std::move(problem));
    }
    EXPECT_EQ(checked, 2) << "the controls' data and the sliders experiment's";
    EXPECT_EQ(failures, Strings{});
}

} // namespace
