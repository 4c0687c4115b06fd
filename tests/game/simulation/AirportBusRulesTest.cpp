// The airport scene's rules for the bus lanes: each row breaks one thing the lanes, their buses or
// the terminal drive in a copy of the committed scene and names the line the rules must answer.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/AirportRules.h"
#include "engine/scene/DataFileReader.h"
#include "engine/scene/SceneRegistry.h"
#include "support/TestData.h"
#include "support/TestEngine.h"

namespace {

using Json = nlohmann::ordered_json;

const std::string kFile = "assets/scenes/Airport.scene.json";

Json CommittedScene() {
    std::ifstream in(TestSupport::TestData().parent_path().parent_path() / kFile);
    return Json::parse(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
}

/// The first object of that name.
Json& Object(Json& scene, const std::string& name) {
    for (Json& object : scene["objects"])
        if (object.value("name", std::string()) == name) return object;
    throw std::runtime_error("no object " + name);
}

/// The object of that name directly under the named one.
Json& ChildOf(Json& scene, const std::string& parent, const std::string& name) {
    const Json id = Object(scene, parent)["id"];
    for (Json& object : scene["objects"])
        if (object.value("name", std::string()) == name && object.contains("parent") && object["parent"] == id) return object;
    throw std::runtime_error("no object " + name + " under " + parent);
}

/// The fields of the object's component of that class.
Json& Fields(Json& object, const std::string& component) {
    for (Json& entry : object["components"])
        if (entry["class"] == component) return entry["fields"];
    throw std::runtime_error("no component " + component);
}

std::vector<std::string> Problems(Json scene) {
    for (Json& object : scene["objects"])
        if (!object.contains("parent")) object["active"] = false;
    const Engine::DataDocument document = Engine::DataFileReader::Parse(scene.dump(), kFile);
    const Engine::Scene built = Engine::SceneRegistry::CreateScene("AirportRulesTest");
    Engine::DataFileReader::PopulateScene(document, built);
    ContentRules::AirportContext context;
    context.worlds = 5;
    context.largestPassportCapacity = 8;
    return ContentRules::AirportProblems(built, kFile, context);
}

struct Row {
    const char* name;
    std::function<void(Json&)> breakIt;
    std::string problem;
};

class AirportBusRules : public ::testing::TestWithParam<Row> {
protected:
    Engine::TestEngine engine;
};

TEST_P(AirportBusRules, NameWhatIsBrokenAndWhere) {
    Json scene = CommittedScene();
    GetParam().breakIt(scene);
    const std::vector<std::string> problems = Problems(scene);
    EXPECT_NE(std::find(problems.begin(), problems.end(), kFile + ": " + GetParam().problem), problems.end())
        << testing::PrintToString(problems);
}


const Row kRows[] = {
    {"no upgrade particles", [](Json& s) { Fields(Object(s, "BusLane2"), "Game.CS_BusService").erase("UpgradeParticles"); },
     "Airport/BusTerminal/BusLane2: CS_BusService.UpgradeParticles is not set"},
    {"a bus without its stop",
     [](Json& s) { Fields(Object(s, "Bus"), "Engine.Animator")["runtimeAnimatorController"] = {{"asset", "animation/airport_bus_lane.controller.json"}}; },
     "Airport/BusTerminal/BusLane1/Bus: the bus's animator has no state \"AtPort\" on layer 0"},
    {"a bus that cannot arrive",
     [](Json& s) { Fields(Object(s, "Bus"), "Engine.Animator")["runtimeAnimatorController"] = {{"asset", "animation/airport_bus_lane.controller.json"}}; },
     "Airport/BusTerminal/BusLane1/Bus: the animator driven as CS_Bus.anim has no parameter \"arrive\""},
    {"a lane body without its level",
     [](Json& s) { Fields(ChildOf(s, "BusLane3", "Body"), "Engine.Animator")["runtimeAnimatorController"] = {{"asset", "animation/airport_attendant.controller.json"}}; },
     "Airport/BusTerminal/BusLane3/Body: the animator driven as CS_BusService.anim has no parameter \"OfficerAppear\""},
    {"a terminal that cannot dance",
     [](Json& s) { Fields(Object(s, "BusTerminal"), "Engine.Animator")["runtimeAnimatorController"] = {{"asset", "animation/airport_attendant.controller.json"}}; },
     "Airport/BusTerminal: the animator driven as CS_BusSystem.anim has no parameter \"BusRV\""},
};

INSTANTIATE_TEST_SUITE_P(Broken, AirportBusRules, ::testing::ValuesIn(kRows), [](const auto& info) {
    std::string name = info.param.name;
    std::replace_if(name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name;
});

} // namespace
