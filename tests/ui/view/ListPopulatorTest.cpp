// The list view over a list node: one clone of the template element per entry, each rebound to its
// entry's own component node of the same identifier and class; clones destroyed with their entries,
// kept across moves, held inactive while disabled, ordered by an order node without moving the
// container's other children, and published as scroll targets.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/object/DataObject.h"
#include "engine/object/Object.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Application.h"
#include "ui/data/UiDataStorageNodeCell.h"
#include "ui/data/UiDataStorageNodeList.h"
#include "ui/data/UiDataStorageNodeListOrder.h"
#include "ui/view/UiCellPopulator.h"
#include "ui/view/UiListOrderPopulator.h"
#include "ui/view/UiListPopulator.h"
#include "ui/view/ViewFixture.h"
#include "ui/widgets/IUiLocatorContainer.h"
#include "ui/widgets/ScrollViewSelector.h"

namespace {

using Engine::Ref;
using Kestrune::Ui::UiCellPopulator;
using Kestrune::Ui::UiDataStorageNode;
using Kestrune::Ui::UiDataStorageNodeCell;
using Kestrune::Ui::UiDataStorageNodeList;
using Kestrune::Ui::UiDataStorageNodeListOrder;
using Kestrune::Ui::UiListOrderPopulator;
using Kestrune::Ui::UiListPopulator;
using UiDataTesting::Cell;
using UiDataTesting::SharedFlag;
using Strings = std::vector<std::string>;

// One log for all labels, since the clones are made by the list and a test cannot hand each of
// them a log. It outlives a single test, so the fixture clears it before each one.
std::vector<std::string>& Log() {
    static std::vector<std::string> log;
    return log;
}

/// A row's label: logs its set-up and shutdown under its node's custom identifier.
class RowLabel : public Kestrune::Ui::UiPopulator {
    ENGINE_COMPONENT(RowLabel, Kestrune::Ui::UiPopulator)

public:
    Ref<Cell> cellData;

    Ref<UiDataStorageNode> Node() const override { return cellData; }
    // A clone gets its entry's node through here before its set-up runs, which is why the log
    // carries the entry's name and not the template's.
    void Register(const Ref<UiDataStorageNode>& node) override { cellData = node.As<Cell>(); }
    bool Setup() override {
        // Returning before the log line means a label without a node leaves no set-up entry.
        if (!cellData) return MissingReference("cellData");
        Log().push_back("setup " + cellData->customIdentifier);
        return true;
    }
    // Nothing to show: the tests follow only when a label starts and stops, and which node it
    // holds then.
    void Refresh() override {}
    // The node may be empty by the time a label shuts down, so its identifier is read only if it
    // is there.
    void Shutdown() override { Log().push_back("shutdown " + (cellData ? cellData->customIdentifier : std::string("?"))); }

    static void Reflect(Engine::TypeBuilder<RowLabel>& builder) { builder.Field("cellData", &RowLabel::cellData); }
};

// Adds the label to the types shared by the view tests. It is passed to the registry as a template
// argument, so it has to be a plain function.
void AddListTestTypes(Engine::Registry& registry) {
    ViewTesting::AddViewTestTypes(registry);
    registry.Class<RowLabel>("Test.RowLabel");
}

// Builds the same small tree twice: as objects, a container with a header and a template row that
// holds a label, and as nodes, a list whose element cell holds one flag. The views link the two
// sides, and the list clones the row for every entry a test adds. Nothing starts until the test
// activates the container, so options such as the clone order are set before that.
class UiListPopulatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log().clear();
        container = Engine::SceneObject::Create("Container");
        container->SetActive(false);
        // The header comes first and the template second, which gives the tests one child that is
        // not part of the list and must keep its place among its neighbours.
        header = Child("Header");
        row = Child("Row");
        label = Engine::SceneObject::Create("Label");
        // The label sits below the row, so cloning the row brings a label of its own along.
        label->transform()->SetParent(row->transform(), false);

