// The list and list-order nodes on their own: entries added, disabled, removed and emptied with the
// dirty flags the list view polls, the order kept in step, and the order's sort (stable, safe with
// a comparison that contradicts itself or throws).

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/lang/Exception.h"
#include "support/ExpectThrow.h"
#include "support/ParamName.h"
#include "support/TestEngine.h"
#include "ui/data/UiDataFixture.h"
#include "ui/data/UiDataStorageNodeList.h"
#include "ui/data/UiDataStorageNodeListOrder.h"

namespace {

using namespace UiDataTesting;
using Kestrune::Ui::UiDataStorageNodeList;
using Kestrune::Ui::UiDataStorageNodeListOrder;
using NodeRef = Engine::Ref<UiDataStorageNode>;
using Nodes = std::vector<NodeRef>;

// Checks a list node together with the order node attached to it. The fixture authors both in one
// asset and links them, so a change made through the list must also reach the order. Both nodes
// keep flags that their acquire calls read and clear, which makes such a call a checkpoint: tests
// drop the flags raised by their set-up before the step they examine. The later tests work on the
// order alone, covering positions, the sort and what a failed sort leaves behind.
class UiDataStorageNodeListTest : public UiDataTest {
protected:
    // Without this link the order would stay empty in the list tests, which add their entries
    // through the list.
    UiDataStorageNodeListTest() { list->order = order; }

    // Authors a new Label on each call, even for an identifier used before, so a test that needs
    // the same entry twice must keep the reference.
    NodeRef Entry(const std::string& identifier) { return NodeRef(asset->Author<Label>(identifier).TryGet()); }
    Nodes Entries() const { return Nodes(list->nodeList.begin(), list->nodeList.end()); }
    /// Both flags as the view would acquire them: "list,disabled" as 0 or 1.
    std::string Acquire() {
        // Both start null so that the pointer checks below also prove that the collections are
        // handed out when nothing has changed.
        const UiDataStorageNodeList::NodeList* entries = nullptr;
        const UiDataStorageNodeList::NodeSet* disabled = nullptr;
        const bool listChanged = list->AcquireModifiedList(entries);
        const bool disabledChanged = list->AcquireModifiedDisableMap(disabled);
        EXPECT_EQ(entries, &list->nodeList);
        EXPECT_EQ(disabled, &list->disabledNodeMap);
        return std::string(listChanged ? "1" : "0") + "," + (disabledChanged ? "1" : "0");
    }

