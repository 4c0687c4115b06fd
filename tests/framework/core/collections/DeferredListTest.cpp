#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/lang/Delegate.h"
#include "engine/lang/Exception.h"
#include "framework/core/collections/DeferredList.h"

namespace {

using Kestrune::Collections::Generic::DeferredList;
using testing::StrEq;
using testing::ThrowsMessage;

using StringList = DeferredList<std::string>;

void Fill(StringList& list, const std::vector<std::string>& items) {
    for (const auto& item : items) list.Add(item);
}

std::vector<std::string> Contents(StringList& list) { return list.enumerableItems(); }

TEST(DeferredList, RemovalAheadDuringWalkSkipsTheItemAndAppliesAtRelease) {
    StringList list;
    Fill(list, {"a", "b", "c"});
    std::vector<std::string> visited;
    for (const std::string& item : list) {
        visited.push_back(item);
        EXPECT_EQ(list.referenceCount(), 1);
        if (item == "b") list.Remove("c");
    }
    EXPECT_EQ(visited, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(list.referenceCount(), 0);
    EXPECT_EQ(Contents(list), (std::vector<std::string>{"a", "b"}));
}

TEST(DeferredList, AdditionDuringWalkIsCountedAtOnceButNotVisited) {
    StringList list;
    Fill(list, {"a", "b", "c"});
    std::vector<std::string> visited;
    for (const std::string& item : list) {
        visited.push_back(item);
        if (item == "a") {
            list.Add("d");
            EXPECT_EQ(list.Count(), 4);
            EXPECT_TRUE(list.Contains("d"));
        }
    }
    EXPECT_EQ(visited, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(Contents(list), (std::vector<std::string>{"a", "b", "c", "d"}));
}

TEST(DeferredList, AddThenRemoveOfNewItemWhileAcquiredLeavesNoTrace) {
    StringList list;
    Fill(list, {"a"});
    list.Acquire();
    list.Add("x");
    EXPECT_FALSE(list.Remove("x"));
    EXPECT_EQ(list.Count(), 1);
    EXPECT_FALSE(list.Contains("x"));
    EXPECT_EQ(Contents(list), (std::vector<std::string>{"a"}));
    list.Release();
    EXPECT_EQ(Contents(list), (std::vector<std::string>{"a"}));
    EXPECT_EQ(list.Count(), 1);
}

TEST(DeferredList, DuplicatesAreRemovedFirstOccurrenceFirst) {
    StringList list;
    Fill(list, {"a", "b", "a"});
    EXPECT_EQ(list.Count(), 3);
    EXPECT_TRUE(list.Remove("a"));  // one occurrence left
    EXPECT_EQ(Contents(list), (std::vector<std::string>{"b", "a"}));
    EXPECT_TRUE(list.Contains("a"));
    EXPECT_FALSE(list.Remove("a"));  // that was the last
    EXPECT_FALSE(list.Contains("a"));
    EXPECT_EQ(list.Count(), 1);
}

TEST(DeferredList, NestedWalksApplyChangesOnlyWhenTheOuterOneEnds) {
    StringList list;
    Fill(list, {"a", "b"});
    std::vector<std::string> inner;
    for (const std::string& outer : list) {
        if (outer != "a") continue;
        for (const std::string& item : list) {
            inner.push_back(item);
            if (item == "a") list.Add("c");
        }
        EXPECT_EQ(list.referenceCount(), 1);
        // Still pending: the outer walk holds the list.
        EXPECT_EQ(list.Count(), 3);
        std::vector<std::string> second;
        for (const std::string& item : list) second.push_back(item);
        // A walk started now sees the pending addition.
        EXPECT_EQ(second, (std::vector<std::string>{"a", "b", "c"}));
    }
    EXPECT_EQ(inner, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(list.referenceCount(), 0);
    EXPECT_EQ(Contents(list), (std::vector<std::string>{"a", "b", "c"}));
}

TEST(DeferredList, AnExceptionLeavingTheLoopReleasesTheListAndAppliesItsChanges) {
    StringList list;
    Fill(list, {"a", "b", "c"});
    try {
        for (const std::string& item : list) {
            list.Remove(item);
            if (item == "b") throw std::runtime_error("body failed");
        }
        FAIL() << "the loop body did not throw";
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(list.referenceCount(), 0);
    EXPECT_EQ(Contents(list), (std::vector<std::string>{"c"}));
    EXPECT_NO_THROW(list.Clear());
}

TEST(DeferredList, RefusalsWhileAcquiredAndForMisuseCarryTheirMessages) {
    StringList list;
    Fill(list, {"a"});
    list.Acquire();
    EXPECT_THAT([&] { list.Clear(); },
                ThrowsMessage<Engine::InvalidOperationException>(StrEq("Cannot clear a deferred list whilst it is being referenced.")));
    EXPECT_THAT([&] { list.Insert(0, "z"); },
                ThrowsMessage<Engine::InvalidOperationException>(
                    StrEq("Cannot insert an item when the list has already been acquired elsewhere.")));
    list.Release();
    EXPECT_THAT([&] { list.Remove("missing"); },
                ThrowsMessage<Engine::InvalidOperationException>(
                    StrEq("ReleaseReferenceCount() is call more times than AcquireReferenceCount().")));
    EXPECT_THAT([&] { list.Release(); },
                ThrowsMessage<Engine::InvalidOperationException>(StrEq("More release calls than acquisitions.")));
    // None of the refusals changed anything.
    EXPECT_EQ(list.referenceCount(), 0);
    EXPECT_EQ(list.Count(), 1);
    EXPECT_EQ(Contents(list), (std::vector<std::string>{"a"}));
}

TEST(DeferredList, PositionalInsertAndClearOfAFreeList) {
    StringList list;
    Fill(list, {"a", "c"});
    list.Insert(1, "b");
    EXPECT_EQ(Contents(list), (std::vector<std::string>{"a", "b", "c"}));
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
    for (const char* item : {"a", "b", "c"}) EXPECT_FALSE(list.Contains(item)) << item;
    EXPECT_TRUE(Contents(list).empty());
}

// Keeps the list ordered, highest first, like a priority list of listeners.
int DescendingIndex(const std::vector<int>& list, const int& item) {
    int index = 0;
    while (index < static_cast<int>(list.size()) && list[static_cast<std::size_t>(index)] >= item) ++index;
    return index;
}

TEST(DeferredList, DelegateInsertionIsPlacedAgainstTheListItIsAppliedTo) {
    DeferredList<int> list;
    const DeferredList<int>::InsertionCalculationDelegate ordered(&DescendingIndex);
    for (int value : {5, 1}) list.Insert(value, ordered);
    list.Acquire();
    // Each pending insertion is placed after the ones before it have been applied.
    list.Insert(3, ordered);
    list.Insert(4, ordered);
    list.Insert(0, ordered);  // index past the end: appended
    EXPECT_EQ(list.enumerableItems(), (std::vector<int>{5, 4, 3, 1, 0}));
    list.Release();
    EXPECT_EQ(list.enumerableItems(), (std::vector<int>{5, 4, 3, 1, 0}));
}

TEST(DeferredList, AFailingInsertionDelegateStillReleasesAndKeepsTheCountsTrue) {
    DeferredList<int> list;
    list.Add(1);
    list.Acquire();
    list.Insert(2, [](const std::vector<int>&, const int&) -> int { throw std::runtime_error("no index"); });
    list.Add(3);
    EXPECT_THROW(list.Release(), std::runtime_error);
    EXPECT_EQ(list.referenceCount(), 0);
    EXPECT_EQ(list.enumerableItems(), (std::vector<int>{1, 3}));
    EXPECT_EQ(list.Count(), 2);
    EXPECT_FALSE(list.Contains(2));
}

TEST(DeferredList, ExplicitEnumeratorReleasesOnceAndCanRestart) {
    StringList list;
    Fill(list, {"a", "b"});
    {
        auto walk = list.GetEnumerator();
        EXPECT_EQ(list.referenceCount(), 1);
        EXPECT_THAT([&] { (void)walk.Current(); },
                    ThrowsMessage<Engine::InvalidOperationException>(
                        StrEq("Enumeration has either not started or has already finished.")));
        ASSERT_TRUE(walk.MoveNext());
        EXPECT_EQ(walk.Current(), "a");
        walk.Reset();
        ASSERT_TRUE(walk.MoveNext());
        EXPECT_EQ(walk.Current(), "a");
        walk.Dispose();
        EXPECT_EQ(list.referenceCount(), 0);
        walk.Dispose();
        EXPECT_FALSE(walk.MoveNext());
    }
    // The destructor of a disposed enumerator does not release again.
    EXPECT_EQ(list.referenceCount(), 0);
}

TEST(DeferredList, CopyToWritesTheLogicalContents) {
    StringList list;
    Fill(list, {"a", "b"});
    list.Acquire();
    list.Add("c");
    list.Remove("a");
    std::vector<std::string> array(3, "-");
    list.CopyTo(array, 1);
    EXPECT_EQ(array, (std::vector<std::string>{"-", "b", "c"}));
    EXPECT_THROW(list.CopyTo(array, 2), Engine::ArgumentException);
    list.Release();
}

struct Listener {
    std::vector<std::string>* calls;
    std::string name;
    DeferredList<Engine::Action<>>* list;
    void Hear() {
        calls->push_back(name);
        // Stops listening while being called.
        list->Remove(Engine::Action<>(this, &Listener::Hear));
    }
};

TEST(DeferredList, DelegatesThatRemoveThemselvesDuringACallAreAllCalledOnce) {
    DeferredList<Engine::Action<>> list;
    std::vector<std::string> calls;
    Listener first{&calls, "first", &list};
    Listener second{&calls, "second", &list};
    list.Add(Engine::Action<>(&first, &Listener::Hear));
    list.Add(Engine::Action<>(&second, &Listener::Hear));
    for (const Engine::Action<>& action : list) action();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(list.Count(), 0);
    EXPECT_TRUE(list.enumerableItems().empty());
}

} // namespace