        // The identifiers "flag" and "row" return in every entry and tie a clone's views to the
        // matching nodes; only the custom identifiers differ.
        templateFlag = Node<Cell>("flag", "template");
        templateCell = Node<UiDataStorageNodeCell>("row", "template");
        templateCell->components = {templateFlag};
        list = Engine::DataObject::CreateInstance<UiDataStorageNodeList>();
        list->element = templateCell;

        // The container is inactive and the label already below it, so adding the view here does
        // not start it.
        const Ref<RowLabel> labelView = label->AddComponent<RowLabel>();
        labelView->cellData = templateFlag;
        cellView = row->AddComponent<UiCellPopulator>();
        cellView->cellData = templateCell;
        // Names the label as part of the cell, so that a cell bound to an entry can pass the
        // entry's own flag node on to it.
        cellView->cellElementList = {Ref<Kestrune::Ui::UiPopulator>(labelView)};
        listView = container->AddComponent<UiListPopulator>();
        listView->listData = list;
        listView->element = cellView;
    }
    // Runs while the engine and registry members are still alive, and takes the header, the
    // template and the remaining clones along with the container.
    void TearDown() override { Engine::Object::DestroyImmediate(container); }

    Ref<Engine::SceneObject> Child(const std::string& name) {
        const Ref<Engine::SceneObject> object = Engine::SceneObject::Create(name);
        object->transform()->SetParent(container->transform(), false);
        return object;
    }
    template <typename T>
    static Ref<T> Node(const std::string& identifier, const std::string& custom) {
        Ref<T> node = Engine::DataObject::CreateInstance<T>();
        node->identifier = identifier;
        node->customIdentifier = custom;
        return node;
    }
    /// An entry as the UI manager clones it; a node of another class under the label's identifier
    /// comes first.
    Ref<UiDataStorageNodeCell> Entry(const std::string& name) {
        const Ref<UiDataStorageNodeCell> cell = Node<UiDataStorageNodeCell>("row", name);
        // The decoy shares the identifier but not the class, so a search by identifier alone would
        // stop at it. The right node is at position 1.
        cell->components = {Node<SharedFlag>("flag", name + " decoy"), Node<Cell>("flag", name)};
        return cell;
    }
    /// The names of the container's children, in sibling order.
    Strings Children() const {
        Strings names;
        const Ref<Engine::Transform> at = container->transform();
        for (std::int32_t i = 0; i < at->childCount(); ++i) {
            const Ref<Engine::Transform> child = at->GetChild(i);
            const auto cell = child->sceneObject()->GetComponent<UiCellPopulator>();
            // A clone is listed under its entry's custom identifier. The template also has a cell
            // view but still holds the template node, so it appears by object name like the
            // header.
            names.push_back(cell && cell->cellData != templateCell ? cell->cellData->customIdentifier : child->sceneObject()->name());
        }
        return names;
    }
    Ref<RowLabel> LabelOf(const Ref<UiDataStorageNode>& entry) const {
        // Gives an empty reference when the list has no clone for the entry, so callers check the
        // result before they use it.
        const Ref<Kestrune::Ui::UiPopulator> element = listView->ElementFor(entry);
        return element ? element->sceneObject()->GetComponentInChildren<RowLabel>(true) : Ref<RowLabel>();
    }
    static void Frame() { Engine::Application::Step(0.02); }

    // Set up before the engine and torn down after it, so the label type stays registered as long
    // as components exist.
    Engine::Registry::Scope scope{UiTesting::RegistryWith<&AddListTestTypes>()};
    Engine::TestEngine engine;
    Ref<Engine::SceneObject> container, header, row, label;
    Ref<Cell> templateFlag;
    Ref<UiDataStorageNodeCell> templateCell;
    Ref<UiDataStorageNodeList> list;
    Ref<UiCellPopulator> cellView;
    Ref<UiListPopulator> listView;
};

