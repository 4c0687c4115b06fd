#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/lang/Delegate.h"
#include "engine/lang/Exception.h"
#include "framework/core/collections/DeferredDictionary.h"

namespace {

using Kestrune::Collections::Generic::DeferredDictionary;
using testing::StrEq;
using testing::ThrowsMessage;

using Dictionary = DeferredDictionary<std::string, int>;

std::vector<std::string> Keys(Dictionary& dictionary) {
    std::vector<std::string> keys;
    for (const std::string& key : dictionary.Keys()) keys.push_back(key);
    return keys;
}

std::vector<int> Values(Dictionary& dictionary) {
    std::vector<int> values;
    for (int value : dictionary.Values()) values.push_back(value);
    return values;
}

TEST(DeferredDictionary, RemovingAndAddingAKeyWhileAcquiredKeepsTheNewValue) {
    Dictionary dictionary;
    dictionary.Add("k", 1);
    dictionary.Acquire();
    EXPECT_TRUE(dictionary.Remove("k"));
    EXPECT_FALSE(dictionary.ContainsKey("k"));
    EXPECT_FALSE(dictionary.Remove("k"));
    dictionary.Add("k", 2);
    EXPECT_TRUE(dictionary.ContainsKey("k"));
    EXPECT_EQ(dictionary["k"], 2);
    dictionary.Release();
    EXPECT_EQ(dictionary["k"], 2);
    EXPECT_EQ(dictionary.Count(), 1);
}

TEST(DeferredDictionary, SettingAnExistingKeyWhileAcquiredStoresTheNewValue) {
    Dictionary dictionary;
    dictionary.Add("k", 1);
    dictionary.Add("other", 5);
    dictionary.Acquire();
    dictionary.Set("k", 7);
    dictionary.Set("fresh", 8);
    EXPECT_EQ(dictionary["k"], 7);
    EXPECT_EQ(dictionary.Count(), 3);
    dictionary.Release();
    EXPECT_EQ(dictionary["k"], 7);
    EXPECT_EQ(dictionary["fresh"], 8);
    EXPECT_EQ(Keys(dictionary), (std::vector<std::string>{"k", "other", "fresh"}));
}

TEST(DeferredDictionary, KeyViewsSnapshotTheKeysWhenMade) {
    Dictionary dictionary;
    dictionary.Add("a", 1);
    dictionary.Acquire();
    auto before = dictionary.Keys();
    dictionary.Add("b", 2);
    auto after = dictionary.Keys();
    std::vector<std::string> seenBefore;
    for (const std::string& key : before) seenBefore.push_back(key);
    std::vector<std::string> seenAfter;
    for (const std::string& key : after) seenAfter.push_back(key);
    EXPECT_EQ(seenBefore, (std::vector<std::string>{"a"}));
    // Pending additions come first.
    EXPECT_EQ(seenAfter, (std::vector<std::string>{"b", "a"}));
    EXPECT_EQ(before.Count(), 2);
    dictionary.Release();
}

TEST(DeferredDictionary, ValueViewListsCommittedValuesOnlyIncludingPendingRemovals) {
    Dictionary dictionary;
    dictionary.Add("a", 1);
    dictionary.Add("b", 2);
    dictionary.Acquire();
    dictionary.Remove("a");
    dictionary.Add("c", 3);
    auto values = dictionary.Values();
    EXPECT_TRUE(values.Contains(1));
    EXPECT_FALSE(values.Contains(3));
    std::vector<int> walked;
    for (int value : values) walked.push_back(value);
    EXPECT_EQ(walked, (std::vector<int>{1, 2}));
    dictionary.Release();
    // "c" took the slot that "a" freed.
    EXPECT_EQ(Values(dictionary), (std::vector<int>{3, 2}));
}

TEST(DeferredDictionary, WalkingKeysWhileRemovingSkipsRemovedKeysAndAppliesAtRelease) {
    Dictionary dictionary;
    for (const char* key : {"a", "b", "c"}) dictionary.Add(key, 0);
    std::vector<std::string> visited;
    for (const std::string& key : dictionary.Keys()) {
        visited.push_back(key);
        EXPECT_EQ(dictionary.referenceCount(), 1);
        if (key == "a") {
            dictionary.Remove("b");
            dictionary.Add("d", 4);
        }
    }
    EXPECT_EQ(visited, (std::vector<std::string>{"a", "c"}));
    EXPECT_EQ(dictionary.referenceCount(), 0);
    // The new pair took the freed slot.
    EXPECT_EQ(Keys(dictionary), (std::vector<std::string>{"a", "d", "c"}));
}

TEST(DeferredDictionary, AddThenRemoveOfANewKeyWhileAcquiredLeavesNoTrace) {
    Dictionary dictionary;
    dictionary.Add("a", 1);
    dictionary.Acquire();
    dictionary.Add("x", 9);
    EXPECT_TRUE(dictionary.Remove("x"));
    EXPECT_EQ(dictionary.Count(), 1);
    dictionary.Release();
    EXPECT_FALSE(dictionary.ContainsKey("x"));
    EXPECT_EQ(Keys(dictionary), (std::vector<std::string>{"a"}));
}

TEST(DeferredDictionary, TryGetValueOfAKeyPendingRemovalGivesTheValueButFalse) {
    Dictionary dictionary;
    dictionary.Add("a", 1);
    dictionary.Acquire();
    dictionary.Remove("a");
    dictionary.Add("b", 2);
    int value = 0;
    EXPECT_FALSE(dictionary.TryGetValue("a", value));
    EXPECT_EQ(value, 1);
    EXPECT_TRUE(dictionary.TryGetValue("b", value));
    EXPECT_EQ(value, 2);
    EXPECT_FALSE(dictionary.TryGetValue("none", value));
    EXPECT_EQ(value, 0);
    dictionary.Release();
}

TEST(DeferredDictionary, RefusalsCarryTheirMessages) {
    Dictionary dictionary;
    dictionary.Add("k", 1);
    EXPECT_THAT([&] { dictionary.Add("k", 2); },
                ThrowsMessage<Engine::ArgumentException>(StrEq("The key 'k' already exists in this dictionary.")));
    dictionary.Acquire();
    dictionary.Add("p", 3);
    EXPECT_THAT([&] { dictionary.Add("p", 4); },
                ThrowsMessage<Engine::ArgumentException>(StrEq("The key 'p' already exists in this dictionary.")));
    dictionary.Remove("k");
    EXPECT_THAT([&] { (void)dictionary["k"]; }, ThrowsMessage<Engine::KeyNotFoundException>(StrEq("Cannot find key k")));
    EXPECT_THAT([&] { dictionary.Clear(); },
                ThrowsMessage<Engine::InvalidOperationException>(StrEq("Cannot clear a deferred list whilst it is being referenced.")));
    dictionary.Release();
    EXPECT_THAT([&] { dictionary.GetEnumerator(); },
                ThrowsMessage<Engine::InvalidOperationException>(
                    StrEq("Don't call GetEnumerator() on a dictionary - it's not an optimal thing to do.")));
    EXPECT_THAT([&] { dictionary.Release(); },
                ThrowsMessage<Engine::InvalidOperationException>(StrEq("More release calls than acquisitions.")));
    EXPECT_EQ(dictionary["p"], 3);
    EXPECT_EQ(dictionary.Count(), 1);

    auto keys = dictionary.Keys();
    auto values = dictionary.Values();
    EXPECT_TRUE(keys.IsReadOnly());
    const auto keyMessage = StrEq("Cannot modify this key-collection");
    EXPECT_THAT([&] { keys.Add("z"); }, ThrowsMessage<Engine::InvalidOperationException>(keyMessage));
    EXPECT_THAT([&] { keys.Remove("p"); }, ThrowsMessage<Engine::InvalidOperationException>(keyMessage));
    EXPECT_THAT([&] { keys.Clear(); }, ThrowsMessage<Engine::InvalidOperationException>(keyMessage));
    const auto valueMessage = StrEq("Cannot modify this value-collection");
    EXPECT_THAT([&] { values.Add(1); }, ThrowsMessage<Engine::InvalidOperationException>(valueMessage));
    EXPECT_THAT([&] { values.Remove(3); }, ThrowsMessage<Engine::InvalidOperationException>(valueMessage));
    EXPECT_THAT([&] { values.Clear(); }, ThrowsMessage<Engine::InvalidOperationException>(valueMessage));
    EXPECT_EQ(dictionary.Count(), 1);
}

TEST(DeferredDictionary, AnExceptionLeavingAKeyWalkReleasesTheDictionary) {
    Dictionary dictionary;
    dictionary.Add("a", 1);
    dictionary.Add("b", 2);
    EXPECT_THROW(
        {
            for (const std::string& key : dictionary.Keys()) {
                dictionary.Remove(key);
                throw std::runtime_error("body failed");
            }
        },
        std::runtime_error);
    EXPECT_EQ(dictionary.referenceCount(), 0);
    EXPECT_EQ(Keys(dictionary), (std::vector<std::string>{"b"}));
}

struct Target {
    void Run() {}
    void Other() {}
};

TEST(DeferredDictionary, DelegateKeysMatchByObjectAndMethod) {
    DeferredDictionary<Engine::Action<>, int> dictionary;
    Target target;
    dictionary.Add(Engine::Action<>(&target, &Target::Run), 1);
    dictionary.Add(Engine::Action<>(&target, &Target::Other), 2);
    EXPECT_TRUE(dictionary.ContainsKey(Engine::Action<>::Bind<&Target::Run>(target)));
    EXPECT_EQ(dictionary[Engine::Action<>(&target, &Target::Other)], 2);
    std::vector<Engine::Action<>> keys(2);
    dictionary.Keys().CopyTo(keys, 0);
    EXPECT_TRUE(keys[0] == Engine::Action<>(&target, &Target::Run));
}

} // namespace
