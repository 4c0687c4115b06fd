#pragma once
// Shared by the localisation tests: two sheet classes for the fixture tables, stand-ins for the
// template's sheet classes that the game's table in assets/resources/ uses, a table asset and a
// table that open their protected members, a counting converter, and a clean engine per test.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/EngineTypes.h"
#include "engine/lang/Registry.h"
#include "engine/object/DataObject.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/TestEngine.h"
#include "framework/core/FrameworkCoreTypes.h"
#include "framework/services/FrameworkServicesTypes.h"
#include "framework/services/localisation/ILocalisationConverter.h"
#include "framework/services/localisation/LocalisationDataStorage.h"
#include "framework/services/localisation/LocalisationDataStorageAsset.h"
#include "framework/services/localisation/LocalisationDataStorageNode.h"

namespace LocalisationTesting {

/// The folder of the test data: $AIRPORT_SOURCE_DIR/tests/data, else the one beside these tests.
inline std::filesystem::path TestData() {
    if (const char* source = std::getenv("AIRPORT_SOURCE_DIR")) return std::filesystem::path(source) / "tests" / "data";
    return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path().parent_path() / "data";
}

class SheetA : public Kestrune::LocalisationDataStorageNode {
    ENGINE_REFLECTED(SheetA, Kestrune::LocalisationDataStorageNode)
};
class SheetB : public Kestrune::LocalisationDataStorageNode {
    ENGINE_REFLECTED(SheetB, Kestrune::LocalisationDataStorageNode)
};
/// Stand-ins for the template's sheet classes of the same names.
class ChangelogSheet : public Kestrune::LocalisationDataStorageNode {
    ENGINE_REFLECTED(ChangelogSheet, Kestrune::LocalisationDataStorageNode)
};
class LocalNotificationsSheet : public Kestrune::LocalisationDataStorageNode {
    ENGINE_REFLECTED(LocalNotificationsSheet, Kestrune::LocalisationDataStorageNode)
};

/// A table asset whose node map tests may fill directly, bypassing the load-time checks.
class OpenTable : public Kestrune::LocalisationDataStorageAsset {
    ENGINE_REFLECTED(OpenTable, Kestrune::LocalisationDataStorageAsset)

public:
    using DataStorageAsset::nodeMap;
};

/// A table whose asset tests may set.
class OpenStorage : public Kestrune::LocalisationDataStorage {
    ENGINE_COMPONENT(OpenStorage, Kestrune::LocalisationDataStorage)

public:
    using DataStorage::asset;
};

/// A converter that answers "<language>:<key>" and counts its calls.
class CountingConverter : public Engine::DataObject, public Kestrune::ILocalisationConverter {
    ENGINE_REFLECTED(CountingConverter, Engine::DataObject)

public:
    std::string language = "fr";
    int calls = 0;

    std::string Language() const override { return language; }
    std::string LanguageCode() const override { return language + "-FR"; }
    std::string ConvertLocalisationText(const std::string& key) override {
        ++calls;
        return language + ":" + key;
    }
};

/// The engine's and framework's types plus the fixtures, sealed once for the whole run.
inline Engine::Registry& TestRegistry() {
    static Engine::Registry registry;
    static const bool ready = [] {
        const Engine::Registry::Scope scope(registry);
        Engine::RegisterEngineTypes(registry);
        Kestrune::RegisterFrameworkCoreTypes(registry);
        Kestrune::RegisterFrameworkServicesTypes(registry);
        registry.Class<SheetA>("Test.SheetA");
        registry.Class<SheetB>("Test.SheetB");
        registry.Class<ChangelogSheet>("Template.LocalisationChangelog");
        registry.Class<LocalNotificationsSheet>("Template.LocalisationLocalNotifications");
        registry.Class<OpenTable>("Test.OpenTable");
        registry.Class<OpenStorage>("Test.OpenStorage");
        registry.Class<CountingConverter>("Test.CountingConverter").Implements<Kestrune::ILocalisationConverter>();
        registry.Seal();
        return true;
    }();
    static_cast<void>(ready);
    return registry;
}

/// A clean engine and the test registry; resources come from the game's assets/ unless a test
/// points them at tests/data/framework/ with UseFixtureResources().
class LocalisationTest : public ::testing::Test {
protected:
    static void UseFixtureResources() { Engine::Resources::Initialise(TestData() / "framework"); }

    Engine::Registry::Scope scope_{TestRegistry()};
    // After the scope: destroyed first, while the registry is still current.
    Engine::TestEngine engine_;
};

} // namespace LocalisationTesting