// Follows the same three entries through adding, removing, moving and the end of the list itself.
// The log shows which clones really started or stopped, the child names show their order.
TEST_F(UiListPopulatorTest, ClonesBindRemoveAndMoveWithTheEntries) {
    listView->orderAfterElement = true;
    container->SetActive(true);
    const auto a = Entry("a"), b = Entry("b"), c = Entry("c");
    // The second argument says whether the entry starts disabled.
    list->AddNode(a, false);
    list->AddNode(b, false);
    list->AddNode(c, false);
    Frame();
    Frame();
    EXPECT_FALSE(row->activeSelf()) << "the template is never shown";
    EXPECT_EQ(Children(), (Strings{"Header", "Row", "a", "b", "c"}));
    EXPECT_EQ(Log(), (Strings{"setup a", "setup b", "setup c"})) << "the clones start already bound, in list order";
    for (const auto& entry : {a, b, c}) {
        const Ref<RowLabel> shown = LabelOf(entry);
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->cellData, entry->components[1]) << "bound by identifier and class, past the decoy";
        EXPECT_EQ(listView->ElementFor(entry).As<UiCellPopulator>()->cellData, entry);
        EXPECT_TRUE(shown->sceneObject()->activeInHierarchy());
    }
    EXPECT_EQ(cellView->cellData, templateCell) << "the template keeps its own node";

    // Removing b destroys exactly its clone.
    const Ref<Kestrune::Ui::UiPopulator> aView = listView->ElementFor(a), bView = listView->ElementFor(b), cView = listView->ElementFor(c);
    Log().clear();
    list->RemoveNode(b);
    Frame();
    // A single line: neither a nor c was shut down or set up again to close the gap.
    EXPECT_EQ(Log(), Strings{"shutdown b"});
    EXPECT_FALSE(bView);
    EXPECT_TRUE(aView && cView);
    EXPECT_EQ(Children(), (Strings{"Header", "Row", "a", "c"}));

    // Moving a to the end reorders the clones without remaking any.
    Log().clear();
    // Removed and added again with no frame in between, so the list sees only the new order c, a
    // at its next refresh and has no reason to drop the clone.
    list->RemoveNode(a);
    list->AddNode(a, false);
    Frame();
    EXPECT_TRUE(Log().empty());
    EXPECT_EQ(listView->ElementFor(a), aView);
    EXPECT_EQ(Children(), (Strings{"Header", "Row", "c", "a"}));

    // Destroying the list takes its clones with it.
    Engine::Object::DestroyImmediate(listView);
    Frame();
    EXPECT_FALSE(aView);
    EXPECT_FALSE(cView);
}

// The option is left at its initial value here. The clones take positions 0 and 1 and push the
// header and the template back.
TEST_F(UiListPopulatorTest, WithoutOrderAfterElementTheClonesTakeTheFirstPlaces) {
    container->SetActive(true);
    list->AddNode(Entry("a"), false);
    list->AddNode(Entry("b"), false);
    Frame();
    EXPECT_EQ(Children(), (Strings{"a", "b", "Header", "Row"}));
}

TEST_F(UiListPopulatorTest, ADisabledEntryKeepsOneInactiveClone) {
    container->SetActive(true);
    const auto a = Entry("a"), d = Entry("d");
    list->AddNode(a, false);
    // Starts disabled: the clone is made all the same, but is held inactive.
    list->AddNode(d, true);
    Frame();
    Frame();
    const Ref<Kestrune::Ui::UiPopulator> dView = listView->ElementFor(d);
    ASSERT_TRUE(dView);
    EXPECT_FALSE(dView->sceneObject()->activeSelf());
    EXPECT_TRUE(listView->IsElementDisabled(d));
    EXPECT_EQ(Log(), Strings{"setup a"}) << "a disabled clone does not start";

    // The clone becomes active for the first time, so its set-up runs now, once, and adds its line
    // after the one for a.
    list->EnableNode(d);
    Frame();
    Frame();
    EXPECT_TRUE(dView->sceneObject()->activeSelf());
    EXPECT_EQ(Log(), (Strings{"setup a", "setup d"}));
    list->DisableNode(d);
    Frame();
    EXPECT_FALSE(dView->sceneObject()->activeSelf());
    EXPECT_EQ(listView->ElementFor(d), dView) << "disabling keeps the clone";
    // The count covers disabled entries as well: one active clone and one inactive.
    EXPECT_EQ(listView->ElementCount(), 2);

    // A node marked disabled that is no entry has no clone to hide.
    list->disabledNodeMap.insert(Entry("stray"));
    list->disabledDirty = true;
    Frame();
    EXPECT_EQ(listView->ElementCount(), 2);
}

