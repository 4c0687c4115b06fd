#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/lang/Exception.h"
#include "framework/core/collections/DeferredHashSet.h"

namespace {

using Kestrune::Collections::Generic::DeferredHashSet;
using testing::StrEq;
using testing::ThrowsMessage;

using StringSet = DeferredHashSet<std::string>;

void Fill(StringSet& set, const std::vector<std::string>& items) {
    for (const auto& item : items) set.Add(item);
}

TEST(DeferredHashSet, WalksInInsertionOrderAndReusesTheLastFreedSlot) {
    StringSet set;
    Fill(set, {"a", "b", "c"});
    EXPECT_EQ(set.enumerableItems(), (std::vector<std::string>{"a", "b", "c"}));
    set.Remove("b");
    set.Add("d");
    EXPECT_EQ(set.enumerableItems(), (std::vector<std::string>{"a", "d", "c"}));
}

TEST(DeferredHashSet, ChangesDuringWalkWaitForTheReleaseAndPendingAdditionsComeFirst) {
    StringSet set;
    Fill(set, {"a", "b", "c"});
    std::vector<std::string> visited;
    for (const std::string& item : set) {
        visited.push_back(item);
        if (item == "a") {
            EXPECT_TRUE(set.Remove("c"));
            EXPECT_TRUE(set.Add("x"));
            EXPECT_EQ(set.Count(), 3);
            EXPECT_TRUE(set.Contains("x"));
            EXPECT_FALSE(set.Contains("c"));
            EXPECT_EQ(set.enumerableItems(), (std::vector<std::string>{"x", "a", "b"}));
        }
    }
    EXPECT_EQ(visited, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(set.referenceCount(), 0);
    EXPECT_EQ(set.enumerableItems(), (std::vector<std::string>{"a", "b", "x"}));
}

// The results of Add and Remove in each state an item can be in while the set is acquired.
TEST(DeferredHashSet, AddAndRemoveAnswerForTheLogicalContents) {
    StringSet set;
    Fill(set, {"held"});
    set.Acquire();
    EXPECT_FALSE(set.Add("held"));    // committed
    EXPECT_TRUE(set.Remove("held"));  // becomes a pending removal
    EXPECT_FALSE(set.Remove("held")); // already one
    EXPECT_TRUE(set.Add("held"));     // cancels it
    EXPECT_TRUE(set.Add("new"));      // becomes a pending addition
    EXPECT_FALSE(set.Add("new"));
    EXPECT_TRUE(set.Remove("new"));   // drops it
    EXPECT_FALSE(set.Remove("new"));
    EXPECT_FALSE(set.Remove("never"));
    EXPECT_EQ(set.Count(), 1);
    set.Release();
    EXPECT_EQ(set.enumerableItems(), (std::vector<std::string>{"held"}));
}

TEST(DeferredHashSet, AnExceptionLeavingTheLoopReleasesTheSet) {
    StringSet set;
    Fill(set, {"a", "b"});
    EXPECT_THROW(
        {
            for (const std::string& item : set) {
                set.Remove(item);
                throw std::runtime_error("body failed");
            }
        },
        std::runtime_error);
    EXPECT_EQ(set.referenceCount(), 0);
    EXPECT_EQ(set.enumerableItems(), (std::vector<std::string>{"b"}));
}

TEST(DeferredHashSet, RefusesClearWhileAcquiredAndUnmatchedRelease) {
    StringSet set;
    Fill(set, {"a"});
    set.Acquire();
    EXPECT_THAT([&] { set.Clear(); },
                ThrowsMessage<Engine::InvalidOperationException>(StrEq("Cannot clear a deferred list whilst it is being referenced.")));
    set.Release();
    EXPECT_THAT([&] { set.Release(); },
                ThrowsMessage<Engine::InvalidOperationException>(StrEq("More release calls than acquisitions.")));
    set.Clear();
    EXPECT_EQ(set.Count(), 0);
    EXPECT_FALSE(set.Contains("a"));
}

TEST(DeferredHashSet, HoldsSharedObjectsByIdentity) {
    DeferredHashSet<std::shared_ptr<int>> set;
    auto one = std::make_shared<int>(1);
    auto alsoOne = std::make_shared<int>(1);
    EXPECT_TRUE(set.Add(one));
    EXPECT_TRUE(set.Add(alsoOne));
    EXPECT_FALSE(set.Add(one));
    std::vector<std::shared_ptr<int>> array(2);
    set.CopyTo(array, 0);
    EXPECT_EQ(array, (std::vector<std::shared_ptr<int>>{one, alsoOne}));
}

} // namespace
