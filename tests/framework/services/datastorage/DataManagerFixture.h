#pragma once
// Shared by the storage-kind and data-manager tests: node classes of each kind (two of them with
// one short name in different namespaces), a data manager that opens its protected members, a
// scene initialiser that acquires the asset manager, the debug manager and that data manager, and
// a clean engine per test whose resources come from tests/data/framework/ (folder DataManager).

#include <gtest/gtest.h>

#include <exception>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/lang/Exception.h"
#include "engine/lang/Registry.h"
#include "engine/object/SceneObject.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/Application.h"
#include "support/TestEngine.h"
#include "framework/core/initialisation/Initialiser.h"
#include "framework/services/ServicesTestRegistry.h"
#include "framework/services/assetmanagement/AssetManager.h"
#include "framework/services/datastorage/ApplicationDataStorageNode.h"
#include "framework/services/datastorage/BaseDataManager.h"
#include "framework/services/datastorage/ConfigurationDataStorageNode.h"
#include "framework/services/datastorage/MetaDataStorageNode.h"
#include "framework/services/debug/DebugManager.h"
#include "framework/services/localisation/LocalisationDataStorageNode.h"
#include "support/TestData.h"

namespace DataManagerTesting {

using TestSupport::TestData;

/// A node with a label, of any storage kind; its display name is the label.
template <typename TKindNode>
class Labelled : public TKindNode {
public:
    std::string label;

    std::string GetDisplayName(int, const std::vector<Engine::Ref<Kestrune::DataStorageNode>>&) const override { return label; }
};

class Route : public Labelled<Kestrune::ApplicationDataStorageNode> {
    ENGINE_REFLECTED(Route, Kestrune::ApplicationDataStorageNode)
    static void Reflect(Engine::TypeBuilder<Route>& builder) { builder.Field("label", &Route::label); }
};
class Tuning : public Labelled<Kestrune::ApplicationDataStorageNode> {
    ENGINE_REFLECTED(Tuning, Kestrune::ApplicationDataStorageNode)
    static void Reflect(Engine::TypeBuilder<Tuning>& builder) { builder.Field("label", &Tuning::label); }
};
/// An application node no fixture file holds.
class Unused : public Labelled<Kestrune::ApplicationDataStorageNode> {
    ENGINE_REFLECTED(Unused, Kestrune::ApplicationDataStorageNode)
};
class Season : public Labelled<Kestrune::MetaDataStorageNode> {
    ENGINE_REFLECTED(Season, Kestrune::MetaDataStorageNode)
    static void Reflect(Engine::TypeBuilder<Season>& builder) { builder.Field("label", &Season::label); }
};
class Limit : public Labelled<Kestrune::ConfigurationDataStorageNode> {
    ENGINE_REFLECTED(Limit, Kestrune::ConfigurationDataStorageNode)
    static void Reflect(Engine::TypeBuilder<Limit>& builder) { builder.Field("label", &Limit::label); }
};
namespace Other {
/// Shares its short class name with DataManagerTesting::Limit.
class Limit : public Labelled<Kestrune::ConfigurationDataStorageNode> {
    ENGINE_REFLECTED(Limit, Kestrune::ConfigurationDataStorageNode)
};
} // namespace Other
class DataSheet : public Kestrune::LocalisationDataStorageNode {
    ENGINE_REFLECTED(DataSheet, Kestrune::LocalisationDataStorageNode)
};

/// A data manager whose protected members tests may reach.
class TestDataManager : public Kestrune::BaseDataManager {
    ENGINE_COMPONENT(TestDataManager, Kestrune::BaseDataManager)

public:
    void LoadRemoteData(Engine::Action<>) override { throw Engine::NotImplementedException(); }

    using BaseDataManager::applicationDataByFileName;
    using BaseDataManager::AssetManager;
    using BaseDataManager::GetApplicationDataStorage;
    using BaseDataManager::GetMetaDataStorage;
    using BaseDataManager::LoadApplicationDataStorage;
    using BaseDataManager::LoadLocalisationStorage;
    using BaseDataManager::LoadLocalLocalisationStorage;
    using BaseDataManager::LoadMetaDataStorage;
    using BaseDataManager::localisationDataStorage;
    using BaseDataManager::localLocalisationDataStorage;
    using BaseDataManager::metaDataByFileName;
};

/// The test scene's initialiser: the framework's managers, the asset and debug managers, then the data manager.
class DataTestInitialiser : public Kestrune::Initialiser {
    ENGINE_COMPONENT(DataTestInitialiser, Kestrune::Initialiser)

public:
    Engine::Ref<TestDataManager> dataManager;
    /// The messages of the failures reported to the initialiser (load callbacks that threw, among them).
    std::vector<std::string> reported;

protected:
    void OnInitialisationException(const std::exception_ptr& exception, const std::string& marker) override {
        Initialiser::OnInitialisationException(exception, marker);
        try {
            std::rethrow_exception(exception);
        } catch (const std::exception& error) {
            reported.emplace_back(error.what());
        }
    }
    void OnInitialise() override {
        Initialiser::OnInitialise();
        AcquireManager<Kestrune::AssetManagement::AssetManager>();
        AcquireManager<Kestrune::DebugManager>();
        dataManager = AcquireManager<TestDataManager>();
    }
};

/// The engine's and framework's types plus the fixtures, sealed once for the whole run.
inline Engine::Registry& TestRegistry() {
    static Engine::Registry registry;
    static const bool ready = (TestSupport::SealServicesTestRegistry(registry, [](Engine::Registry& r) {
        r.Class<Route>("Test.Route");
        r.Class<Tuning>("Test.Tuning");
        r.Class<Unused>("Test.Unused");
        r.Class<Season>("Test.Season");
        r.Class<Limit>("Test.Limit");
        r.Class<Other::Limit>("Test.Other.Limit");
        r.Class<DataSheet>("Test.DataSheet");
        r.Class<TestDataManager>("Test.TestDataManager");
        r.Class<DataTestInitialiser>("Test.DataTestInitialiser");
    }), true);
    static_cast<void>(ready);
    return registry;
}

/// The message of the exception `call` throws as an E; fails the test when it throws nothing.
template <typename E, typename F>
std::string MessageOf(F&& call) {
    try {
        call();
    } catch (const E& error) {
        return error.what();
    }
    ADD_FAILURE() << "nothing was thrown";
    return {};
}

/// The labels of nodes, in order.
template <typename T>
std::vector<std::string> Labels(const std::vector<Engine::Ref<T>>& nodes) {
    std::vector<std::string> labels;
    for (const Engine::Ref<T>& node : nodes) labels.push_back(node->label);
    return labels;
}

/// A clean engine, the test registry and the resources of tests/data/framework/ for one test.
class DataTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::Resources::Initialise(TestData() / "framework"); }

    static void Frame() { Engine::Application::Step(0.02); }

    Engine::Registry::Scope scope_{TestRegistry()};
    // After the scope: destroyed first, while the registry is still current.
    Engine::TestEngine engine_;
};

} // namespace DataManagerTesting
