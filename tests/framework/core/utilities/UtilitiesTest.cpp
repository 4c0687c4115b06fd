/*
 * Checks a set of small independent helpers for text, dictionaries, numeric kinds, binary search,
 * the object hierarchy and timing. Most are pure functions compared with tables of inputs and
 * results. The hierarchy tests instead build a scene with three nested objects and search or name
 * it from different levels. Binary search gets the closest look, because its one integer result
 * encodes both a match and the place where a missing key would go.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/lang/Exception.h"
#include "engine/lang/Value.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "support/TestEngine.h"
#include "engine/scene/SceneRegistry.h"
#include "framework/core/utilities/ComponentExtensions.h"
#include "framework/core/utilities/DebugHelper.h"
#include "framework/core/utilities/DictionaryExtensions.h"
#include "framework/core/utilities/DirectoryDuplicator.h"
#include "framework/core/utilities/IEnumerableBinarySearch.h"
#include "framework/core/utilities/ObjectExtensions.h"
#include "framework/core/utilities/PerformanceCounterHelper.h"
#include "framework/core/utilities/ProfilerSample.h"
#include "framework/core/utilities/ProfilerSampleGroup.h"
#include "framework/core/utilities/StringExtensions.h"
#include "framework/core/utilities/TransformHelper.h"
#include "support/ExpectThrow.h"

namespace {

using Kestrune::IEnumerableBinarySearch;
using Kestrune::StringExtensions;

TEST(StringExtensions, CamelCaseBecomesWordsWithOneSpaceBeforeEachCapital) {
    struct Row {
        const char* input;
        const char* expected;
    };
    // Only the first letter is raised and no space goes before it. Each later capital gets a space
    // even if one is there already, hence the double space in "Already  Spaced". Digits and
    // underscores do not split words, and the non-ASCII letters in the last row pass through
    // unchanged.
    for (const Row row : {Row{"myFieldName", "My Field Name"}, Row{"URLPath", "U R L Path"}, Row{"a", "A"}, Row{"", ""},
                          Row{"Already Spaced", "Already  Spaced"}, Row{"x2Y_z", "X2 Y_z"}, Row{"\xC3\xA9t\xC3\x89", "\xC3\xA9t\xC3\x89"}})
        EXPECT_EQ(StringExtensions::ConvertCamelCaseToHumanReadable(row.input), row.expected) << row.input;
}

TEST(StringExtensions, ReplaceByTestOrByMapping) {
    // The first form replaces the characters that pass the test with one fixed character; the
    // second sends each character through the function, so 'a' becomes 'b'.
    EXPECT_EQ(StringExtensions::Replace(
                  "a-b c-d", [](char c) { return c == '-' || c == ' '; }, '_'),
              "a_b_c_d");
    EXPECT_EQ(StringExtensions::Replace("abc", [](char c) { return static_cast<char>(c + 1); }), "bcd");
    // Empty input comes back without the function being called.
    EXPECT_EQ(StringExtensions::Replace("", Engine::Func<char, bool>(), 'x'), "");
    EXPECT_EQ(StringExtensions::Replace("", Engine::Func<char, char>()), "");
}

TEST(DictionaryExtensions, LogStringListsTheEntriesInOrder) {
    EXPECT_EQ(Kestrune::DictionaryExtensions::ToLogString(std::map<std::string, int>()), "{}");
    // Floats appear in their short form, so 0.1f is written as 0.1 and not with the digits of its
    // nearest binary value.
    EXPECT_EQ(Kestrune::DictionaryExtensions::ToLogString(std::map<std::string, float>{{"a", 1.5f}, {"b", 0.1f}}), "{{a, 1.5}, {b, 0.1}}");
    // A null value leaves its place empty after the comma, while a present pointer is logged by
    // what it points to. Boxed values below follow the same rule for null.
    const std::map<int, std::shared_ptr<std::string>> withNull{{1, nullptr}, {2, std::make_shared<std::string>("two")}};
    EXPECT_EQ(Kestrune::DictionaryExtensions::ToLogString(withNull), "{{1, }, {2, two}}");
    const std::map<std::string, Engine::Value> boxed{{"n", Engine::Value()}, {"t", Engine::Value(true)}};
    EXPECT_EQ(Kestrune::DictionaryExtensions::ToLogString(boxed), "{{n, }, {t, True}}");
}

TEST(ObjectExtensions, NumbersAreTheExactIntegerAndRealKinds) {
    struct Row {
        Engine::Value value;
        bool integer;
        bool real;
    };
    // The kind of the held value decides, not whether it could be converted. A bool, the text "1"
    // and an enumeration value are therefore not numbers, although each could be read as one.
    const Row rows[] = {
        {Engine::Value(std::int8_t{1}), true, false},
        {Engine::Value(std::uint8_t{1}), true, false},
        {Engine::Value(std::int16_t{1}), true, false},
        {Engine::Value(std::uint16_t{1}), true, false},
        {Engine::Value(std::int32_t{1}), true, false},
        {Engine::Value(std::uint32_t{1}), true, false},
        {Engine::Value(std::int64_t{1}), true, false},
        {Engine::Value(std::uint64_t{1}), true, false},
        {Engine::Value(1.0f), false, true},
        {Engine::Value(1.0), false, true},
        {Engine::Value(), false, false},
        {Engine::Value(true), false, false},
        {Engine::Value("1"), false, false},
        {Engine::Value::From(Kestrune::DebugHelper::LineAttributes::Type::Colour), false, false},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(Kestrune::ObjectExtensions::IsIntegerNumber(row.value), row.integer) << row.value.ToString();
        EXPECT_EQ(Kestrune::ObjectExtensions::IsRealNumber(row.value), row.real) << row.value.ToString();
        // The general test must agree with the other two: a number is whatever is either an
        // integer or a real.
        EXPECT_EQ(Kestrune::ObjectExtensions::IsNumber(row.value), row.integer || row.real) << row.value.ToString();
    }
}

// The key comes first, so a negative result means that it sorts before the element. The
// subtraction cannot overflow for the small values used here.
int CompareInts(int key, int element) { return key - element; }

TEST(IEnumerableBinarySearch, FindsMatchesAndTheComplementOfTheInsertionPoint) {
    const std::vector<int> values{1, 3, 7};
    struct Row {
        int key;
        int expected;
    };
    // A miss returns the bitwise complement of the index where the key would be inserted. Key 5
    // belongs before 7 at index 2, so the result is ~2, which is -3. Complements of indices are
    // negative, so even a miss at index 0 differs from a match there.
    for (const Row row : {Row{5, ~2}, Row{0, ~0}, Row{9, ~3}, Row{3, 1}, Row{1, 0}, Row{7, 2}, Row{2, ~1}})
        EXPECT_EQ(IEnumerableBinarySearch::BinarySearch(values, row.key, CompareInts), row.expected) << row.key;
    EXPECT_EQ(IEnumerableBinarySearch::BinarySearch(std::vector<int>(), 4, CompareInts), -1);

    // A longer sequence, and one reached only by walking (not random access).
    std::vector<int> evens;
    for (int i = 0; i < 100; ++i) evens.push_back(i * 2);
    // A list offers no random access, so the search has to step through it and still give the same
    // answers as the vector.
    const std::list<int> walked(evens.begin(), evens.end());
    for (int key = -1; key <= 200; ++key) {
        // Element i is 2 * i, so an even key below 200 sits at key / 2. An odd key goes before the
        // next even number: 3 belongs at index 2, in front of 4. Key -1 gives ~0, and 200 is past
        // the end and gives ~100.
        const int expected = key < 0 ? ~0 : (key % 2 == 0 ? (key / 2 < 100 ? key / 2 : ~100) : ~((key + 1) / 2));
        EXPECT_EQ(IEnumerableBinarySearch::BinarySearch(evens, key, CompareInts), expected) << key;
        EXPECT_EQ(IEnumerableBinarySearch::BinarySearch(walked, key, CompareInts), expected) << key;
    }
}

TEST(IEnumerableBinarySearch, RangeFormSearchesOnlyItsRange) {
    const std::vector<int> values{1, 3, 5, 7, 9};
    // Both bounds are inclusive. Keys 1 and 9 are in the vector but outside indices 1 to 3, so
    // they count as missing: the first would go at the range's start, ~1, the second just after
    // its end, ~4.
    EXPECT_EQ(IEnumerableBinarySearch::BinarySearch(values, 1, 1, 3, CompareInts), ~1);
    EXPECT_EQ(IEnumerableBinarySearch::BinarySearch(values, 9, 1, 3, CompareInts), ~4);
    EXPECT_EQ(IEnumerableBinarySearch::BinarySearch(values, 5, 1, 3, CompareInts), 2);
    // Equal bounds are legal and search a single element.
    EXPECT_EQ(IEnumerableBinarySearch::BinarySearch(values, 3, 1, 1, CompareInts), 1);
}

TEST(IEnumerableBinarySearch, BadRangesAreRefused) {
    const std::vector<int> values{1, 3, 7};
    TestSupport::ExpectThrows<Engine::ArgumentOutOfRangeException>(
        [&] { static_cast<void>(IEnumerableBinarySearch::BinarySearch(values, 3, 2, 1, CompareInts)); },
        "Cannot perform a binary-search when maxIndex < minIndex, minIndex=2, maxIndex=1");
    // Indices beyond the sequence fail as an element access would, never reading past its end.
    EXPECT_THROW(static_cast<void>(IEnumerableBinarySearch::BinarySearch(values, 9, 0, 5, CompareInts)),
                 Engine::ArgumentOutOfRangeException);
    // Key 0 is below each element, which drives the search towards the invalid lower index, just
    // as key 9 above drives it towards the invalid upper one.
    EXPECT_THROW(static_cast<void>(IEnumerableBinarySearch::BinarySearch(values, 0, -1, 2, CompareInts)),
                 Engine::ArgumentOutOfRangeException);
}

// Builds Root, Panel and Button, each the parent of the next, in a scene named Main. Members are
// initialised in the order they are declared and each needs the ones before it: the engine, then
// the scene, then the objects from the root down. Reordering them would use an object before it
// exists.
class HierarchyHelpers : public ::testing::Test {
protected:
    Engine::TestEngine engine;
    Engine::Scene scene = Engine::SceneRegistry::CreateScene("Main");
    Engine::Ref<Engine::SceneObject> root = Engine::SceneObject::Create("Root", scene);
    Engine::Ref<Engine::SceneObject> panel = Child("Panel", root);
    Engine::Ref<Engine::SceneObject> button = Child("Button", panel);

    // Creates the object in its parent's scene before attaching it, so both belong to the same
    // scene.
    static Engine::Ref<Engine::SceneObject> Child(const std::string& name, const Engine::Ref<Engine::SceneObject>& parent) {
        auto child = Engine::SceneObject::Create(name, parent->scene());
        child->transform()->SetParent(parent->transform());
        return child;
    }
};

TEST_F(HierarchyHelpers, PathOfNamesStartsWithTheSceneName) {
    // The scene name ends with a colon and the object names follow from the root down, joined by
    // slashes.
    EXPECT_EQ(Kestrune::TransformHelper::GetPathOfNames(*button->transform()), "Main:Root/Panel/Button");
    EXPECT_EQ(Kestrune::TransformHelper::GetPathOfNames(*root->transform()), "Main:Root");
}

TEST_F(HierarchyHelpers, ParentSearchIncludesTheOwnObjectOnlyWhenAsked) {
    using Kestrune::ComponentExtensions;
    using Kestrune::DirectoryDuplicator;
    // The type object serves the overloads that take the component type at run time; they must
    // give the same answers as the template forms.
    const Engine::Type& marker = Engine::TypeOf<DirectoryDuplicator>();
    auto onRoot = root->AddComponent<DirectoryDuplicator>();
    // Panel gets no such component. A search from the button that leaves out its own object must
    // therefore pass over Panel and reach the root.
    auto onButton = button->AddComponent<DirectoryDuplicator>();
    const Engine::Component& self = *button->transform();

    EXPECT_TRUE(ComponentExtensions::HasComponent<DirectoryDuplicator>(self));
    EXPECT_TRUE(ComponentExtensions::HasComponent(self, marker));
    EXPECT_FALSE(ComponentExtensions::HasComponent<DirectoryDuplicator>(*panel->transform()));

    EXPECT_EQ(ComponentExtensions::GetComponentInParent<DirectoryDuplicator>(self, true), onButton);
    EXPECT_EQ(ComponentExtensions::GetComponentInParent<DirectoryDuplicator>(self, false), onRoot);
    // The run-time overload returns a reference to the base component, so the expected value is
    // converted before comparing.
    EXPECT_EQ(ComponentExtensions::GetComponentInParent(self, marker, true), Engine::Ref<Engine::Component>(onButton));
    EXPECT_EQ(ComponentExtensions::GetComponentInParent(self, marker, false), Engine::Ref<Engine::Component>(onRoot));
    // The root does carry the component, but with its own object left out and no parent above it
    // the search must come back empty.
    EXPECT_FALSE(ComponentExtensions::GetComponentInParent<DirectoryDuplicator>(*root->transform(), false));
    EXPECT_FALSE(ComponentExtensions::GetComponentInParent(*root->transform(), marker, false));
}

TEST(DevelopmentAids, TimingAndProfilingAreCallableAndDoNothing) {
    auto handle = Kestrune::PerformanceCounterHelper::BeginTiming("load");
    EXPECT_EQ(handle, nullptr);
    // The handle is null, so both starting a child timing under it and ending it have to accept
    // null.
    EXPECT_EQ(Kestrune::PerformanceCounterHelper::BeginTiming(handle, "child"), nullptr);
    Kestrune::PerformanceCounterHelper::EndTiming(handle);
    EXPECT_EQ(Kestrune::PerformanceCounterHelper::performanceCounterLogType, Engine::LogType::Log);

    Kestrune::ProfilerSampleGroup group(".OnUpdate()");
    group.BeginSample(Engine::TypeOf<Kestrune::DirectoryDuplicator>());
    group.EndSample();
    const Kestrune::ProfilerSample sample("sample");
    static_cast<void>(sample);
}

} // namespace
