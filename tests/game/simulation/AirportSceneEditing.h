#pragma once
// The airport scene's rule tests break one thing in a copy of the committed scene and read what the
// authoring rules (tests/content/AirportRules.h) answer: the scene as JSON, lookups into it, and the
// rules run over the copy built into a scene of its own, and the row type with its check that every
// rule test's table uses.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "content/AirportRules.h"
#include "engine/scene/DataFileReader.h"
#include "engine/scene/SceneRegistry.h"
#include "support/TestData.h"

namespace AirportSceneTesting {

using Json = nlohmann::ordered_json;

inline const std::string kFile = "assets/scenes/Airport.scene.json";

inline Json CommittedScene() {
    std::ifstream in(TestSupport::TestData().parent_path().parent_path() / kFile);
    return Json::parse(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
}

/// The first object of that name.
inline Json& Object(Json& scene, const std::string& name) {
    for (Json& object : scene["objects"])
        if (object.value("name", std::string()) == name) return object;
    throw std::runtime_error("no object " + name);
}

/// The object of that id.
inline Json& ById(Json& scene, int id) {
    for (Json& object : scene["objects"])
        if (object.value("id", -1) == id) return object;
    throw std::runtime_error("no object " + std::to_string(id));
}

/// The object of that name directly under the named one.
inline Json& ChildOf(Json& scene, const std::string& parent, const std::string& name) {
    const Json id = Object(scene, parent)["id"];
    for (Json& object : scene["objects"])
        if (object.value("name", std::string()) == name && object.contains("parent") && object["parent"] == id) return object;
    throw std::runtime_error("no object " + name + " under " + parent);
}

/// The fields of the object's component of that class.
inline Json& Fields(Json& object, const std::string& component) {
    for (Json& entry : object["components"])
        if (entry["class"] == component) return entry["fields"];
    throw std::runtime_error("no component " + component);
}

inline void EraseComponent(Json& object, const std::string& component) {
    Json& components = object["components"];
    for (auto it = components.begin(); it != components.end(); ++it)
        if ((*it)["class"] == component) {
            components.erase(it);
            return;
        }
    throw std::runtime_error("no component " + component);
}

/// What the rules answer for the scene (five worlds, passport lanes of up to 8 places), its root
/// objects inactive so that nothing of it starts.
inline std::vector<std::string> Problems(Json scene) {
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

/// One broken copy of the committed scene: how it is broken and the lines (without the file name)
/// the rules must answer for it.
struct Row {
    std::string name;
    std::function<void(Json&)> breakIt;
    std::vector<std::string> problems;
};

/// Breaks a copy as the row says and expects every one of its lines among the rules' answers.
inline void ExpectProblems(const Row& row) {
    Json scene = CommittedScene();
    row.breakIt(scene);
    const std::vector<std::string> problems = Problems(scene);
    for (const std::string& expected : row.problems)
        EXPECT_NE(std::find(problems.begin(), problems.end(), kFile + ": " + expected), problems.end())
            << expected << "\n"
            << testing::PrintToString(problems);
}

} // namespace AirportSceneTesting
