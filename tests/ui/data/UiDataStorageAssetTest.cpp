// The UI data storage asset and node base: initialise and shut down, cloning a group of nodes with
// their references remapped and none of the run-time state, retiring only the node asked for, and
// finding nodes by kind, identifier and custom identifier.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/lang/Exception.h"
#include "engine/runtime/Application.h"
#include "support/ExpectThrow.h"
#include "ui/data/UiDataFixture.h"
#include "ui/data/UiDataStorageNodeBooleanValue.h"
#include "ui/data/UiDataStorageNodeCount.h"
#include "ui/data/UiDataStorageNodeDateTime.h"
#include "ui/data/UiDataStorageNodeFloatValue.h"
#include "ui/data/UiDataStorageNodeIntegerValue.h"
#include "ui/data/UiDataStorageNodeProgress.h"

namespace {

using namespace UiDataTesting;
using Ref = Engine::Ref<UiDataStorageNode>;
using namespace Kestrune::Ui;

// The manager sits on a plain scene object and the asset starts uninitialised. Each test therefore
// authors and links its nodes first and calls Initialise itself where it needs a manager.
class UiDataStorageAssetTest : public UiDataTest {
protected:
    Engine::Ref<TestAsset> asset = Engine::DataObject::CreateInstance<TestAsset>();
    Engine::Ref<TestUiManager> manager = Engine::SceneObject::Create("Ui")->AddComponent<TestUiManager>();

    // Lists display names in storage order, so a comparison also checks where a clone is filed:
    // "part[row1]" comes before "cell" although it was added later, because it joins the list of
    // its kind.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const Ref& node : asset->UiDataStorage()) names.push_back(node->GetDisplayName(0, {}));
        return names;
    }
};

TEST_F(UiDataStorageAssetTest, InitialiseGivesTheNodesTheirManagerUntilShutdown) {
    const Engine::Ref<Cell> cell = asset->Author<Cell>("cell");
    // Asking for the converter needs the manager that Initialise hands out; before that the node
    // throws and names itself instead of returning null.
    TestSupport::ExpectThrows<Engine::InvalidOperationException>([&] { static_cast<void>(cell->LocalisationConverter()); },
                                                                 "The node 'cell' has no UI manager: its asset is not initialised");
    asset->Initialise(manager);
    EXPECT_EQ(cell->initialised, 1);
    EXPECT_EQ(cell->Manager(), Engine::Ref<Kestrune::Ui::UiManager>(manager));
    int shutdowns = 0;
    cell->shutdownEvent += [&shutdowns] { ++shutdowns; };
    asset->Shutdown();
    // Shutdown of the asset has already shut this node down. The second, direct call finds the
    // event cleared, so the count stays at 1.
    cell->OnShutdown();
    EXPECT_EQ(shutdowns, 1) << "raised once, then cleared";
    EXPECT_FALSE(cell->Manager());

    // An asset without nodes must still take and drop its manager, so neither may depend on the
    // loop over nodes.
    const Engine::Ref<TestAsset> empty = Engine::DataObject::CreateInstance<TestAsset>();
    empty->Initialise(manager);
    EXPECT_EQ(empty->Manager(), Engine::Ref<Kestrune::Ui::UiManager>(manager));
    empty->Shutdown();
    EXPECT_FALSE(empty->Manager());
}

