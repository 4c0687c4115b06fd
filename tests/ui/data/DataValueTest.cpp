// Data values: which of the three sources wins, the events and the changed flag of assignments, a
// copy that carries the authored data only, and the localised value's key changes.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/lang/Exception.h"
#include "support/ExpectThrow.h"
#include "ui/data/UiDataFixture.h"

namespace {

using namespace UiDataTesting;
using Value = UiDataStorageNode::IntegerValue;

class DataValue : public UiDataTest {};

/// Records every event of an integer value as text.
struct EventLog {
    // The handlers keep this object's address, so it must stay alive and in place for as long as
    // the watched value is being assigned.
    std::vector<std::string> lines;
    void Watch(Value& value) {
        value.onAssigned += [this](const std::int32_t& old, const std::int32_t& now) { lines.push_back("assigned " + std::to_string(old) + ">" + std::to_string(now)); };
        value.onChanged += [this](const std::int32_t& old, const std::int32_t& now) { lines.push_back("changed " + std::to_string(old) + ">" + std::to_string(now)); };
        value.onSet += [this](const std::int32_t& now) { lines.push_back("set " + std::to_string(now)); };
        value.onUnset += [this] { lines.push_back("unset"); };
    }
};

TEST_F(DataValue, CurrentWinsThenTheSharedNodeWhileItGivesAValueThenTheConstant) {
    // The four flags switch the sources on and off. Each source gives its own number, 1 for the
    // constant, 2 for the shared node and 3 for the current value, so the result tells which one
    // won. The number is not compared when nothing is assigned.
    struct Row {
        const char* name;
        bool constant, reference, shared, current;
        bool assigned;
        std::int32_t value;
    };
    const Row rows[] = {
        {"ConstantOnly", true, false, false, false, true, 1},
        {"SharedOverConstant", true, true, true, false, true, 2},
        {"UnusedSharedFallsBackToConstant", true, true, false, false, true, 1},
        {"UnusedSharedAlone", false, true, false, false, false, 0},
        {"CurrentOverAll", true, true, true, true, true, 3},
        {"CurrentAlone", false, false, false, true, true, 3},
        {"Nothing", false, false, false, false, false, 0},
    };
    const Engine::Ref<TestAsset> asset = Engine::DataObject::CreateInstance<TestAsset>();
    const Engine::Ref<SharedNumber> shared = asset->Author<SharedNumber>("shared");
    shared->value = 2;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A new value for each row, so a current value set in one row cannot reach the next.
        Value value;
        value.constantValue = 1;
        // The constant 1 is stored in every row, but it counts only with this flag. The last row
        // shows it: the number is there and the value is still unassigned.
        value.constantValueSet = row.constant;
        if (row.reference) value.referenceValue = shared;
        // A node that is referenced but not used gives no value, so the search goes on to the
        // constant, or ends unassigned if there is none.
        shared->used = row.shared;
        if (row.current) value.SetValue(3);
        EXPECT_EQ(value.Assigned(), row.assigned);
        if (row.assigned) EXPECT_EQ(value.Value(), row.value);
        else
            TestSupport::ExpectThrows<Engine::InvalidOperationException>(
                [&] { static_cast<void>(value.Value()); },
                "Value has not been set. Either use the element's default value or check the value of 'Assigned' to see is a value is set");
    }
}

TEST_F(DataValue, AssignmentsRaiseChangedOnlyOnARealChange) {
    Value value;
    value.constantValue = 7;
    value.constantValueSet = true;
    EventLog log;
    log.Watch(value);
    // Reading the flag also lowers it, so the next call gives false until a real change.
    EXPECT_TRUE(value.AcquireChanged()) << "a fresh value counts as changed once";
    EXPECT_FALSE(value.AcquireChanged());

    // Assignments are compared with the type's default 0, not with the constant 7. So the events
    // say 0>0: the value becomes set without being changed.
    value.SetValue(0);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"assigned 0>0", "set 0"}));
    EXPECT_FALSE(value.AcquireChanged()) << "0 over the default 0 is no change";

    log.lines.clear();
    value.SetValue(5);
    // The same number again raises only the assigned event. No set event is expected for either 5,
    // because the value has been set since the 0 above.
    value.SetValue(5);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"assigned 0>5", "changed 0>5", "assigned 5>5"}));
    EXPECT_TRUE(value.AcquireChanged());
    EXPECT_EQ(value.Value(), 5);

    log.lines.clear();
    value.Unset();
    // Unsetting a value that is not set raises nothing. The first Unset reports 5>0, going back to
    // the type's default in the events although Value() then returns the constant.
    value.Unset();
    EXPECT_EQ(log.lines, (std::vector<std::string>{"assigned 5>0", "changed 5>0", "unset"}));
    EXPECT_EQ(value.Value(), 7) << "after Unset the constant shows again";

    log.lines.clear();
    value.SetValue(0);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"assigned 0>0", "set 0"})) << "set again after an unset";
}

