#pragma once
// Fixture types of the save-game tests, registered in a registry of their own next to the engine's
// and the framework's types, and a fixture that points the preference store at a fresh folder.

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>

#include "engine/lang/Registry.h"
#include "engine/prefs/PreferenceStore.h"
#include "framework/core/CoreTestRegistry.h"
#include "framework/core/savegame/SaveGameManager.h"
#include "support/RecordingLogHandler.h"
#include "support/TemporaryFolder.h"

namespace SaveGameTest {

enum class Fruit { Apple = 1, Banana = 2, Cherry = 3 };

// A reference type kept in saved dictionaries and sets.
class Passenger : public Engine::Reflected {
    ENGINE_REFLECTED(Passenger, Engine::Reflected)
public:
    Passenger() = default;
    Passenger(std::string passengerName, int passengerSeat) : name(std::move(passengerName)), seat(passengerSeat) {}

    std::string name;
    int seat = 0;

private:
    static void Reflect(Engine::TypeBuilder<Passenger>& b) {
        b.Field("name", &Passenger::name);
        b.Field("seat", &Passenger::seat);
    }
};

// The framework's save manager as it stands: every operation on the preference store.
class PlainSaveGameManager : public Kestrune::SaveGameManager {
    ENGINE_COMPONENT(PlainSaveGameManager, Kestrune::SaveGameManager)
public:
    bool SavingEnabled() const { return savingEnabled; }
};

// A save manager that keeps integers, strings and dictionaries in memory, as a derived save game
// that stores its values elsewhere does.
class MemorySaveGameManager : public Kestrune::SaveGameManager {
    ENGINE_COMPONENT(MemorySaveGameManager, Kestrune::SaveGameManager)
public:
    using Kestrune::SaveGameManager::GetDictionary;
    using Kestrune::SaveGameManager::SetDictionary;

    std::map<std::string, Engine::Value> values;

    bool HasKey(const std::string& key) override { return values.contains(key); }
    void DeleteAll() override { values.clear(); }
    void DeleteKey(const std::string& key) override { values.erase(key); }
    void SetInt(const std::string& key, std::int32_t value) override {
        if (savingEnabled) values[key] = Engine::Value(value);
    }
    std::int32_t GetInt(const std::string& key, std::int32_t defaultValue = 0) override {
        const auto found = values.find(key);
        return found != values.end() && found->second.Is<std::int32_t>() ? found->second.As<std::int32_t>() : defaultValue;
    }
    void SetString(const std::string& key, const std::string& value) override {
        if (savingEnabled) values[key] = Engine::Value(value);
    }
    std::string GetString(const std::string& key, const std::string& defaultValue = {}) override {
        const auto found = values.find(key);
        return found != values.end() && found->second.Is<std::string>() ? found->second.AsString() : defaultValue;
    }
    void SetDictionary(const std::string& key, const Engine::Value& value) override {
        if (savingEnabled) values[key] = value;
    }
    Engine::Value GetDictionary(const std::string& key, const Engine::Type& dictionaryType, const Engine::Value& defaultValue) override {
        const auto found = values.find(key);
        return found != values.end() && found->second.GetType() == &dictionaryType ? found->second : defaultValue;
    }
};

inline Engine::Registry& TestRegistry() {
    static Engine::Registry registry;
    static const bool ready = (TestSupport::SealCoreTestRegistry(registry, [](Engine::Registry& r) {
        r.Enum<Fruit>("Test.Fruit", {{"Apple", Fruit::Apple}, {"Banana", Fruit::Banana}, {"Cherry", Fruit::Cherry}});
        r.Class<Passenger>("Test.Passenger");
        r.Class<PlainSaveGameManager>("Test.PlainSaveGameManager");
        r.Class<MemorySaveGameManager>("Test.MemorySaveGameManager");
    }), true);
    (void)ready;
    return registry;
}

// The application's preference store, opened empty in a folder of the test's own.
class StoreFixture : public ::testing::Test {
protected:
    Engine::Registry::Scope scope{TestRegistry()};
    TestSupport::TemporaryFolder folder;
    Engine::PreferenceStore& store = Engine::PreferenceStore::Instance();
    TestSupport::RecordingLogHandler log;

    void SetUp() override {
        store.Open(folder.Path());
        ASSERT_TRUE(store.IsOpen());
    }
    void TearDown() override { store.DeleteAll(); }
};

} // namespace SaveGameTest