TEST_F(UiDataStorageAssetTest, ACloneCopiesStoredFieldsRemapsItsGroupAndStartsFresh) {
    // This node lives in another asset and never enters the map, so it stands for a reference that
    // cloning must leave alone.
    const Engine::Ref<TestAsset> sharedAsset = Engine::DataObject::CreateInstance<TestAsset>();
    const Engine::Ref<SharedFlag> shared = sharedAsset->Author<SharedFlag>("shared");
    shared->value = true;
    const Engine::Ref<Label> part = asset->Author<Label>("part");
    const Engine::Ref<Cell> cell = asset->Author<Cell>("cell");
    cell->sibling = part;
    cell->flag.referenceValue = shared;
    cell->text.constantValue->SetKey("loc_title");
    cell->text.constantValueSet = true;
    asset->Initialise(manager);
    int originalChanges = 0;
    cell->flag.onChanged += [&originalChanges](const bool&, const bool&) { ++originalChanges; };
    // Gives the original a run-time value that hides the shared true. The clone must not inherit
    // it and so reads true through the reference.
    cell->flag.SetValue(false);
    // Raises the original's animator count, another piece of run-time state; the clone must start
    // at 0.
    cell->StartAnimator();

    // Maps each original to its clone. AddNode does not enter the pair itself, so each call is
    // followed by AddMapping.
    UiDataStorageNode::ReferenceMap map;
    const Engine::Ref<Label> partClone = asset->AddNode<Label>(map, part, "row1");
    map.AddMapping(part, partClone);
    const Engine::Ref<Cell> clone = asset->AddNode<Cell>(map, cell, "row1");
    map.AddMapping(cell, clone);
    // Runs after the whole group is mapped, because a reference to a node not yet in the map keeps
    // pointing at the original.
    clone->RemapReferences(map);

    // The identifier is copied unchanged; "row1" becomes the custom identifier, seen in the
    // display name "cell[row1]".
    EXPECT_EQ(clone->identifier, "cell");
    EXPECT_EQ(clone->sibling, Ref(partClone)) << "a node cloned with it";
    EXPECT_EQ(clone->flag.referenceValue, Ref(shared)) << "a node outside the group";
    EXPECT_EQ(clone->DataStorageAsset(), Engine::Ref<UiDataStorageAsset>(asset));
    // AddNode initialises the clone, since the asset already is. The counter is not a reflected
    // field, so it is not copied; a copied 1 would make this 2.
    EXPECT_EQ(clone->initialised, 1);
    EXPECT_EQ(clone->AnimatorReferenceCount(), 0);
    EXPECT_TRUE(clone->flag.Value()) << "the original's current false stays with the original";
    EXPECT_EQ(clone->text.Value()->Key(), "loc_title");
    // Comparing the references shows that the text object was copied too. If it were shared,
    // SetKey on one node would change the other.
    EXPECT_NE(clone->text.constantValue, cell->text.constantValue) << "a string object of its own";
    clone->flag.SetValue(false);
    // The handler was added to the original's flag, so the clone's SetValue must not reach it.
    EXPECT_EQ(originalChanges, 0);
    EXPECT_EQ(map.RemappedNodes(), (std::vector<Ref>{partClone, clone}));
    EXPECT_EQ(Names(), (std::vector<std::string>{"part", "part[row1]", "cell", "cell[row1]"}));

    // A second mapping for the same original is refused, not overwritten, so a node cannot
    // silently get two clones.
    TestSupport::ExpectThrows<Engine::ArgumentException>([&] { map.AddMapping(cell, clone); },
                                                         "An item with the same key has already been added. Key: cell");
    UiDataStorageNode::ReferenceMap wrongKind;
    // AddMapping accepts a pair of different kinds. The mismatch shows only when the map is
    // applied to a typed reference, where both Remap and TryRemap throw, and TryRemap leaves the
    // reference unchanged.
    wrongKind.AddMapping(cell, partClone);
    Engine::Ref<Cell> held = cell;
    TestSupport::ExpectThrows<Engine::InvalidCastException>([&] { static_cast<void>(wrongKind.Remap(held)); },
                                                            "Unable to cast object of type 'Test.Label' to type 'Test.Cell'.");
    TestSupport::ExpectThrows<Engine::InvalidCastException>([&] { wrongKind.TryRemap(held); },
                                                            "Unable to cast object of type 'Test.Label' to type 'Test.Cell'.");
    EXPECT_EQ(held, cell) << "left as it was";
    Engine::Ref<Label> unmapped;
    // An empty reference is no error: TryRemap reports that nothing was replaced.
    EXPECT_FALSE(wrongKind.TryRemap(unmapped));
}