TEST_F(DataValue, ASubscriberThatAssignsAgainDecidesTheChange) {
    Value value;
    value.onAssigned += [&value](const std::int32_t&, const std::int32_t& now) {
        // Trace: the outer call stores 9 and raises assigned, and the handler sets 0, which raises
        // changed for 9 to 0. The inner assigned event carries 0, so the handler does not recurse.
        // Back in the outer call the value is 0, as it was before, and no second change is raised.
        if (now == 9) value.SetValue(0);
    };
    int changes = 0;
    value.onChanged += [&changes](const std::int32_t&, const std::int32_t&) { ++changes; };
    value.SetValue(9);
    EXPECT_EQ(value.Value(), 0);
    EXPECT_EQ(changes, 1) << "only the inner 9 to 0: the outer assignment ends where it began";
}

TEST_F(DataValue, NotANumberSetTwiceIsNoChangeAndColoursCompareExactly) {
    UiDataStorageNode::FloatValue number;
    number.SetValue(std::numeric_limits<float>::quiet_NaN());
    EXPECT_TRUE(number.AcquireChanged());
    // Not-a-number never equals itself, so a plain comparison would report a change on every
    // assignment and the flag would be raised again.
    number.SetValue(std::numeric_limits<float>::quiet_NaN());
    EXPECT_FALSE(number.AcquireChanged());

    UiDataStorageNode::ColourValue colour;
    colour.SetValue(Engine::Colour(0.0f, 0.0f, 0.0f, 0.0f));
    EXPECT_TRUE(colour.AcquireChanged()) << "the flag starts raised";
    // Only the alpha differs, by 1e-7. A comparison with a tolerance could take the two colours
    // for equal and miss the change.
    colour.SetValue(Engine::Colour(0.0f, 0.0f, 0.0f, 1e-7f));
    EXPECT_TRUE(colour.AcquireChanged());
}

TEST_F(DataValue, ACopyCarriesTheAuthoredDataOnly) {
    const Engine::Ref<TestAsset> asset = Engine::DataObject::CreateInstance<TestAsset>();
    const Engine::Ref<SharedNumber> shared = asset->Author<SharedNumber>("shared");
    // The shared node gives no value, so the copy has to fall back to its constant 4, while its
    // reference can still be checked.
    shared->used = false;
    Value original;
    original.constantValue = 4;
    original.constantValueSet = true;
    original.referenceValue = shared;
    int calls = 0;
    original.onChanged += [&calls](const std::int32_t&, const std::int32_t&) { ++calls; };
    original.SetValue(8);
    static_cast<void>(original.AcquireChanged());
    // Clears the change raised by setting 8, so the count below can only come from the copy.
    calls = 0;

    Value copy = original;
    EXPECT_EQ(copy.Value(), 4) << "no current value";
    EXPECT_EQ(copy.referenceValue, Engine::Ref<UiDataStorageNode>(shared));
    // The original's flag was lowered just before copying; the copy starts with its own flag
    // raised, like a fresh value.
    EXPECT_TRUE(copy.AcquireChanged());
    copy.SetValue(1);
    EXPECT_EQ(calls, 0) << "no subscribers";
    EXPECT_EQ(original.Value(), 8);
}

TEST_F(DataValue, ALocalisedValueKeepsItsStringAndReportsAKeyChange) {
    UiDataStorageNode::LocalisationValue text;
    int assigned = 0, changed = 0, set = 0, unset = 0;
    text.onAssigned += [&assigned](const auto&, const auto&) { ++assigned; };
    text.onChanged += [&changed](const auto&, const auto&) { ++changed; };
    text.onSet += [&set](const auto&) { ++set; };
    text.onUnset += [&unset] { ++unset; };
    static_cast<void>(text.AcquireChanged());

    text.SetValue(std::make_shared<Kestrune::LocalisationString>("loc_a"));
    const std::shared_ptr<Kestrune::LocalisationString> held = text.Value();
    static_cast<void>(text.AcquireChanged());
    // A different string object with the same key: the assigned event is raised, but not the
    // changed one.
    text.SetValue(std::make_shared<Kestrune::LocalisationString>("loc_a"));
    EXPECT_FALSE(text.AcquireChanged()) << "the same key";
    text.SetValue(std::make_shared<Kestrune::LocalisationString>("loc_b"));
    EXPECT_TRUE(text.AcquireChanged()) << "another key";
    // The new key goes into the string already held instead of replacing the object, so a pointer
    // taken earlier shows "loc_b" too.
    EXPECT_EQ(text.Value(), held) << "views keep the one held string";
    EXPECT_EQ(text.Value()->Key(), "loc_b");
    EXPECT_EQ(text.Value()->Value(), "*loc_b");
    EXPECT_EQ(assigned, 3);
    EXPECT_EQ(set, 1);
    // The two changes are from none to loc_a and from loc_a to loc_b. The repeated loc_a is
    // counted in assigned only.
    EXPECT_EQ(changed, 2);

    text.Unset();
    EXPECT_EQ(unset, 1);
    EXPECT_EQ(changed, 3) << "the held string to none";
    text.SetValue(std::make_shared<Kestrune::LocalisationString>("loc_c"));
    EXPECT_EQ(text.Value()->Key(), "loc_c");
    // Unset let go of the held string, so the next assignment starts with another object, and
    // holders of the old one do not see loc_c.
    EXPECT_NE(text.Value(), held);
    TestSupport::ExpectThrows<Engine::ArgumentNullException>([&] { text.SetValue(nullptr); }, "Value cannot be null.");
}

} // namespace

