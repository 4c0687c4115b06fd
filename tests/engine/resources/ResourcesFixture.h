#pragma once
// Shared by the data-file, resources and engine-message tests: fixture classes of every member kind
// the data files write, and a fixture whose resources service reads tests/data/engine/ (scenes and
// resources written for these tests, not the game's assets).

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/object/DataObject.h"
#include "engine/object/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/EngineFixture.h"
#include "support/TestData.h"

namespace ResourcesTesting {

using TestSupport::TestData;

enum class Mood { Calm = 0, Angry = 1 };
enum class Access { None = 0, Read = 1, Write = 2 };

struct Stats {
    int strength = 1;
    float speed = 2.0f;
    static void Reflect(Engine::TypeBuilder<Stats>& b) {
        b.Field("strength", &Stats::strength);
        b.Field("speed", &Stats::speed);
    }
};

class Shape : public Engine::Reflected {
    ENGINE_REFLECTED(Shape, Engine::Reflected)
public:
    float size = 1.0f;
    static void Reflect(Engine::TypeBuilder<Shape>& b) { b.Field("size", &Shape::size); }
};

class Circle : public Shape {
    ENGINE_REFLECTED(Circle, Shape)
public:
    float radius = 0.0f;
    static void Reflect(Engine::TypeBuilder<Circle>& b) { b.Field("radius", &Circle::radius); }
};

/// A sub-object of a data asset; its enable step is logged as "Node:Enable <key>".
class Node : public Engine::DataObject {
    ENGINE_REFLECTED(Node, Engine::DataObject)
public:
    std::string key;
    static void Reflect(Engine::TypeBuilder<Node>& b) { b.Field("key", &Node::key); }

protected:
    void EnableStep() override { EngineTesting::Record("Node", "Enable " + key); }
};

/// A data asset of every member kind; "cache" is a run-time field (registered, not stored).
class Settings : public Engine::DataObject {
    ENGINE_REFLECTED(Settings, Engine::DataObject)
public:
    int volume = 3;
    std::string title = "untitled";
    std::vector<int> levels;
    std::map<std::string, int> limits;
    Mood mood = Mood::Calm;
    Access access = Access::None;
    Stats stats;
    std::optional<int> lucky = 9;
    std::shared_ptr<Shape> shape;
    Engine::Ref<Settings> next;
    std::vector<Engine::Ref<Node>> nodes;
    int cache = 0;
    /// Whether the nodes were enabled when this asset's enable step ran.
    bool nodesEnabledFirst = false;

    static void Reflect(Engine::TypeBuilder<Settings>& b) {
        b.Field("volume", &Settings::volume);
        b.Field("title", &Settings::title);
        b.Field("levels", &Settings::levels);
        b.Field("limits", &Settings::limits);
        b.Field("mood", &Settings::mood);
        b.Field("access", &Settings::access);
        b.Field("stats", &Settings::stats);
        b.Field("lucky", &Settings::lucky);
        b.Field("shape", &Settings::shape);
        b.Field("next", &Settings::next);
        b.Field("nodes", &Settings::nodes);
        b.Field("cache", &Settings::cache).Private();
    }

protected:
    void EnableStep() override {
        nodesEnabledFirst = !nodes.empty();
        for (const auto& node : nodes) nodesEnabledFirst = nodesEnabledFirst && node && node->IsEnabled();
        EngineTesting::Record("Settings", "Enable " + title);
    }
};

/// A behaviour with references of every kind; records what its creation step saw.
class Door : public Engine::Behaviour {
    ENGINE_COMPONENT(Door, Engine::Behaviour)
public:
    float speed = 1.0f;
    Engine::Ref<Engine::Transform> hinge;
    Engine::Ref<Engine::SceneObject> handle;
    Engine::Ref<Door> partner;
    Engine::Ref<Settings> settings;
    std::vector<std::string> notes;
    /// Run-time state: registered but not stored, so copies start at 0.
    int openCount = 0;

    bool created = false;
    float speedAtCreation = -1.0f;
    bool hingeAtCreation = false;
    bool settingsEnabledAtCreation = false;

    static void Reflect(Engine::TypeBuilder<Door>& b) {
        b.Field("speed", &Door::speed);
        b.Field("hinge", &Door::hinge);
        b.Field("handle", &Door::handle);
        b.Field("partner", &Door::partner);
        b.Field("settings", &Door::settings);
        b.Field("notes", &Door::notes);
        b.Field("openCount", &Door::openCount).Private();
    }

protected:
    void CreationStep() override {
        created = true;
        speedAtCreation = speed;
        hingeAtCreation = static_cast<bool>(hinge);
        settingsEnabledAtCreation = settings && settings->IsEnabled();
    }
};

/// A behaviour with a member of every value kind, for copies of live objects.
class Inventory : public Engine::Behaviour {
    ENGINE_COMPONENT(Inventory, Engine::Behaviour)
public:
    std::map<std::string, int> limits;
    std::map<int, std::string> byNumber;
    std::map<Mood, float> byMood;
    Mood mood = Mood::Calm;
    Access access = Access::None;
    Stats stats;
    std::optional<int> lucky;
    std::shared_ptr<Shape> shape;
    std::vector<Stats> history;
    Engine::Value anything;
    Engine::Ref<Settings> settings;

    static void Reflect(Engine::TypeBuilder<Inventory>& b) {
        b.Field("limits", &Inventory::limits);
        b.Field("byNumber", &Inventory::byNumber);
        b.Field("byMood", &Inventory::byMood);
        b.Field("mood", &Inventory::mood);
        b.Field("access", &Inventory::access);
        b.Field("stats", &Inventory::stats);
        b.Field("lucky", &Inventory::lucky);
        b.Field("shape", &Inventory::shape);
        b.Field("history", &Inventory::history);
        b.Field("anything", &Inventory::anything);
        b.Field("settings", &Inventory::settings);
    }
};

class Manager : public Engine::Behaviour {
    ENGINE_COMPONENT(Manager, Engine::Behaviour)
};
class AudioManager : public Manager {
    ENGINE_COMPONENT(AudioManager, Manager)
};
class SpecialAudioManager : public AudioManager {
    ENGINE_COMPONENT(SpecialAudioManager, AudioManager)
};

inline void RegisterFixtureTypes(Engine::Registry& registry) {
    registry.Enum<Mood>("Test.Mood", {{"Calm", Mood::Calm}, {"Angry", Mood::Angry}});
    registry.Enum<Access>("Test.Access", {{"None", Access::None}, {"Read", Access::Read}, {"Write", Access::Write}}).FlagsEnum();
    registry.Struct<Stats>("Test.Stats");
    registry.Class<Shape>("Test.Shape");
    registry.Class<Circle>("Test.Circle");
    registry.Class<Node>("Test.Node");
    registry.Class<Settings>("Test.Settings");
    registry.Class<Door>("Test.Door");
    registry.Class<Inventory>("Test.Inventory");
    registry.Class<Manager>("Test.Manager");
    registry.Class<AudioManager>("Test.AudioManager");
    registry.Class<SpecialAudioManager>("Test.SpecialAudioManager");
}

/// A clean engine whose resources and scenes come from tests/data/engine/.
class ResourcesTest : public EngineTesting::EngineTest {
protected:
    void RegisterTypes(Engine::Registry& registry) override { RegisterFixtureTypes(registry); }
    void SetUp() override {
        EngineTest::SetUp();
        Engine::Resources::Initialise(TestData() / "engine");
    }
};

} // namespace ResourcesTesting
