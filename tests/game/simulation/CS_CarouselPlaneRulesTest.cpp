// The airport scene rules for the carousel stages and the plane display: each row breaks one thing
// in a copy of the committed scene and names the line the rules must answer.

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

class CarouselPlaneAirportRules : public ::testing::TestWithParam<Row> {
protected:
    Engine::TestEngine engine;
};
TEST_P(CarouselPlaneAirportRules, NameWhatIsBrokenAndWhere) {
    Json scene = CommittedScene();
    GetParam().breakIt(scene);
    const std::vector<std::string> problems = Problems(scene);
    EXPECT_NE(std::find(problems.begin(), problems.end(), kFile + ": " + GetParam().problem), problems.end())
        << testing::PrintToString(problems);
}

const Row kRows[] = {
    {"a stage without its tap glow", [](Json& s) { Fields(Object(s, "Stage1"), "Game.CS_CarouselUpgrade").erase("TapVFX"); },
     "Airport/Carousel/Stage1: the stage has no tap glow (CS_CarouselUpgrade.TapVFX)"},
    {"a stage no larger than the one before", [](Json& s) { Fields(Object(s, "Stage2"), "Game.CS_CarouselUpgrade")["iMaxBags"] = 7; },
     "Airport/Carousel/Stage2: the stage takes 7 bags, not more than the stage before (7)"},
    {"a plane without its seat filler", [](Json& s) { Fields(Object(s, "Plane"), "Game.CS_Plane").erase("SeatFiller"); },
     "Airport/Plane: the plane has no seat filler (CS_Plane.SeatFiller)"},
};

INSTANTIATE_TEST_SUITE_P(Broken, CarouselPlaneAirportRules, ::testing::ValuesIn(kRows), [](const auto& info) {
    std::string name = info.param.name;
    std::replace_if(name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name;
});

} // namespace