namespace {

using namespace UiDataTesting;

class TypedValues : public UiDataTest {};

// An empty parent leaves the transform as a root. The hierarchy is built in call order, which the
// search test depends on.
Engine::Ref<Engine::UI::RectTransform> MakeRect(const std::string& name, const Engine::Ref<Engine::UI::RectTransform>& parent) {
    const Engine::Ref<Engine::SceneObject> object = Engine::SceneObject::Create(name);
    const Engine::Ref<Engine::UI::RectTransform> rect = object->AddComponent<Engine::UI::RectTransform>();
    if (parent) rect->SetParent(parent, false);
    return rect;
}

TEST_F(TypedValues, ARectTransformChildFindsItsDescendantByNameDepthFirst) {
    const Engine::Ref<Engine::UI::RectTransform> root = MakeRect("Root", {});
    const Engine::Ref<Engine::UI::RectTransform> panel = MakeRect("Panel", root);
    const Engine::Ref<Engine::UI::RectTransform> deep = MakeRect("Label", panel);
    // Direct child of the root but added after the panel. Depth first reaches the label inside the
    // panel before this one; a search level by level would find this one first.
    const Engine::Ref<Engine::UI::RectTransform> late = MakeRect("Label", root);
    // The panel is switched off to show that the search also goes through inactive objects.
    panel->sceneObject()->SetActive(false);
    struct Row {
        const char* child;
        Engine::Ref<Engine::UI::RectTransform> expected;
    };
    // An empty name and a name that is not found both give the root itself, never an empty
    // reference. Case counts, so "label" does not find "Label" and gives the root.
    const Row rows[] = {{"", root}, {"Root", root}, {"Label", deep}, {"Panel", panel}, {"Missing", root}, {"label", root}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.child);
        EXPECT_EQ(UiDataStorageNode::RectTransformChild(root, row.child).RectTransform(), row.expected);
    }
    EXPECT_NE(late, deep);

    UiDataStorageNode::RectTransformChildValue value;
    value.SetValue({root, "Label"});
    static_cast<void>(value.AcquireChanged());
    value.SetValue({root, "Label"});
    EXPECT_FALSE(value.AcquireChanged()) << "the same root and name";
    value.Unset();
    EXPECT_TRUE(value.AcquireChanged());
}

TEST_F(TypedValues, EmptyValuesAreSetsAndObjectsCompareByIdentity) {
    UiDataStorageNode::StringValue text;
    // Empty is a value of its own: the text counts as assigned and reads as "", unlike a text that
    // was never set.
    text.SetEmpty();
    EXPECT_TRUE(text.Assigned());
    EXPECT_EQ(text.Value(), "");

    UiDataStorageNode::CacheUrlValue url;
    url.SetEmpty();
    ASSERT_TRUE(url.Assigned());
    const std::shared_ptr<Kestrune::CacheUrl> first = url.Value();
    static_cast<void>(url.AcquireChanged());
    // URLs are compared by object and each SetEmpty makes a new one, so this is a change although
    // both are empty.
    url.SetEmpty();
    EXPECT_TRUE(url.AcquireChanged()) << "a new empty URL is another object";
    EXPECT_NE(url.Value(), first);

    UiDataStorageNode::StringIntPairValue pair;
    pair.SetEmpty();
    static_cast<void>(pair.AcquireChanged());
    // Pairs are compared by content, unlike the URLs above: an empty name with 0 equals what
    // SetEmpty stored.
    pair.SetValue({"", 0});
    EXPECT_FALSE(pair.AcquireChanged());
    pair.SetValue({"speed", 0});
    EXPECT_TRUE(pair.AcquireChanged());

    UiDataStorageNode::TextAnchorValue anchor;
    anchor.SetValue(Engine::UI::TextAnchor::UpperLeft);
    static_cast<void>(anchor.AcquireChanged());
    anchor.SetValue(Engine::UI::TextAnchor::MiddleCenter);
    EXPECT_TRUE(anchor.AcquireChanged());
    anchor.Unset();
    EXPECT_EQ(anchor.Assigned(), false);
}

} // namespace
