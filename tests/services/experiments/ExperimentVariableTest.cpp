/*
 * Checks single experiment variables without a remote payload: the tests create variables on a
 * running standalone manager, pass texts straight to Set and Clear through the untyped interface,
 * and compare the value, the stored text and the number of change events. One table of rows covers
 * the texts that each kind of variable accepts or refuses. A second table feeds the static
 * wildcard matcher, which needs neither engine nor manager. The remaining tests cover start
 * values, the rules for identifiers and the way segment variables follow their pattern.
 */
#include "services/experiments/BaseTemplateExperimentManager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ExperimentFixture.h"
#include "engine/lang/Exception.h"
#include "support/ExpectThrow.h"
#include "support/ParamName.h"

namespace {

using namespace ExperimentTesting;
using Manager = Template::BaseTemplateExperimentManager;
using Kestrune::VersionNumber;

// The manager already holds its base set when a test begins, so identifiers such as ad_interval
// are taken and the tests use names of their own, such as probe or flag.
class ExperimentVariableTest : public ExperimentFixture {
protected:
    Engine::Ref<StandaloneTestInitialiser> initialiser;
    // Borrowed from the initialiser's experiments reference and valid only while that manager
    // lives.
    Manager* manager = nullptr;

    void SetUp() override {
        // Has to come first: it opens the store and creates the runtime configuration, without
        // which Initialise throws.
        ExperimentFixture::SetUp();
        initialiser = Start<StandaloneTestInitialiser>();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs with a
        // null manager.
        ASSERT_TRUE(initialiser->experiments);
        manager = initialiser->experiments.Get();
    }

    // The fallback text keeps a missing key apart from a key that holds an empty text, which a
    // segment variable accepts.
    std::string Stored(const std::string& id) { return initialiser->SaveGameManager()->GetString("StoredExperiments" + id, "<absent>"); }
    bool HasStored(const std::string& id) { return initialiser->SaveGameManager()->HasKey("StoredExperiments" + id); }

