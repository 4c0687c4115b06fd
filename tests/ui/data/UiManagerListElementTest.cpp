// List entries on a fixture panel loaded through the UI manager (tests/data/ui/lists): a cell element
// cloned into the panel's data with its components, references among them pointed at the entry's
// own clones, cells inside cells cloned depth first, entries retired one by one or all at once, and
// the refusals that leave the panel's data as it was.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/lang/Exception.h"
#include "engine/resources/Resources.h"
#include "support/ExpectThrow.h"
#include "support/TestData.h"
#include "ui/data/UiDataStorageNodeAnimate.h"
#include "ui/data/UiDataStorageNodeButton.h"
#include "ui/data/UiDataStorageNodeCell.h"
#include "ui/data/UiDataStorageNodeList.h"
#include "ui/data/UiDataStorageNodeListOrder.h"
#include "ui/data/UiDataStorageNodeRawText.h"
#include "ui/data/UiDataStorageNodeText.h"
#include "ui/data/UiManagerFixture.h"

namespace {

using namespace UiManagerTesting;
using Kestrune::Ui::UiDataStorageNode;
using Kestrune::Ui::UiDataStorageNodeButton;
using Kestrune::Ui::UiDataStorageNodeCell;
using Kestrune::Ui::UiDataStorageNodeList;
using Kestrune::Ui::UiDataStorageNodeRawText;
using Kestrune::Ui::UiDataStorageNodeText;
using NodeRef = Engine::Ref<UiDataStorageNode>;
using Nodes = std::vector<NodeRef>;

// Clones list entries into a loaded panel and checks what the clones refer to, where lookups find
// them and how they are retired. Set-up opens the panel and keeps its two lists: rows, whose
// element is a cell, and lines, whose element is a raw text. UiManager::CloneListElement copies
// the element under an entry name, points references among the copies at each other and adds the
// result to the list; RemoveListElement or the list's RemoveAll takes it out of both list and
// panel. Lookups tell the entries apart by that name.
class UiManagerListElementTest : public UiManagerTest {
protected:
    void SetUp() override {
        UiManagerTest::SetUp();
        // The base set-up points the resources at its own folder, so this must come after it and
        // before the panel is opened.
        Engine::Resources::Initialise(TestSupport::TestData() / "ui" / "lists");
        panel = Open("ListPanel");
        // On failure prints the last line of the recorder's log, such as the exception the load
        // reported, because Open itself returns just null.
        ASSERT_TRUE(panel) << (log.empty() ? std::string() : log.back());
        rows = panel->GetPanelData<UiDataStorageNodeList>("rows");
        lines = panel->GetPanelData<UiDataStorageNodeList>("lines");
        ASSERT_TRUE(rows && lines);
        row = rows->element.As<UiDataStorageNodeCell>();
        ASSERT_TRUE(row);
    }

    /// The template cell's component of that identifier.
    template <typename T>
    Engine::Ref<T> ComponentOf(const Engine::Ref<UiDataStorageNodeCell>& cell, const std::string& identifier) const {
        for (const NodeRef& component : cell->components)
            if (component && component->identifier == identifier) return component.As<T>();
        return {};
    }
    /// A node made in code that no asset files: a template element as a data file writes it.
    template <typename T>
    static Engine::Ref<T> Unfiled(const std::string& identifier) {
        Engine::Ref<T> node = Engine::DataObject::CreateInstance<T>();
        node->identifier = identifier;
        return node;
    }
    template <typename T>
    Engine::Ref<T> Find(const std::string& identifier, const std::string& entry) const {
        // A clone keeps its template's identifier and is told apart by the entry name, so "amount"
        // with "first" finds the copy in the first entry.
        return panel->FindDataStorageNode<T>(identifier, entry);
    }