TEST_F(UiDataStorageAssetTest, CloningACountProgressOrDateNodeRemapsItsSharedValues) {
    const Engine::Ref<UiDataStorageNodeIntegerValue> number = asset->Author<UiDataStorageNodeIntegerValue>("number");
    const Engine::Ref<UiDataStorageNodeFloatValue> fraction = asset->Author<UiDataStorageNodeFloatValue>("fraction");
    const Engine::Ref<UiDataStorageNodeBooleanValue> local = asset->Author<UiDataStorageNodeBooleanValue>("local");
    const Engine::Ref<UiDataStorageNodeCount> count = asset->Author<UiDataStorageNodeCount>("count");
    const Engine::Ref<UiDataStorageNodeProgress> progress = asset->Author<UiDataStorageNodeProgress>("progress");
    const Engine::Ref<UiDataStorageNodeDateTime> date = asset->Author<UiDataStorageNodeDateTime>("date");
    count->countValue.referenceValue = number;
    progress->progressValue.referenceValue = fraction;
    // The count and the date share one number node, so both clones must end up at the same number
    // clone.
    date->time.referenceValue = number;
    date->relativeLocalTime.referenceValue = local;

    // The asset is never initialised in this test, so cloning and remapping must also work without
    // a manager.
    UiDataStorageNode::ReferenceMap map;
    const auto numberClone = asset->AddNode<UiDataStorageNodeIntegerValue>(map, number, "row");
    map.AddMapping(number, numberClone);
    const auto fractionClone = asset->AddNode<UiDataStorageNodeFloatValue>(map, fraction, "row");
    map.AddMapping(fraction, fractionClone);
    const auto localClone = asset->AddNode<UiDataStorageNodeBooleanValue>(map, local, "row");
    map.AddMapping(local, localClone);
    // These three clones are not mapped, because no node in the group refers to them.
    const auto countClone = asset->AddNode<UiDataStorageNodeCount>(map, count, "row");
    const auto progressClone = asset->AddNode<UiDataStorageNodeProgress>(map, progress, "row");
    const auto dateClone = asset->AddNode<UiDataStorageNodeDateTime>(map, date, "row");
    countClone->RemapReferences(map);
    progressClone->RemapReferences(map);
    dateClone->RemapReferences(map);

    EXPECT_EQ(countClone->countValue.referenceValue, Ref(numberClone));
    EXPECT_EQ(progressClone->progressValue.referenceValue, Ref(fractionClone));
    EXPECT_EQ(dateClone->time.referenceValue, Ref(numberClone));
    EXPECT_EQ(dateClone->relativeLocalTime.referenceValue, Ref(localClone));
    EXPECT_EQ(count->countValue.referenceValue, Ref(number)) << "the template keeps its own";
}

TEST_F(UiDataStorageAssetTest, RemapMovesAnInitialisedCloneToTheAnimateNodeClonedWithIt) {
    const Engine::Ref<UiDataStorageNodeAnimate> animate = asset->Author<UiDataStorageNodeAnimate>("open");
    const Engine::Ref<UiDataStorageNodeAnimate> other = asset->Author<UiDataStorageNodeAnimate>("other");
    const Engine::Ref<Cell> cell = asset->Author<Cell>("cell");
    // Set before Initialise, which enters the cell in the affected nodes of each animate node in
    // this list.
    cell->animatorList = {animate, other};
    asset->Initialise(manager);
    ASSERT_EQ(animate->AffectedNodes(), (std::vector<Ref>{cell}));

    UiDataStorageNode::ReferenceMap map;
    const Engine::Ref<UiDataStorageNodeAnimate> animateClone = asset->AddNode<UiDataStorageNodeAnimate>(map, animate, "row1");
    map.AddMapping(animate, animateClone);
    // AddNode initialises the clone while its list still names the template's animate nodes.
    // RemapReferences must therefore also move the registration, not just replace the reference.
    const Engine::Ref<Cell> clone = asset->AddNode<Cell>(map, cell, "row1");
    map.AddMapping(cell, clone);
    clone->RemapReferences(map);

    // Only the mapped entry is replaced; the other one has no clone and stays, with the order of
    // the list kept.
    EXPECT_EQ(clone->animatorList, (std::vector<Engine::Ref<UiDataStorageNodeAnimate>>{animateClone, other}));
    EXPECT_EQ(animate->AffectedNodes(), (std::vector<Ref>{cell})) << "the template's clock does not drive the clone";
    EXPECT_EQ(animateClone->AffectedNodes(), (std::vector<Ref>{clone}));
    // The clone appears exactly once here, so remapping must not register it again with an animate
    // node that it keeps.
    EXPECT_EQ(other->AffectedNodes(), (std::vector<Ref>{cell, clone}));

    // Removal must take the clone out of both animate nodes, the cloned one and the shared one, or
    // they would go on holding a retired node.
    asset->RemoveNode(Engine::TypeOf<Cell>(), clone);
    EXPECT_TRUE(animateClone->AffectedNodes().empty());
    EXPECT_EQ(other->AffectedNodes(), (std::vector<Ref>{cell}));
}

