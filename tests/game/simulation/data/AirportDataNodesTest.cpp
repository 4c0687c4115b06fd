// The airport's data nodes: read from an economy asset through the data-file reader, in authored
// order (the order is their index), with the defaults of what a node leaves out and the labels the
// data editor lists them under; the run-time seat count cannot be authored.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/lang/Registry.h"
#include "engine/object/SceneObject.h"
#include "engine/resources/Resources.h"
#include "engine/scene/DataFileException.h"
#include "engine/scene/SceneObjectTemplate.h"
#include "game/simulation/data/BusZone.h"
#include "game/simulation/data/CountriesData.h"
#include "game/simulation/data/InputZone.h"
#include "game/simulation/data/OutputZones.h"
#include "game/simulation/data/PlanesData.h"
#include "support/TestData.h"
#include "support/TestEngine.h"
#include "template/idle/economy/MetaDataStorageIdle.h"
#include "template/idle/economy/MetaDataStorageIdleAsset.h"
#include "template/idle/economy/MetaDataStorageNodeIdle.h"

namespace {

using Names = std::vector<std::string>;
using Kestrune::DataStorageNode;

/// A clean engine over tests/data/game/AirportData and the storage of its asset.
class AirportDataNodes : public ::testing::Test {
protected:
    // Sets the folder that the loads in the tests read from, so it has to run before any of them.
    // The engine, being a member, already exists by then.
    void SetUp() override { Engine::Resources::Initialise(TestSupport::TestData() / "game" / "AirportData"); }

    // Each call instantiates the template again and returns the storage component of the new
    // object. The tests assert the result before using it.
    Engine::Ref<Template::MetaDataStorageIdle> LoadStorage() {
        const auto prefab = Engine::Resources::Load<Engine::SceneObjectTemplate>("AirportStorage");
        return Engine::Resources::Instantiate(prefab)->GetComponent<Template::MetaDataStorageIdle>();
    }