// The order node is linked in two places, on the list node and on the order view, and the list
// view refers to that order view. Before any sort the entries stand in the order they were added.
TEST_F(UiListPopulatorTest, AnOrderNodeSortsTheClonesBehindTheOtherChildren) {
    const Ref<UiDataStorageNodeListOrder> orderNode = Engine::DataObject::CreateInstance<UiDataStorageNodeListOrder>();
    list->order = orderNode;
    const Ref<UiListOrderPopulator> orderView = container->AddComponent<UiListOrderPopulator>();
    orderView->orderData = orderNode;
    listView->order = orderView;
    listView->orderAfterElement = true;
    container->SetActive(true);
    const auto a = Entry("a"), b = Entry("b"), c = Entry("c");
    for (const auto& entry : {a, b, c}) list->AddNode(entry, false);
    Frame();
    Frame();
    EXPECT_EQ(Children(), (Strings{"Header", "Row", "a", "b", "c"}));

    // The comparison is turned round to sort downwards: for x = a and y = b it asks how b compares
    // to a, gets a positive number and puts a behind b.
    orderNode->Sort([](const Ref<UiDataStorageNode>& x, const Ref<UiDataStorageNode>& y) {
        return static_cast<std::int32_t>(y->customIdentifier.compare(x->customIdentifier));
    });
    Frame();
    EXPECT_EQ(Children(), (Strings{"Header", "Row", "c", "b", "a"})) << "sorted after the template, the header in place";
    // The refresh has used up the pending change, so the same sort is not applied again every
    // frame.
    EXPECT_FALSE(orderView->Modified());

    // The sort is not called again: the remaining clones must keep c before a, although the
    // entries were added the other way round.
    list->RemoveNode(b);
    Frame();
    Frame();
    EXPECT_EQ(Children(), (Strings{"Header", "Row", "c", "a"}));
}

TEST_F(UiListPopulatorTest, CellsWithAnIdAreScrollTargets) {
    container->SetActive(true);
    const auto a = Entry("a"), unnamed = Entry("");
    list->AddNode(a, false);
    list->AddNode(unnamed, false);
    Frame();
    Frame();
    // The list view is held by its own type, so the scroll interface is reached by a cast at run
    // time. The check after it guards the call that would otherwise go through a null pointer.
    auto* published = dynamic_cast<Kestrune::Ui::IUiLocatorContainer*>(listView.TryGet());
    ASSERT_NE(published, nullptr);
    const auto locators = published->GetLocators();
    // Two entries are in the list but only one locator is published. The test stops here if that
    // is wrong, because looking up a missing key below would throw.
    ASSERT_EQ(locators.size(), 1u);
    ASSERT_TRUE(locators.count("a"));
    EXPECT_TRUE(locators.at("a")->Active());
    EXPECT_EQ(locators.at("a")->Id(), "a");

    // The scroll view selector finds a list's cell through the list.
    const Ref<Engine::SceneObject> scroller = Engine::SceneObject::Create("Scroller");
    const Ref<Kestrune::Ui::ScrollViewSelector> selector = scroller->AddComponent<Kestrune::Ui::ScrollViewSelector>();
    // The selector is given the list as a plain component and has to find the locators behind it
    // by itself.
    selector->locatorContainerList = {Ref<Engine::Component>(listView)};
    Frame();
    EXPECT_TRUE(selector->Select("a"));
    // No cell goes by this id, so the selection must report failure instead of settling on another
    // cell.
    EXPECT_FALSE(selector->Select("b"));
    // The scroller is not below the container, so the fixture's clean-up would not reach it.
    Engine::Object::DestroyImmediate(scroller);
}

} // namespace
