// The data manager base: loads of sheets and localisation tables through the asset manager, the
// queries across sheets, translation and shutdown. The sheets are object templates under
// tests/data/framework/resources/DataManager/; clones arrive in a later frame.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/lang/Exception.h"
#include "engine/object/Object.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Application.h"
#include "framework/core/assetmanagement/IAssetManagerHandle.h"
#include "framework/core/managers/BaseManager.h"
#include "framework/services/localisation/LocalisationDataStorageAsset.h"
#include "tests/framework/services/datastorage/DataManagerFixture.h"

namespace {

using namespace DataManagerTesting;
using Handle = std::shared_ptr<Kestrune::AssetManagement::IAssetManagerHandle>;
using Strings = std::vector<std::string>;

class BaseDataManagerTest : public DataTest {
protected:
    void SetUp() override {
        DataTest::SetUp();
        initialiser = Engine::SceneObject::Create("Initialiser")->AddComponent<DataTestInitialiser>();
        Frame();
        manager = initialiser->dataManager;
        ASSERT_TRUE(manager);
    }

    /// Steps frames until every handle has finalised (bounded).
    static void FinishLoads(const std::vector<Handle>& handles) {
        for (int frame = 0; frame < 20; ++frame) {
            bool all = true;
            for (const Handle& handle : handles) all = all && handle->Finalised();
            if (all) return;
            Frame();
        }
        ADD_FAILURE() << "the loads did not finalise";
    }
    /// Loads application sheets one after another, each once the one before has arrived.
    void LoadSheetsInTurn(const Strings& fileNames) {
        for (const std::string& fileName : fileNames) FinishLoads({manager->LoadApplicationDataStorage(nullptr, fileName)});
    }
    /// The names of the scene objects under the manager's.
    Strings ChildNames() const {
        Strings names;
        const Engine::Ref<Engine::Transform> parent = manager->transform();
        for (int index = 0; index < parent->childCount(); ++index) names.push_back(parent->GetChild(index)->name());
        return names;
    }
    /// Drives the manager through deactivation and shutdown, as a scene change that drops it does.
    void ShutDown() const {
        Kestrune::BaseManager::Activation activation(*manager);
        activation.DeactivateInitialiser();
        activation.ShutdownInitialiser();
        activation.Complete();
    }