    template <typename T>
    static Manager::IVariable<>& Untyped(const std::shared_ptr<Manager::IVariable<T>>& variable) {
        // Casting a reference throws std::bad_cast when the variable lacks the untyped interface,
        // so a mismatch cannot pass as null. The result owns nothing: RemoteText passes a
        // temporary pointer and goes on using the reference, which relies on the manager holding
        // the variable as well.
        return dynamic_cast<Manager::IVariable<>&>(*variable);
    }
    template <typename T>
    static std::shared_ptr<int> CountChanges(const std::shared_ptr<Manager::IVariable<T>>& variable) {
        auto count = std::make_shared<int>(0);
        // The listener captures the shared pointer by value, so the counter outlives this function
        // for as long as either the variable or the test holds it.
        variable->ValueHasChanged().Add(Engine::Action<>([count] { ++*count; }));
        return count;
    }
};

// ---- Remote texts by kind ----

enum class Kind { Boolean, Integer, Double, Vector2, Version, Enumeration };

struct TextRow {
    const char* name;
    Kind kind;
    const char* text;
    bool accepted;
    /// StringValue afterwards: the parsed value, or the default when refused.
    const char* value;
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name; without it a
// failure would show the raw bytes of the struct.
void PrintTo(const TextRow& row, std::ostream* out) { *out << row.name; }

// The fixture already derives from testing::Test, so only the parameter interface is added.
// TestWithParam would bring in a second Test base.
class RemoteText : public ExperimentVariableTest, public ::testing::WithParamInterface<TextRow> {};

TEST_P(RemoteText, IsParsedOrRefusedWithoutChange) {
    const TextRow& row = GetParam();
    // One pointer serves all the kinds, and each case must set it, since it is used straight after
    // the switch. The identifier probe can repeat because every row runs as a test with a manager
    // of its own.
    Manager::IVariable<>* variable = nullptr;
    switch (row.kind) {
    case Kind::Boolean: variable = &Untyped(manager->CreateBooleanVariable("probe", false)); break;
    case Kind::Integer: variable = &Untyped(manager->CreateIntegerVariable("probe", 7)); break;
    case Kind::Double: variable = &Untyped(manager->CreateDoubleVariable("probe", 2.5)); break;
    case Kind::Vector2: variable = &Untyped(manager->CreateVector2Variable("probe", Engine::Vector2(1.0f, 2.0f))); break;
    case Kind::Version: variable = &Untyped(manager->CreateVersionNumberVariable("probe", VersionNumber("14.5.0"))); break;
    case Kind::Enumeration:
        variable = &Untyped(manager->CreateEnumerationVariable("probe", Template::TemplateGameManager::ContinueLayout::Layout01));
        break;
    }
    // The result has to be checked as well as the value: off is accepted by a variable whose
    // default is already False, so the value looks the same as after a refusal.
    EXPECT_EQ(variable->Set(row.text), row.accepted);
    // The value is printed in its own form, not as it was sent: -2.5E-1 reads back as -0.25 and
    // layout02 as Layout02.
    EXPECT_EQ(variable->StringValue(), row.value);
    // An accepted text is stored exactly as received; a refused one leaves the store alone.
    EXPECT_EQ(Stored("probe"), row.accepted ? std::string(row.text) : std::string("<absent>"));
}

// The rows sit on the edges of each format. 2147483647 is the largest 32-bit integer, and one more
// is refused instead of wrapping. Spaces around a number are accepted, but not around a boolean.
// 1e40 fits a double but not the float components of a vector, so the whole vector is refused.
// Enumerations go by name in any case, never by number.
INSTANTIATE_TEST_SUITE_P(
    ExperimentVariable, RemoteText,
    ::testing::Values(
        TextRow{"BooleanYesInCapitals", Kind::Boolean, "YES", true, "True"}, TextRow{"BooleanOff", Kind::Boolean, "off", true, "False"},
        TextRow{"BooleanOne", Kind::Boolean, "1", true, "True"}, TextRow{"BooleanTwoRefused", Kind::Boolean, "2", false, "False"},
        TextRow{"BooleanPaddedRefused", Kind::Boolean, " true", false, "False"},
        TextRow{"IntegerWithSignAndSpaces", Kind::Integer, " -42 ", true, "-42"}, TextRow{"IntegerPlus", Kind::Integer, "+5", true, "5"},
        TextRow{"IntegerMaximum", Kind::Integer, "2147483647", true, "2147483647"},
        TextRow{"IntegerOutOfRangeRefused", Kind::Integer, "2147483648", false, "7"},
        TextRow{"IntegerFractionRefused", Kind::Integer, "1.5", false, "7"}, TextRow{"IntegerEmptyRefused", Kind::Integer, "", false, "7"},
        TextRow{"IntegerDoubleSignRefused", Kind::Integer, "+-3", false, "7"},
        TextRow{"DoubleHalfLocaleFree", Kind::Double, "0.5", true, "0.5"}, TextRow{"DoubleExponent", Kind::Double, "-2.5E-1", true, "-0.25"},
        TextRow{"DoubleInteger", Kind::Double, " 30 ", true, "30"}, TextRow{"DoubleLeadingPoint", Kind::Double, ".5", true, "0.5"},
        TextRow{"DoubleDecimalCommaRefused", Kind::Double, "0,5", false, "2.5"},
        TextRow{"DoubleGroupSeparatorRefused", Kind::Double, "1,000.5", false, "2.5"},
        TextRow{"DoubleNaNRefused", Kind::Double, "nan", false, "2.5"}, TextRow{"DoubleInfinityRefused", Kind::Double, "-inf", false, "2.5"},
        TextRow{"DoubleOverflowRefused", Kind::Double, "1e999", false, "2.5"}, TextRow{"DoubleWordRefused", Kind::Double, "abc", false, "2.5"},
        TextRow{"DoubleHexRefused", Kind::Double, "0x10", false, "2.5"},
        TextRow{"Vector2Bracketed", Kind::Vector2, "(3, 4)", true, "(3, 4)"}, TextRow{"Vector2Bare", Kind::Vector2, "0.5,-1", true, "(0.5, -1)"},
        TextRow{"Vector2SemicolonRefused", Kind::Vector2, "3;4", false, "(1, 2)"},
        TextRow{"Vector2ThreePartsRefused", Kind::Vector2, "1,2,3", false, "(1, 2)"},
        TextRow{"Vector2FloatOverflowRefused", Kind::Vector2, "(1e40, 1)", false, "(1, 2)"},
        TextRow{"VersionDotted", Kind::Version, "15.1.2", true, "15.1.2"}, TextRow{"VersionEmptyRefused", Kind::Version, "", false, "14.5.0"},
        TextRow{"VersionLetterRefused", Kind::Version, "1.x", false, "14.5.0"},
        TextRow{"EnumerationAnyCase", Kind::Enumeration, "layout02", true, "Layout02"},
        TextRow{"EnumerationUnknownRefused", Kind::Enumeration, "Layout03", false, "Layout01"},
        TextRow{"EnumerationNumberRefused", Kind::Enumeration, "1", false, "Layout01"}),
    TestSupport::RowName{});

// ---- Set, Clear and the change event ----

TEST_F(ExperimentVariableTest, SetStoresEveryTextButRaisesOnlyOnAChange) {
    const auto variable = manager->CreateBooleanVariable("flag", false);
    const auto changes = CountChanges(variable);
    EXPECT_TRUE(Untyped(variable).Set("1"));
    // A new text for the same value: the store moves from 1 to true, but the value stays true and
    // so no second event is raised.
    EXPECT_TRUE(Untyped(variable).Set("true"));
    EXPECT_EQ(*changes, 1);
    EXPECT_EQ(Stored("flag"), "true");
    // The refusal must leave the value, the stored text and the event count as the previous call
    // left them.
    EXPECT_FALSE(Untyped(variable).Set("2"));
    EXPECT_TRUE(variable->Value());
    EXPECT_EQ(Stored("flag"), "true");
    EXPECT_EQ(*changes, 1);
}

TEST_F(ExperimentVariableTest, ClearGoesBackToTheDefaultAndDeletesTheStoredText) {
    const auto variable = manager->CreateIntegerVariable("count", 3);
    const auto changes = CountChanges(variable);
    Untyped(variable).Clear();
    EXPECT_EQ(*changes, 0) << "already at its default";
    ASSERT_TRUE(Untyped(variable).Set("9"));
    // Going from 9 back to 3 is a real change and raises the second event; the first came from
    // setting 9.
    Untyped(variable).Clear();
    EXPECT_EQ(variable->Value(), 3);
    EXPECT_FALSE(HasStored("count"));
    EXPECT_EQ(*changes, 2);
}

TEST_F(ExperimentVariableTest, EqualVersionsRaiseNoEvent) {
    const auto variable = manager->CreateVersionNumberVariable("att_ver", VersionNumber("14.5.0"));
    const auto changes = CountChanges(variable);
    // The missing last part counts as zero, so 14.5 equals 14.5.0. The text is accepted, yet the
    // value has not changed.
    EXPECT_TRUE(Untyped(variable).Set("14.5"));
    EXPECT_EQ(*changes, 0);
    EXPECT_TRUE(variable->Compare(VersionNumber("14.5")));
}

TEST_F(ExperimentVariableTest, StartValueReadsTheStoreOnlyWhenAskedNotToUseIt) {
    // Both texts are stored before the variables exist, because a start value is read only at
    // creation.
    initialiser->SaveGameManager()->SetString("StoredExperimentsfromstore", "12");
    initialiser->SaveGameManager()->SetString("StoredExperimentsbadstore", "twelve");
    // useStoredValue true starts from the default although the key holds a parsable text.
    EXPECT_EQ(manager->CreateIntegerVariable("fromstore", 1, true)->Value(), 1);
    EXPECT_EQ(manager->CreateIntegerVariable("nostore", 1, false)->Value(), 1) << "nothing stored";
    // False makes creation read the store, but a text that does not parse falls back to the
    // default and raises no exception.
    EXPECT_EQ(manager->CreateIntegerVariable("badstore", 1, false)->Value(), 1) << "stored text refused";
}

TEST_F(ExperimentVariableTest, ParsableStoredTextIsTheStartValueWithoutTheStore) {
    initialiser->SaveGameManager()->SetString("StoredExperimentsseconds", "12.5");
    EXPECT_EQ(manager->CreateDoubleVariable("seconds", 1, false)->Value(), 12.5);
}

TEST_F(ExperimentVariableTest, IdentifierOfMoreThanTwelveCharactersIsRefused) {
    // Exactly twelve characters is still allowed; the next call uses thirteen.
    EXPECT_EQ(manager->CreateBooleanVariable("abcdefghijkl", false)->Id(), "abcdefghijkl");
    TestSupport::ExpectThrows<Engine::InvalidOperationException>(
        [&] { manager->CreateBooleanVariable("abcdefghijklm", false); },
        "Experiment ID: abcdefghijklm: is too long. Maximum id length is 12");
    // The length is checked before the variable is registered, so a refused identifier leaves
    // nothing behind in the set.
    EXPECT_FALSE(manager->ExperimentSet().contains("abcdefghijklm"));
}

TEST_F(ExperimentVariableTest, SecondVariableOfAnIdentifierIsRefused) {
    // The base set created ad_interval during Initialise, so the clash comes with the first call
    // made here.
    TestSupport::ExpectThrows<Engine::ArgumentException>([&] { manager->CreateDoubleVariable("ad_interval", 1); },
                                                         "An item with the same key has already been added. Key: ad_interval");
    EXPECT_EQ(manager->AdvertInterval()->Value(), 120) << "the first variable stays";
}

// ---- Wildcard segments ----

struct WildcardRow {
    const char* name;
    const char* pattern;
    const char* text;
    bool match;
};

void PrintTo(const WildcardRow& row, std::ostream* out) { *out << row.name; }

// Match is static and works on plain strings, so these rows run without the engine fixture.
class WildcardMatch : public ::testing::TestWithParam<WildcardRow> {};

TEST_P(WildcardMatch, MatchesTheWholeTextCaseSensitively) {
    const WildcardRow& row = GetParam();
    EXPECT_EQ(Manager::WildcardVariable::Match(row.pattern, row.text), row.match);
}

// The rows keep only the pointer from c_str(), so the string must live at namespace scope and stay
// unchanged until the last test has run.
const std::string kManyA(2000, 'a');

// In the backtracking row the first star takes x, the a matches, the second star stretches over
// xxa and the b closes the text. The dot, bracket and bar rows fail if a pattern is ever handed to
// a regular expression unescaped. The long miss guards the running time: with the first a fixed,
// the other six could be placed among 1999 letters in nearly 10 to the power of 17 ways, so a
// matcher that retried every star would not finish.
INSTANTIATE_TEST_SUITE_P(
    ExperimentVariable, WildcardMatch,
    ::testing::Values(WildcardRow{"StarMatchesNothing", "Seg*", "Seg", true}, WildcardRow{"StarMatchesOne", "Seg*", "Seg7", true},
                      WildcardRow{"StarMatchesRun", "Seg*", "SegA1", true}, WildcardRow{"CaseMatters", "Seg*", "seg7", false},
                      WildcardRow{"QuestionNeedsOne", "A?", "A", false}, WildcardRow{"QuestionTakesOne", "A?", "AB", true},
                      WildcardRow{"QuestionTakesOnlyOne", "A?", "ABC", false}, WildcardRow{"WholeTextOnly", "Seg", "Seg7", false},
                      WildcardRow{"StarInTheMiddle", "us*paying", "usdaypaying", true},
                      WildcardRow{"StarNeedsTheTail", "us*paying", "uspayingx", false},
                      WildcardRow{"StarsBacktrackToTheLast", "*a*b", "xaxxab", true},
                      WildcardRow{"DotIsLiteral", "tier1.*", "tier1.x", true}, WildcardRow{"DotIsNotAnyCharacter", "tier1.*", "tier1x", false},
                      WildcardRow{"BracketsAreLiteral", "[ab]", "[ab]", true}, WildcardRow{"BracketsAreNoClass", "[ab]", "a", false},
                      WildcardRow{"AlternationIsLiteral", "a|b", "a", false}, WildcardRow{"LoneStarMatchesEmpty", "*", "", true},
                      WildcardRow{"ManyStarsOnALongMiss", "a*a*a*a*a*a*a*b", kManyA.c_str(), false},
                      WildcardRow{"ManyStarsOnALongHit", "a*a*a*a*a*a*a*", kManyA.c_str(), true}),
    TestSupport::RowName{});

TEST_F(ExperimentVariableTest, WildcardVariableComparesSegmentsAgainstItsValue) {
    const auto segment = manager->CreateWildcardVariable("no_seg", "Seg*");
    EXPECT_TRUE(segment->Compare("Seg7"));
    EXPECT_FALSE(segment->Compare("seg7"));
    // An empty text is a valid value for a segment, unlike for an integer or a version, and a
    // remote payload can use it to switch a segment off.
    ASSERT_TRUE(Untyped(segment).Set(""));
    // The rule belongs to the variable and not to the matcher, for which a lone star does match an
    // empty text.
    EXPECT_FALSE(segment->Compare("")) << "an empty value matches nothing";
    EXPECT_FALSE(segment->Compare("Seg7"));
    ASSERT_TRUE(Untyped(segment).Set("A?"));
    EXPECT_TRUE(segment->Compare("AB"));
    // Clear has to rebuild the pattern along with the value, or the comparisons below would still
    // go by A?.
    Untyped(segment).Clear();
    EXPECT_TRUE(segment->Compare("SegA1")) << "back on its default";
    EXPECT_FALSE(segment->Compare("AB"));
}

TEST_F(ExperimentVariableTest, ListenerSeesTheRebuiltPatternWhenTheValueChanges) {
    const auto segment = manager->CreateWildcardVariable("seg_listen", "A*");
    std::vector<bool> seen;
    // Compares from inside the event, so it records which pattern is in force at that moment.
    // Capturing by reference also avoids a cycle in which the variable's own listener would keep
    // it alive.
    segment->ValueHasChanged().Add(Engine::Action<>([&] { seen.push_back(segment->Compare("B1")); }));
    ASSERT_TRUE(Untyped(segment).Set("B*"));
    Untyped(segment).Clear();
    // B1 matches B* after Set and no longer matches A* after Clear. If the event were raised
    // before the pattern was rebuilt, the two results would be swapped.
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
}

TEST_F(ExperimentVariableTest, EmptyDefaultSegmentsMatchNoPlayer) {
    // The test leaves the segment defaults of the runtime configuration as they are, and they are
    // empty. An empty segment must match nobody, or players without a segment would lose rewarded
    // videos.
    EXPECT_FALSE(manager->RewardedVideoDisabledSegment()->Compare(""));
    EXPECT_FALSE(manager->RewardedVideoDisabledSegment()->Compare("uspaying"));
}

} // namespace