TEST_F(UiDataStorageAssetTest, RemoveNodeRetiresOnlyTheNodeAskedFor) {
    const Engine::Ref<Label> label = asset->Author<Label>("label");
    const Engine::Ref<Cell> cell = asset->Author<Cell>("cell");
    asset->Initialise(manager);
    UiDataStorageNode::ReferenceMap map;
    const Engine::Ref<Cell> first = asset->AddNode<Cell>(map, cell, "a");
    // Assigning to a temporary gives an lvalue, so this call works on a copy of the map and leaves
    // the named one as it was.
    const Engine::Ref<Cell> second = asset->AddNode<Cell>(UiDataStorageNode::ReferenceMap() = map, cell, "b");
    int shutdowns = 0;
    second->shutdownEvent += [&shutdowns] { ++shutdowns; };

    // Both clones come from the same cell and share its identifier, so the node to remove must be
    // found by identity.
    asset->RemoveNode(Engine::TypeOf<Cell>(), second);
    EXPECT_EQ(shutdowns, 1);
    EXPECT_EQ(Names(), (std::vector<std::string>{"label", "cell", "cell[a]"}));

    // A kind whose list holds one other node keeps it.
    const Engine::Ref<Label> stray = Engine::DataObject::CreateInstance<Label>();
    // The stray node was never filed. Dropping the key just because the list holds a single node
    // would lose the label.
    asset->RemoveNode(Engine::TypeOf<Label>(), stray);
    EXPECT_EQ(Names(), (std::vector<std::string>{"label", "cell", "cell[a]"}));

    asset->RemoveNode(Engine::TypeOf<Label>(), label);
    EXPECT_EQ(Names(), (std::vector<std::string>{"cell", "cell[a]"})) << "the kind's last node takes its key";
    // With the key gone, a repeated removal throws instead of passing quietly. The key is the
    // type's short name, without the registered "Test." prefix.
    TestSupport::ExpectThrows<Engine::KeyNotFoundException>([&] { asset->RemoveNode(Engine::TypeOf<Label>(), label); },
                                                            "The given key 'Label' was not present in the dictionary.");
    Engine::Application::Step(0.02);
    // The variable still holds its reference, but a Ref to a destroyed object tests as false. The
    // first clone shows that its sibling's removal did not touch it.
    EXPECT_FALSE(second) << "destroyed";
    EXPECT_TRUE(first);
}

TEST_F(UiDataStorageAssetTest, NodesAreFoundByKindIdentifierAndCustomIdentifier) {
    const Engine::Ref<Cell> cell = asset->Author<Cell>("cell");
    const Engine::Ref<Label> title = asset->Author<Label>("title");
    const Engine::Ref<Label> footer = asset->Author<Label>("footer");
    asset->Initialise(manager);
    UiDataStorageNode::ReferenceMap map;
    const Engine::Ref<Cell> clone = asset->AddNode<Cell>(map, cell, "entry7");

    const auto cells = asset->GetSpecificDataStorage<Cell>();
    ASSERT_EQ(cells->size(), 2u);
    // The lists hold references to the base node type, hence the conversion. The authored node
    // comes first and its clone after it.
    EXPECT_EQ((*cells)[1], Engine::Ref<Kestrune::DataStorageNode>(clone));
    EXPECT_EQ(asset->GetSpecificDataStorage<Label>()->size(), 2u);
    // Matching goes by identifier and ignores the custom one, so a clone matches its source, while
    // two labels with different identifiers do not match.
    EXPECT_TRUE(clone->Matches(*cell));
    EXPECT_FALSE(title->Matches(*footer));
    EXPECT_EQ(clone->customIdentifier, "entry7");
    EXPECT_TRUE(cell->customIdentifier.empty());
    // The index 3 does not show up in either name; only a custom identifier adds the brackets.
    EXPECT_EQ(clone->GetDisplayName(3, {}), "cell[entry7]");
    EXPECT_EQ(cell->GetDisplayName(3, {}), "cell");
    // A null source is rejected with an exception, so no empty entry gets into the lists.
    TestSupport::ExpectThrows<Engine::ArgumentNullException>([&] { static_cast<void>(asset->AddNode<Label>(map, Engine::Ref<Label>(), "x")); },
                                                            "Value cannot be null.");
}

} // namespace