    Engine::Ref<TestAsset> asset = Engine::DataObject::CreateInstance<TestAsset>();
    Engine::Ref<UiDataStorageNodeList> list = asset->Author<UiDataStorageNodeList>("rows");
    Engine::Ref<UiDataStorageNodeListOrder> order = asset->Author<UiDataStorageNodeListOrder>("rowOrder");
};

TEST_F(UiDataStorageNodeListTest, AddingSetsBothFlagsAndADisabledEntryIsInBothCollections) {
    EXPECT_EQ(Acquire(), "0,0") << "the flags start clear";
    const NodeRef shown = Entry("shown");
    const NodeRef hidden = Entry("hidden");

    list->AddNode(shown, false);
    EXPECT_EQ(Acquire(), "1,1") << "an entry added enabled still marks the disabled set";
    EXPECT_EQ(Acquire(), "0,0") << "acquiring clears the flags and hands out the same collections";

    list->AddNode(hidden, true);
    EXPECT_EQ(Acquire(), "1,1");
    EXPECT_EQ(Entries(), (Nodes{shown, hidden}));
    EXPECT_EQ(list->disabledNodeMap, UiDataStorageNodeList::NodeSet{hidden});
    EXPECT_EQ(order->nodeList, (Nodes{shown, hidden})) << "the order follows the entries";
    EXPECT_EQ(list->Count(), 2);
}

TEST_F(UiDataStorageNodeListTest, DisablingAndEnablingReportWhetherAnythingChanged) {
    const NodeRef row = Entry("row");
    list->AddNode(row, false);
    // Drops the flags raised by adding the row; otherwise the "0,1" below would read "1,1".
    static_cast<void>(Acquire());

    EXPECT_TRUE(list->DisableNode(row));
    EXPECT_FALSE(list->DisableNode(row)) << "already disabled";
    EXPECT_EQ(Acquire(), "0,1") << "one change, one flag";
    EXPECT_FALSE(list->DisableNode(row));
    EXPECT_EQ(Acquire(), "0,0") << "a refused disable sets nothing";

    EXPECT_TRUE(list->EnableNode(row));
    EXPECT_FALSE(list->EnableNode(row));
    EXPECT_EQ(Acquire(), "0,1");
    EXPECT_TRUE(list->disabledNodeMap.empty());
}

TEST_F(UiDataStorageNodeListTest, RemovingReenablesTheEntryAndTakesItOutOfTheOrder) {
    const NodeRef first = Entry("first");
    const NodeRef second = Entry("second");
    list->AddNode(first, true);
    list->AddNode(second, false);
    static_cast<void>(Acquire());
    // The order keeps a flag of its own, which Acquire does not touch. Left set by the two
    // additions, it would let the check after the removal pass for the wrong reason.
    static_cast<void>(order->AcquireModified());

    list->RemoveNode(first);
    EXPECT_EQ(Acquire(), "1,1") << "a disabled entry leaves the disabled set first";
    EXPECT_TRUE(list->disabledNodeMap.empty());
    EXPECT_EQ(Entries(), Nodes{second});
    EXPECT_EQ(order->nodeList, Nodes{second});
    EXPECT_TRUE(order->AcquireModified());

    // A node that is no entry changes nothing but still marks the list and the order.
    list->RemoveNode(first);
    // The first removal already took the entry out of the disabled set, so this one has nothing to
    // enable and that flag stays clear.
    EXPECT_EQ(Acquire(), "1,0");
    EXPECT_TRUE(order->AcquireModified());
    EXPECT_FALSE(order->AcquireModified());
    EXPECT_EQ(Entries(), Nodes{second});
}

TEST_F(UiDataStorageNodeListTest, RemoveAllEmptiesTheListAndTheOrder) {
    list->AddNode(Entry("a"), false);
    list->AddNode(Entry("b"), true);
    static_cast<void>(Acquire());

    list->RemoveAll();
    EXPECT_EQ(Acquire(), "1,1");
    EXPECT_EQ(list->Count(), 0);
    EXPECT_TRUE(list->disabledNodeMap.empty());
    EXPECT_TRUE(order->nodeList.empty());
    EXPECT_TRUE(order->AcquireModified());
}

TEST_F(UiDataStorageNodeListTest, TheOrderAnswersPositionsOfTheSameNodeObject) {
    const NodeRef a = Entry("same");
    const NodeRef b = Entry("same");
    order->AddNode(a);
    order->AddNode(b);
    EXPECT_EQ(order->GetIndex(a), 0);
    EXPECT_EQ(order->GetIndex(b), 1) << "by object, not by identifier";
    EXPECT_EQ(order->GetIndex(Entry("other")), -1);
    EXPECT_EQ(order->GetIndex(NodeRef()), -1);
    // Positions are not stable handles: taking out the entry at 0 moves the one at 1 down to 0.
    order->RemoveNode(a);
    EXPECT_EQ(order->GetIndex(b), 0);
}

/// A sort of five entries named by their key and place ("2a" has key 2 and came first among the 2s).
struct SortRow {
    const char* name;
    // Negative puts the first argument before the second, positive after it, and 0 leaves the two
    // in their present order.
    UiDataStorageNodeListOrder::CompareFunction compare;
    std::vector<std::string> expected; // empty: any order of the same entries
};

// Reads the first character as a digit, so "2a" and "2b" both give 2 and compare as equal. The
// identifier must not be empty.
std::int32_t Key(const NodeRef& node) { return node->identifier.front() - '0'; }

class ListOrderSort : public UiDataStorageNodeListTest, public ::testing::WithParamInterface<SortRow> {};

TEST_P(ListOrderSort, KeepsEveryEntryAndMarksTheOrder) {
    const std::vector<std::string> names = {"3a", "1a", "2a", "1b", "2b"};
    for (const std::string& name : names) order->AddNode(Entry(name));
    static_cast<void>(order->AcquireModified());

    order->Sort(GetParam().compare);
    EXPECT_TRUE(order->AcquireModified());
    std::vector<std::string> sorted;
    for (const NodeRef& node : order->nodeList) sorted.push_back(node->identifier);
    if (!GetParam().expected.empty()) {
        EXPECT_EQ(sorted, GetParam().expected);
    } else {
        std::vector<std::string> same = sorted;
        std::vector<std::string> original = names;
        // Sorting both copies turns the comparison into one of contents, so a lost or doubled name
        // shows whatever order the sort produced.
        std::sort(same.begin(), same.end());
        std::sort(original.begin(), original.end());
        EXPECT_EQ(same, original) << "no entry lost or repeated";
    }
}

// The first three comparisons are consistent, so the exact result is known. The last three
// contradict themselves: "AlwaysLess" puts a before b and also b before a, so no order is right
// and just the set of entries is checked.
INSTANTIATE_TEST_SUITE_P(
    Rows, ListOrderSort,
    ::testing::Values(
        SortRow{"Ascending", [](const NodeRef& a, const NodeRef& b) { return Key(a) - Key(b); }, {"1a", "1b", "2a", "2b", "3a"}},
        SortRow{"DescendingKeepsEqualsInPlace", [](const NodeRef& a, const NodeRef& b) { return Key(b) - Key(a); }, {"3a", "2a", "2b", "1a", "1b"}},
        SortRow{"AllEqual", [](const NodeRef&, const NodeRef&) { return 0; }, {"3a", "1a", "2a", "1b", "2b"}},
        SortRow{"AlwaysLess", [](const NodeRef&, const NodeRef&) { return -1; }, {}},
        SortRow{"AlwaysGreater", [](const NodeRef&, const NodeRef&) { return 1; }, {}},
        SortRow{"Alternating", [](const NodeRef&, const NodeRef&) {
                    // Static, so the count runs on across calls: odd calls answer -1 and even ones
                    // 1, and the same pair can get a different answer when asked again.
                    static int calls = 0;
                    return (++calls % 2 == 0) ? 1 : -1;
                },
                {}}),
    TestSupport::RowName{});

TEST_F(UiDataStorageNodeListTest, ASortThatThrowsLeavesTheOrderAsItWas) {
    const Nodes entries = {Entry("2"), Entry("1"), Entry("3")};
    for (const NodeRef& node : entries) order->AddNode(node);
    static_cast<void>(order->AcquireModified());

    int calls = 0;
    EXPECT_THROW(order->Sort([&calls](const NodeRef& a, const NodeRef& b) {
        // Sorting three entries takes at least two comparisons, so the second call is sure to
        // come, with the sort already under way.
        if (++calls == 2) throw std::runtime_error("comparison failed");
        return Key(a) - Key(b);
    }),
                 std::runtime_error);
    EXPECT_EQ(order->nodeList, entries);
    // The flag was cleared after the additions, so a clear flag here shows that the failed sort
    // did not mark the order.
    EXPECT_FALSE(order->AcquireModified());
    TestSupport::ExpectThrows<Engine::ArgumentNullException>([&] { order->Sort(UiDataStorageNodeListOrder::CompareFunction()); },
                                                            "Value cannot be null.");
}

} // namespace