    PanelPtr panel;
    Engine::Ref<UiDataStorageNodeList> rows;
    Engine::Ref<UiDataStorageNodeList> lines;
    Engine::Ref<UiDataStorageNodeCell> row;
};

TEST_F(UiManagerListElementTest, ACellEntryIsASelfContainedGroupOfClones) {
    const auto amount = ComponentOf<UiDataStorageNodeRawText>(row, "amount");
    const auto price = ComponentOf<UiDataStorageNodeRawText>(row, "price");
    const auto currency = panel->GetPanelData<UiDataStorageNodeRawText>();
    ASSERT_TRUE(amount && price && currency);
    EXPECT_EQ(currency->identifier, "currency") << "the template's components are not filed in the panel";
    // One reference of each kind: amount lies in the cell, currency in the panel. They must be set
    // before cloning, because the clones take their references from the template.
    price->substitutionList = {NodeRef(amount.TryGet()), NodeRef(currency.TryGet())};

    const auto first = UiManager::CloneListElement<UiDataStorageNodeCell>(panel, rows, "first", false);
    const auto second = UiManager::CloneListElement<UiDataStorageNodeCell>(panel, rows, "second", true);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(Find<UiDataStorageNodeCell>("row", "first"), first);
    EXPECT_EQ(first->GetDisplayName(0, {}), "row[first]");

    const auto firstAmount = first->FindNode<UiDataStorageNodeRawText>(NodeRef(amount.TryGet()));
    const auto firstPrice = first->FindNode<UiDataStorageNodeRawText>(NodeRef(price.TryGet()));
    const auto secondPrice = second->FindNode<UiDataStorageNodeRawText>(NodeRef(price.TryGet()));
    ASSERT_TRUE(firstAmount && firstPrice && secondPrice);
    EXPECT_NE(firstAmount, amount);
    EXPECT_EQ(firstAmount, Find<UiDataStorageNodeRawText>("amount", "first")) << "each component is filed under the entry's identifier";
    EXPECT_EQ(firstPrice->substitutionList, (Nodes{NodeRef(firstAmount.TryGet()), NodeRef(currency.TryGet())}))
        << "a reference within the cell follows the clone; one outside it stays";

    // The change goes into the first entry's amount alone. If a clone still pointed at the
    // template or at the other entry, one of the three results below would be wrong.
    firstAmount->text.SetValue("5");
    EXPECT_EQ(firstPrice->Format("{amount} {currency}"), "$5 EUR");
    EXPECT_EQ(secondPrice->Format("{amount} {currency}"), "$0 EUR");
    EXPECT_EQ(price->Format("{amount} {currency}"), "$0 EUR") << "the template keeps its authored data";

    EXPECT_EQ(first->FirstButton()->identifier, "buy");
    EXPECT_EQ(first->FirstText()->identifier, "title");
    EXPECT_TRUE(first->FirstText()->Manager()) << "the clones are initialised with the panel's manager";
    EXPECT_EQ(first->FindNodes<UiDataStorageNodeRawText>().size(), 2u);
    EXPECT_EQ(first->FindNodes<UiDataStorageNodeRawText>(NodeRef(price.TryGet())), (std::vector<Engine::Ref<UiDataStorageNodeRawText>>{firstPrice}));
    EXPECT_EQ(first->FindNodes<UiDataStorageNodeRawText>(NodeRef()).size(), 2u) << "no node to match: every one of the kind";
    EXPECT_FALSE(first->FindNode<UiDataStorageNodeButton>(NodeRef(amount.TryGet()))) << "the identifier alone is not enough";
    // An empty reference matches nothing here, whereas FindNodes above takes it as no filter.
    EXPECT_FALSE(first->FindNode<UiDataStorageNodeRawText>(NodeRef()));

    EXPECT_EQ(rows->Count(), 2);
    // second was cloned with true as the last argument, which puts it in the disabled set at once;
    // it still takes its place in the order.
    EXPECT_EQ(rows->disabledNodeMap, UiDataStorageNodeList::NodeSet{NodeRef(second.TryGet())});
    EXPECT_EQ(rows->order->nodeList, (Nodes{NodeRef(first.TryGet()), NodeRef(second.TryGet())}));
}

TEST_F(UiManagerListElementTest, RemovingAnEntryRetiresItAndItsComponentsFromThePanel) {
    const auto first = UiManager::CloneListElement<UiDataStorageNodeCell>(panel, rows, "first", false);
    const auto second = UiManager::CloneListElement<UiDataStorageNodeCell>(panel, rows, "second", true);
    std::vector<std::string> shutDown;
    for (const auto& entry : {first, second})
        for (const NodeRef& component : entry->components) {
            // Built now and captured by value, so the handler needs nothing from the clone at the
            // time it is shut down.
            const std::string name = component->identifier + "[" + component->customIdentifier + "]";
            component->shutdownEvent += [&shutDown, name] { shutDown.push_back(name); };
        }

    UiManager::RemoveListElement(panel, rows, first);
    // The handlers run in component order, and the second entry's stay silent, so one entry is
    // retired without touching the other.
    EXPECT_EQ(shutDown, (std::vector<std::string>{"amount[first]", "price[first]", "title[first]", "buy[first]"}));
    EXPECT_FALSE(Find<UiDataStorageNodeCell>("row", "first"));
    EXPECT_FALSE(Find<UiDataStorageNodeRawText>("amount", "first"));
    EXPECT_TRUE(Find<UiDataStorageNodeRawText>("amount", "second"));
    EXPECT_EQ(rows->order->nodeList, Nodes{NodeRef(second.TryGet())});

    // Emptying the list leaves no clone behind in the panel, initialised and found by lookups.
    shutDown.clear();
    // Called on the list and not through UiManager, yet the copies must leave the panel as well.
    // The remaining entry is disabled, which must not keep it from being retired.
    rows->RemoveAll();
    EXPECT_EQ(shutDown, (std::vector<std::string>{"amount[second]", "price[second]", "title[second]", "buy[second]"}));
    EXPECT_TRUE(panel->FindDataStorageNodeList<UiDataStorageNodeCell>("row").empty());
    EXPECT_TRUE(panel->FindDataStorageNodeList<UiDataStorageNodeRawText>("amount").empty());
    EXPECT_TRUE(panel->FindDataStorageNode<UiDataStorageNodeRawText>("currency")) << "the authored nodes stay";
    EXPECT_EQ(rows->Count(), 0);

    // An entry filed under another class's name is retired under that name.
    UiManager::CloneListElement(Engine::TypeOf<Kestrune::Ui::UiDataStorageNodeTextCommon>(), panel, lines, "base", false);
    // A lookup by raw text finds it although it was filed under the common text class. Removal has
    // to use that filing class, or the clone would remain.
    ASSERT_TRUE(Find<UiDataStorageNodeRawText>("line", "base"));
    lines->RemoveAll();
    EXPECT_FALSE(Find<UiDataStorageNodeRawText>("line", "base"));
    ui().Close(panel);
}

TEST_F(UiManagerListElementTest, ACellInsideACellIsClonedDepthFirst) {
    const auto inner = Unfiled<UiDataStorageNodeCell>("inner");
    const auto value = Unfiled<UiDataStorageNodeRawText>("value");
    const auto display = Unfiled<UiDataStorageNodeRawText>("display");
    const auto caption = Unfiled<UiDataStorageNodeRawText>("caption");
    const auto outer = Unfiled<UiDataStorageNodeCell>("outer");
    const auto pulse = Unfiled<Kestrune::Ui::UiDataStorageNodeAnimate>("pulse");
    value->text.SetValue("unused"); // run-time values are not copied
    value->animatorList = {pulse};
    display->substitutionList = {NodeRef(value.TryGet())};
    // caption sits in the outer cell but refers to value in the inner one, so the map used to put
    // references right must cover both levels.
    caption->substitutionList = {NodeRef(value.TryGet())};
    // pulse comes before the value whose animator it is, so its clone is made before the clone of
    // the node it drives.
    inner->components = {NodeRef(pulse.TryGet()), NodeRef(value.TryGet()), NodeRef(display.TryGet())};
    outer->components = {NodeRef(inner.TryGet()), NodeRef(caption.TryGet())};
    lines->element = NodeRef(outer.TryGet());

    // Passing a map of its own lets the test read the clones in the order they were made.
    UiDataStorageNode::ReferenceMap map;
    const auto entry = UiManager::CloneListElement<UiDataStorageNodeCell>(map, panel, lines, "7", false);
    std::vector<std::string> cloned;
    for (const NodeRef& clone : map.RemappedNodes()) cloned.push_back(clone->identifier);
    // A cell follows its components: outer starts with inner, which first yields pulse, value and
    // display and then itself; caption comes next and outer closes the row.
    EXPECT_EQ(cloned, (std::vector<std::string>{"pulse", "value", "display", "inner", "caption", "outer"}));

    const auto innerClone = entry->FirstComponent<UiDataStorageNodeCell>();
    const auto valueClone = Find<UiDataStorageNodeRawText>("value", "7");
    ASSERT_TRUE(innerClone && valueClone);
    EXPECT_FALSE(valueClone->text.Assigned());
    EXPECT_EQ(innerClone->FindNode<UiDataStorageNodeRawText>(NodeRef(display.TryGet()))->substitutionList, Nodes{NodeRef(valueClone.TryGet())});
    EXPECT_EQ(entry->FindNode<UiDataStorageNodeRawText>(NodeRef(caption.TryGet()))->substitutionList, Nodes{NodeRef(valueClone.TryGet())})
        << "a reference into a nested cell follows its clone too";
    const auto pulseClone = Find<Kestrune::Ui::UiDataStorageNodeAnimate>("pulse", "7");
    ASSERT_TRUE(pulseClone);
    EXPECT_EQ(valueClone->animatorList, std::vector<Engine::Ref<Kestrune::Ui::UiDataStorageNodeAnimate>>{pulseClone});
    // The link runs both ways: value's clone lists the pulse clone as animator, and the pulse
    // clone lists that value as affected.
    EXPECT_EQ(pulseClone->AffectedNodes(), Nodes{NodeRef(valueClone.TryGet())}) << "the clone drives the entry's own value";
    EXPECT_TRUE(pulse->AffectedNodes().empty()) << "and leaves the template's animate node alone";
    EXPECT_EQ(inner->components, (Nodes{NodeRef(pulse.TryGet()), NodeRef(value.TryGet()), NodeRef(display.TryGet())})) << "the templates are untouched";

    // One call on the outer entry has to reach the nested level too: value, display and pulse
    // belong to inner, not to outer directly.
    UiManager::RemoveListElement(panel, lines, entry);
    for (const char* identifier : {"value", "display", "caption"}) EXPECT_FALSE(Find<UiDataStorageNodeRawText>(identifier, "7")) << identifier;
    EXPECT_FALSE(Find<Kestrune::Ui::UiDataStorageNodeAnimate>("pulse", "7"));
    EXPECT_FALSE(Find<UiDataStorageNodeCell>("inner", "7"));
}

TEST_F(UiManagerListElementTest, RefusalsLeaveThePanelDataAsItWas) {
    // Counts afresh on every call and without naming an entry, so it shows clones left in the
    // panel whether or not the list holds them.
    const auto lineCount = [this] { return panel->FindDataStorageNodeList<UiDataStorageNodeRawText>("line").size(); };
    TestSupport::ExpectThrows<Engine::ArgumentNullException>([&] { UiManager::CloneListElement(PanelPtr(), lines, "x", false); },
                                                            "Value cannot be null.");
    TestSupport::ExpectThrows<Engine::ArgumentNullException>(
        [&] { UiManager::CloneListElement(panel, Engine::Ref<UiDataStorageNodeList>(), "x", false); }, "Value cannot be null.");
    // The element of lines is a raw text, so asking for a cell is refused, and the two counts
    // below show that nothing stays filed or listed.
    TestSupport::ExpectThrows<Engine::InvalidCastException>(
        [&] { UiManager::CloneListElement<UiDataStorageNodeCell>(panel, lines, "x", false); },
        "Unable to cast object of type 'Kestrune.Ui.UiDataStorageNodeRawText' to type 'Kestrune.Ui.UiDataStorageNodeCell'.");
    EXPECT_EQ(lineCount(), 0u);
    EXPECT_EQ(lines->Count(), 0);

    UiDataStorageNode::ReferenceMap map;
    // Leaves line mapped to the clone for "1". Cloning line again with the same map would need
    // that key twice, hence the exception.
    UiManager::CloneListElement(map, panel, lines, "1", false);
    TestSupport::ExpectThrows<Engine::ArgumentException>([&] { UiManager::CloneListElement(map, panel, lines, "2", false); },
                                                        "An item with the same key has already been added. Key: line");
    EXPECT_EQ(lineCount(), 1u) << "a map serves one cloning; the second was refused before cloning";
    EXPECT_EQ(lines->Count(), 1);

    TestSupport::ExpectThrows<Engine::ArgumentNullException>([&] { UiManager::RemoveListElement(panel, lines, NodeRef()); }, "Value cannot be null.");
    // Leaves the list with nothing to clone. It comes last because the cloning steps above need
    // the element.
    lines->element = NodeRef();
    TestSupport::ExpectThrows<Engine::InvalidOperationException>([&] { UiManager::CloneListElement(panel, lines, "3", false); },
                                                                "The list 'lines' has no element to clone");
    EXPECT_EQ(lineCount(), 1u);
}

} // namespace
