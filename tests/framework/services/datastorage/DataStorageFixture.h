#pragma once
// Shared by the data storage tests: fruit nodes of three classes (two under one base) and a stone
// that is no fruit, an asset class that opens its protected members, and a clean engine per test
// whose resources come from tests/data/framework/ (fixture files, not the game's assets).

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/lang/Registry.h"
#include "engine/resources/Resources.h"
#include "support/TestEngine.h"
#include "framework/services/ServicesTestRegistry.h"
#include "framework/services/datastorage/DataStorageAsset.h"
#include "framework/services/datastorage/DataStorageNode.h"
#include "support/TestData.h"

namespace DataStorageTesting {

using TestSupport::TestData;

/// A node with a label; its display name is the label.
class LabelledNode : public Kestrune::DataStorageNode {
    ENGINE_REFLECTED(LabelledNode, Kestrune::DataStorageNode)

public:
    std::string label;

    std::string GetDisplayName(int, const std::vector<Engine::Ref<Kestrune::DataStorageNode>>&) const override { return label; }
    std::string StorageIdentifier() const override { return GetType().Name(); }

    static void Reflect(Engine::TypeBuilder<LabelledNode>& builder) { builder.Field("label", &LabelledNode::label); }
};

class Fruit : public LabelledNode {
    ENGINE_REFLECTED(Fruit, LabelledNode)
};
class Apple : public Fruit {
    ENGINE_REFLECTED(Apple, Fruit)
};
class Pear : public Fruit {
    ENGINE_REFLECTED(Pear, Fruit)
};
/// A fruit kind no fixture file holds.
class Plum : public Fruit {
    ENGINE_REFLECTED(Plum, Fruit)
};
class Stone : public LabelledNode {
    ENGINE_REFLECTED(Stone, LabelledNode)
};

/// A data storage asset whose protected members tests may reach.
class FruitAsset : public Kestrune::DataStorageAsset {
    ENGINE_REFLECTED(FruitAsset, Kestrune::DataStorageAsset)

public:
    using DataStorageAsset::GetDataStorageList;
    using DataStorageAsset::nodeMap;
    using DataStorageAsset::originalNodeAssetList;
};

/// The engine's and framework's types plus the fixtures, sealed once for the whole run.
inline Engine::Registry& TestRegistry() {
    static Engine::Registry registry;
    static const bool ready = (TestSupport::SealServicesTestRegistry(registry, [](Engine::Registry& r) {
        r.Class<LabelledNode>("Test.LabelledNode");
        r.Class<Fruit>("Test.Fruit");
        r.Class<Apple>("Test.Apple");
        r.Class<Pear>("Test.Pear");
        r.Class<Plum>("Test.Plum");
        r.Class<Stone>("Test.Stone");
        r.Class<FruitAsset>("Test.FruitAsset");
    }), true);
    static_cast<void>(ready);
    return registry;
}

/// A clean engine, the test registry and the resources of tests/data/framework/ for one test.
class DataStorageTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::Resources::Initialise(TestData() / "framework"); }

    /// The fixture asset at a resource path (fails the test when it is missing).
    static Engine::Ref<FruitAsset> LoadAsset(const std::string& path) {
        Engine::Ref<FruitAsset> asset = Engine::Resources::Load<FruitAsset>(path);
        EXPECT_TRUE(asset) << path;
        return asset;
    }

    /// The labels of nodes, in order.
    template <typename T>
    static std::vector<std::string> Labels(const std::vector<Engine::Ref<T>>& nodes) {
        std::vector<std::string> labels;
        for (const Engine::Ref<T>& node : nodes) labels.push_back(dynamic_cast<const LabelledNode&>(*node).label);
        return labels;
    }

    Engine::Registry::Scope scope_{TestRegistry()};
    // After the scope: destroyed first, while the registry is still current.
    Engine::TestEngine engine_;
};

} // namespace DataStorageTesting