    Engine::Ref<DataTestInitialiser> initialiser;
    Engine::Ref<TestDataManager> manager;
};

TEST_F(BaseDataManagerTest, RegistrationTakesTheAssetAndDebugManagers) {
    EXPECT_EQ(manager->AssetManager(), initialiser->GetManager<Kestrune::AssetManagement::AssetManager>());
    EXPECT_EQ(manager->DebugManager(), initialiser->GetManager<Kestrune::DebugManager>());
    EXPECT_TRUE(manager->AssetManager());
    EXPECT_TRUE(manager->DebugManager());
}

TEST_F(BaseDataManagerTest, LoadedSheetsAreEnteredInCompletionOrderUnderTheManager) {
    const Handle a = manager->LoadApplicationDataStorage(nullptr, "DataManager/SheetAStorage");
    const Handle meta = manager->LoadMetaDataStorage(nullptr, "DataManager/MetaStorage");
    // Nothing arrives inside the call that starts the load.
    EXPECT_EQ(manager->applicationDataByFileName.Count(), 0u);
    FinishLoads({a, meta});
    ASSERT_TRUE(manager->applicationDataByFileName.ContainsKey("DataManager/SheetAStorage"));
    ASSERT_TRUE(manager->metaDataByFileName.ContainsKey("DataManager/MetaStorage"));
    EXPECT_EQ(manager->metaDataByFileName["DataManager/MetaStorage"]->Hash(), "9f86d081");
    EXPECT_EQ(ChildNames(), (Strings{"Sheet A", "Meta"}));
    EXPECT_EQ(Labels(manager->GetMetaDataStorage<Season>()), (Strings{"spring"}));
}

TEST_F(BaseDataManagerTest, QueryTakesOnlyTheFirstCompletedSheetThatHasTheType) {
    LoadSheetsInTurn({"DataManager/SheetAStorage", "DataManager/SheetBStorage", "DataManager/SheetCStorage"});
    // A and B both hold routes: only A's, which completed first, answer.
    EXPECT_EQ(Labels(manager->GetApplicationDataStorage<Route>()), (Strings{"a route one", "a route two"}));
    // A holds no tuning and is passed over; C's tuning is not merged in.
    EXPECT_EQ(Labels(manager->GetApplicationDataStorage<Tuning>()), (Strings{"b tuning"}));
    EXPECT_EQ(manager->GetSingleApplicationDataStorage<Tuning>()->label, "b tuning");
}

TEST_F(BaseDataManagerTest, QueryOrderFollowsCompletionNotFileName) {
    LoadSheetsInTurn({"DataManager/SheetCStorage", "DataManager/SheetBStorage"});
    EXPECT_EQ(Labels(manager->GetApplicationDataStorage<Tuning>()), (Strings{"c tuning"}));
    EXPECT_EQ(Labels(manager->GetApplicationDataStorage<Route>()), (Strings{"b route"}));
}

TEST_F(BaseDataManagerTest, NotFoundAndExactlyOneErrors) {
    LoadSheetsInTurn({"DataManager/SheetAStorage"});
    FinishLoads({manager->LoadMetaDataStorage(nullptr, "DataManager/MetaStorage")});
    EXPECT_EQ(MessageOf<Engine::ArgumentException>([&] { manager->GetApplicationDataStorage<Unused>(); }),
              "The data type you are looking for was not found in any of the application data sheets: Unused");
    EXPECT_EQ(MessageOf<Engine::ArgumentException>([&] { manager->GetMetaDataStorage<Route>(); }),
              "The data type you are looking for was not found in any of the meta data sheets: Route");
    // Two routes in the answering sheet.
    EXPECT_EQ(MessageOf<Engine::InvalidOperationException>([&] { manager->GetSingleApplicationDataStorage<Route>(); }),
              "There must be exactly 1: Route data entry (currently 2)");
    // None anywhere is the not-found error, never the exactly-one error with a count of 0.
    EXPECT_EQ(MessageOf<Engine::ArgumentException>([&] { manager->GetSingleApplicationDataStorage<Tuning>(); }),
              "The data type you are looking for was not found in any of the application data sheets: Tuning");
}

TEST_F(BaseDataManagerTest, NoSheetsLoadedIsTheNotFoundError) {
    EXPECT_EQ(MessageOf<Engine::ArgumentException>([&] { manager->GetSingleApplicationDataStorage<Route>(); }),
              "The data type you are looking for was not found in any of the application data sheets: Route");
    EXPECT_EQ(MessageOf<Engine::ArgumentException>([&] { manager->GetMetaDataStorage<Season>(); }),
              "The data type you are looking for was not found in any of the meta data sheets: Season");
}

TEST_F(BaseDataManagerTest, TranslatePrefersTheMainTableOnceLoaded) {
    EXPECT_EQ(MessageOf<Engine::InvalidOperationException>([&] { manager->Translate("loc_greeting"); }),
              "Cannot translate 'loc_greeting': neither localisationDataStorage nor localLocalisationDataStorage is loaded");

    FinishLoads({manager->LoadLocalLocalisationStorage(nullptr, "DataManager/LocalTableStorage")});
    ASSERT_TRUE(manager->localLocalisationDataStorage);
    manager->localLocalisationDataStorage->SetLanguage("en");
    EXPECT_EQ(manager->Translate("loc_greeting"), "Hello from the local table");

    FinishLoads({manager->LoadLocalisationStorage(nullptr, "DataManager/MainTableStorage")});
    ASSERT_TRUE(manager->localisationDataStorage);
    manager->localisationDataStorage->SetLanguage("en");
    EXPECT_EQ(manager->Translate("loc_greeting"), "Hello from the main table");
    // A key the main table lacks is its own answer; the local table is not asked.
    EXPECT_EQ(manager->Translate("loc_absent"), "loc_absent");
    EXPECT_EQ(ChildNames(), (Strings{"Local Table", "Main Table"}));
}

TEST_F(BaseDataManagerTest, FileNameLoadedTwiceFailsWhenTheSecondArrivesAndLeavesNoCopy) {
    LoadSheetsInTurn({"DataManager/SheetAStorage"});
    const Engine::Ref<Kestrune::ApplicationDataStorage> first = manager->applicationDataByFileName["DataManager/SheetAStorage"];
    // The duplicate's completion fails, which reaches the initialiser.
    const Handle second = manager->LoadApplicationDataStorage(nullptr, "DataManager/SheetAStorage");
    for (int frame = 0; frame < 5 && initialiser->reported.empty(); ++frame) Frame();
    EXPECT_EQ(initialiser->reported, (Strings{"An item with the same key has already been added. Key: DataManager/SheetAStorage"}));
    // A load whose completion threw never finalises (the asset manager's rule for throwing callbacks).
    EXPECT_FALSE(second->Finalised());
    Frame();
    EXPECT_EQ(manager->applicationDataByFileName.Count(), 1u);
    EXPECT_EQ(manager->applicationDataByFileName["DataManager/SheetAStorage"], first);
    EXPECT_EQ(ChildNames(), (Strings{"Sheet A"}));
    // The refused copy was destroyed, not left at the scene's root.
    const auto live = Engine::Object::FindObjectsOfType<Kestrune::ApplicationDataStorage>(true);
    ASSERT_EQ(live.size(), 1u);
    EXPECT_EQ(live.front(), first);
}

TEST_F(BaseDataManagerTest, MissingTemplateEntersNothingAndStillFinalises) {
    const Handle missing = manager->LoadApplicationDataStorage(nullptr, "DataManager/NoSuchSheet");
    // A template without the storage the load asks for enters nothing either; its copy goes.
    const Handle wrongKind = manager->LoadMetaDataStorage(nullptr, "DataManager/SheetAStorage");
    FinishLoads({missing, wrongKind});
    Frame();
    EXPECT_EQ(manager->applicationDataByFileName.Count(), 0u);
    EXPECT_EQ(manager->metaDataByFileName.Count(), 0u);
    EXPECT_TRUE(Engine::Object::FindObjectsOfType<Kestrune::ApplicationDataStorage>(true).empty());
}

TEST_F(BaseDataManagerTest, ShutdownUnloadsSheetsAndDestroysEveryStorageObject) {
    LoadSheetsInTurn({"DataManager/SheetAStorage", "DataManager/SheetBStorage"});
    FinishLoads({manager->LoadMetaDataStorage(nullptr, "DataManager/MetaStorage"),
                 manager->LoadLocalisationStorage(nullptr, "DataManager/MainTableStorage")});
    const Engine::Ref<Kestrune::ApplicationDataStorage> sheetA = manager->applicationDataByFileName["DataManager/SheetAStorage"];
    const Engine::Ref<Kestrune::ApplicationDataStorageAsset> sheetAAsset = sheetA->ApplicationAsset();
    const Engine::Ref<Kestrune::MetaDataStorage> meta = manager->metaDataByFileName["DataManager/MetaStorage"];
    const Engine::Ref<Season> spring = meta->GetDataStorage<Season>().front();
    const Engine::Ref<Kestrune::LocalisationDataStorage> table = manager->localisationDataStorage;
    ASSERT_TRUE(sheetAAsset);
    ASSERT_TRUE(spring);

    ShutDown();
    Frame();
    // Application and meta sheets: assets and nodes unloaded, objects destroyed.
    EXPECT_FALSE(sheetAAsset);
    EXPECT_FALSE(spring);
    EXPECT_FALSE(sheetA);
    EXPECT_FALSE(meta);
    EXPECT_FALSE(table);
    // The localisation table's asset is left loaded.
    EXPECT_TRUE(Engine::Resources::Load<Kestrune::LocalisationDataStorageAsset>("DataManager/MainTable"));
    EXPECT_EQ(ChildNames(), Strings{});
    // The maps keep their (now dead) entries.
    EXPECT_EQ(manager->applicationDataByFileName.Count(), 2u);
    EXPECT_EQ(manager->metaDataByFileName.Count(), 1u);
}

} // namespace