    Engine::TestEngine engine_;
};

/// Each node's label in the data editor, by its position in its list.
template <typename T>
Names Labels(const std::vector<Engine::Ref<T>>& nodes) {
    // GetDisplayName takes a list of base-class references, so the typed list is copied into one
    // first, in the same order.
    std::vector<Engine::Ref<DataStorageNode>> list(nodes.begin(), nodes.end());
    Names labels;
    for (std::size_t index = 0; index < nodes.size(); ++index) labels.push_back(nodes[index]->GetDisplayName(static_cast<int>(index), list));
    return labels;
}

// The total of 11 is the sum of the lists checked below: 3 countries, 3 planes, 2 security lanes,
// 2 passport lanes and 1 bus node. Asking for the base type therefore returns nodes of every
// derived kind.
TEST_F(AirportDataNodes, EachKindReadsInAuthoredOrderWithItsFields) {
    const Engine::Ref<Template::MetaDataStorageIdle> storage = LoadStorage();
    ASSERT_TRUE(storage);
    // Every kind is an idle node of the economy asset, found by the storage by type.
    EXPECT_EQ(storage->GetDataStorage<Template::MetaDataStorageNodeIdle>().size(), 11u);

    const auto countries = storage->GetDataStorage<CountriesData>();
    // The size is asserted, not just expected, because the lines below index into the list and
    // would read past the end of a shorter one.
    ASSERT_EQ(countries.size(), 3u);
    EXPECT_EQ(countries[1]->displayName, "Japan");
    // Exact comparison of doubles works here because values such as 1.5, 1.75 and 24.75 have an
    // exact binary form. A value like 0.1 would hold only if both sides were rounded alike.
    EXPECT_EQ(countries[1]->costMultiplier, 1.5);
    EXPECT_EQ(countries[1]->productValMultiplier, 1.75);
    EXPECT_EQ(countries[1]->unlockLevel, 4.0);
    EXPECT_EQ(countries[1]->initialCost, 2500.0);

    const auto planes = storage->GetDataStorage<PlanesData>();
    ASSERT_EQ(planes.size(), 3u);
    EXPECT_EQ(planes[2]->displayName, "Jumbo");
    EXPECT_EQ(planes[2]->initialCost, 40000.0);
    EXPECT_EQ(planes[2]->productCapCostMulitplier, 2.5);
    EXPECT_EQ(planes[2]->unlockLevel, 9);
    // The fraction shows that the seat count is kept as a floating-point number; an integer field
    // would give 24.
    EXPECT_EQ(planes[2]->seats, 24.75);
    EXPECT_EQ(planes[2]->iCurrentSeats, 0) << "run-time only";

    // Lane indices are positions: the second security lane is lane 1, whatever its values.
    const auto security = storage->GetDataStorage<InputZone>();
    ASSERT_EQ(security.size(), 2u);
    EXPECT_EQ(security[1]->InitialCost, 750.0);
    EXPECT_EQ(security[1]->inputRateMultiplier, 9.0);
    EXPECT_EQ(security[1]->inputCostMultiplier, 1.25);
    EXPECT_EQ(security[1]->inputCapCostMultiplier, 1.5);
    EXPECT_EQ(security[1]->unlockLevel, 3);

    const auto passport = storage->GetDataStorage<OutputZones>();
    ASSERT_EQ(passport.size(), 2u);
    EXPECT_EQ(passport[0]->outputCostMultiplier, 1.0);
    EXPECT_EQ(passport[0]->unlockLevel, 2);
    EXPECT_EQ(passport[1]->unlockLevel, 6);

    // The bus has a single node, so it is fetched directly and not through a list.
    const auto bus = storage->GetSingleDataStorage<BusZone>();
    EXPECT_EQ(bus->InitialCost, 5000.0);
    EXPECT_EQ(bus->productValueMultiplier, 1.5);
    EXPECT_EQ(bus->productCostMultiplier, 2.0);
    EXPECT_EQ(bus->deliveryRateMultiplier, 3.0);
    EXPECT_EQ(bus->deliveryRateCostMultiplier, 1.25);
    EXPECT_EQ(bus->capacityCostMultiplier, 1.75);
    EXPECT_EQ(bus->chanceModifierCostMultiplier, 4.0);
    EXPECT_EQ(bus->unlockLevel, 8);
}

// The nodes picked here are the ones that leave fields out: country 2, plane 1 and passport lane
// 1. If the asset's order changes, these indices must change with it.
TEST_F(AirportDataNodes, UnauthoredFieldsAreZeroAndEmpty) {
    const Engine::Ref<Template::MetaDataStorageIdle> storage = LoadStorage();
    ASSERT_TRUE(storage);
    const auto country = storage->GetDataStorage<CountriesData>()[2];
    EXPECT_EQ(country->displayName, "");
    // A braced list in a loop needs one type for all its elements, so only double fields can be
    // gathered like this.
    for (const double value : {country->costMultiplier, country->productValMultiplier, country->unlockLevel, country->initialCost})
        EXPECT_EQ(value, 0.0);
    // An empty plane name is an empty slot of the plane list.
    const auto plane = storage->GetDataStorage<PlanesData>()[1];
    EXPECT_EQ(plane->displayName, "");
    EXPECT_EQ(plane->unlockLevel, 0);
    for (const double value : {plane->initialCost, plane->productCapCostMulitplier, plane->seats}) EXPECT_EQ(value, 0.0);
    // This node is only partly empty: its unlockLevel is authored as 6, so the defaults apply
    // field by field and not just to a node with nothing set.
    const auto passport = storage->GetDataStorage<OutputZones>()[1];
    for (const double value : {passport->InitialCost, passport->outputRateMultiplier, passport->outputCostMultiplier, passport->outputCapCostMultiplier})
        EXPECT_EQ(value, 0.0);
}

// Security and passport nodes share the label Zone, so a label is unique only within its own list.
TEST_F(AirportDataNodes, EditorLabelsAreTheKindAndTheIndex) {
    const Engine::Ref<Template::MetaDataStorageIdle> storage = LoadStorage();
    ASSERT_TRUE(storage);
    EXPECT_EQ(Labels(storage->GetDataStorage<CountriesData>()), (Names{"Country0", "Country1", "Country2"}));
    EXPECT_EQ(Labels(storage->GetDataStorage<PlanesData>()), (Names{"Plane0", "Plane1", "Plane2"}));
    EXPECT_EQ(Labels(storage->GetDataStorage<InputZone>()), (Names{"Zone0", "Zone1"}));
    EXPECT_EQ(Labels(storage->GetDataStorage<OutputZones>()), (Names{"Zone0", "Zone1"}));
    EXPECT_EQ(Labels(storage->GetDataStorage<BusZone>()), (Names{"Bus0"}));
    // The index as given, in decimal, whatever the list holds.
    EXPECT_EQ(storage->GetSingleDataStorage<BusZone>()->GetDisplayName(12, {}), "Bus12");
}

// FullName equal to the bare name shows that no namespace is put in front. Data that names one of
// these types by that string depends on this.
TEST_F(AirportDataNodes, NodesLiveInTheGlobalNamespaceUnderTheIdleNodeBase) {
    const Engine::Registry& registry = Engine::Registry::Global();
    for (const char* name : {"CountriesData", "PlanesData", "InputZone", "OutputZones", "BusZone"}) {
        SCOPED_TRACE(name);
        const Engine::Type* type = registry.FindByName(name);
        // Asserted because the pointer is used right after. A missing type ends the whole test,
        // and the trace above tells which name it was.
        ASSERT_NE(type, nullptr);
        EXPECT_EQ(type->FullName(), name);
        EXPECT_TRUE(type->IsSubclassOf(registry.Get<Template::MetaDataStorageNodeIdle>()));
    }
}

// Caught by hand instead of with EXPECT_THROW, so that the file, the reason and the place in the
// exception can be checked. An exception of another type leaves the test body, and gtest reports
// it as a failure.
TEST_F(AirportDataNodes, TheRunTimeSeatCountCannotBeAuthored) {
    try {
        Engine::Resources::Load<Template::MetaDataStorageIdleAsset>("RunTimeSeats");
        // Reached only when the load throws nothing; without this line the test would then pass.
        ADD_FAILURE() << "the load succeeded";
    } catch (const Engine::DataFileException& error) {
        EXPECT_EQ(error.File(), "AirportData/resources/RunTimeSeats.json");
        EXPECT_EQ(error.Reason(), "not a stored member");
        // Only the member's name is searched for, so the rest of the location text may change
        // freely.
        EXPECT_NE(error.Where().find("iCurrentSeats"), std::string::npos) << error.Where();
    }
}

} // namespace
