#pragma once
// Shared by the localisation tests: two sheet classes for the fixture tables, stand-ins for the
// template's sheet classes that the game's table in assets/resources/ uses, a table asset and a
// table that open their protected members, a counting converter, and a clean engine per test.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/lang/Registry.h"
#include "engine/object/DataObject.h"
#include "engine/resources/Resources.h"
#include "support/TestEngine.h"
#include "framework/services/ServicesTestRegistry.h"
#include "framework/services/localisation/ILocalisationConverter.h"
#include "framework/services/localisation/LocalisationDataStorage.h"
#include "framework/services/localisation/LocalisationDataStorageAsset.h"
#include "framework/services/localisation/LocalisationDataStorageNode.h"
#include "support/TestData.h"

namespace LocalisationTesting {

using TestSupport::TestData;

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
/// The template table's other sheets, one stand-in each.
template <int Kind>
class OtherSheet : public Kestrune::LocalisationDataStorageNode {
    ENGINE_REFLECTED(OtherSheet, Kestrune::LocalisationDataStorageNode)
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
    static const bool ready = (TestSupport::SealServicesTestRegistry(registry, [](Engine::Registry& r) {
        r.Class<SheetA>("Test.SheetA");
        r.Class<SheetB>("Test.SheetB");
        r.Class<ChangelogSheet>("Template.LocalisationChangelog");
        r.Class<LocalNotificationsSheet>("Template.LocalisationLocalNotifications");
        r.Class<OtherSheet<0>>("Template.LocalisationGdpr");
        r.Class<OtherSheet<1>>("Template.LocalisationIdle");
        r.Class<OtherSheet<2>>("Template.LocalisationLoading");
        r.Class<OtherSheet<3>>("Template.LocalisationOrnaments");
        r.Class<OtherSheet<4>>("Template.LocalisationShared");
        r.Class<OtherSheet<5>>("Template.LocalisationTemplate");
        r.Class<OtherSheet<6>>("Template.LocalisationTitle");
        r.Class<OtherSheet<7>>("Template.LocalisationWorlds");
        r.Class<OtherSheet<8>>("Template.LocalisationZones");
        r.Class<OpenTable>("Test.OpenTable");
        r.Class<OpenStorage>("Test.OpenStorage");
        r.Class<CountingConverter>("Test.CountingConverter").Implements<Kestrune::ILocalisationConverter>();
    }), true);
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
