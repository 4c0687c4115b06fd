/*
 * Checks a version number held as a list of 32-bit integers: parsing, printing, comparison,
 * arithmetic on the last part and operations on the outer parts. Two views of the same value run
 * through the tests. Comparison and hashing treat missing trailing parts as zero, so 1.2 equals
 * 1.2.0, while printing, length and the sub-version operations go by the parts actually present. A
 * default-constructed value has no parts at all and is checked separately from Zero, which has
 * one.
 */
#include "framework/core/versioning/VersionNumber.h"

#include <gtest/gtest.h>

#include <string>
#include <unordered_set>

#include "engine/lang/Exception.h"
#include "engine/lang/Registry.h"
#include "engine/lang/Value.h"
#include "support/ExpectThrow.h"

namespace {

using Kestrune::VersionNumber;

// Shortens the tables below. It uses the throwing constructor, so a mistyped version fails the
// test with an exception.
VersionNumber V(const char* text) { return VersionNumber(text); }

TEST(VersionNumber, ParsesEachPartAsAnIntegerWithWhiteSpaceAndSign) {
    struct Row {
        const char* text;
        const char* written;
        int length;
    };
    // The length counts the parts as written, so 1.2.0 has three. Only the form of each part is
    // normalised, and the last row covers both ends of the 32-bit range.
    const Row rows[] = {
        {"1", "1", 1},
        {"1.4", "1.4", 2},
        {"2.0.13", "2.0.13", 3},
        {"1.2.0", "1.2.0", 3},       // kept as written: nothing dropped
        {"01.2", "1.2", 2},          // leading zeros read away
        {" 1. 2", "1.2", 2},         // white space before each part
        {"1 .2 ", "1.2", 2},         // and after it
        {"\t3\n.4", "3.4", 2},
        {"+1.-1", "1.-1", 2},        // a leading sign on any part
        {"2147483647.-2147483648", "2147483647.-2147483648", 2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        VersionNumber parsed;
        ASSERT_TRUE(VersionNumber::TryParse(row.text, parsed));
        EXPECT_EQ(parsed.ToString(), row.written);
        EXPECT_EQ(parsed.Length(), row.length);
        EXPECT_EQ(VersionNumber(row.text).ToString(), row.written);
    }
}

TEST(VersionNumber, RejectsTextThatIsNotDottedIntegers) {
    // The rows include empty parts, a space inside a part or between sign and digits, a sign
    // without digits, and values one step outside the 32-bit range.
    const char* rows[] = {"", "1.2a", "a", "1..2", ".1", "1.", "1.2.", "1,2", "1.2.3-beta", "1 2", "- 1",
                          "2147483648", "1.-2147483649", "0x10", "1.5e2", "1.+"};
    for (const char* text : rows) {
        SCOPED_TRACE(text);
        // Starts at 7 so that a failed parse visibly overwrites the result. It becomes the
        // one-part version 0, not a default value, whose length would be 0.
        VersionNumber parsed(7);
        EXPECT_FALSE(VersionNumber::TryParse(text, parsed));
        EXPECT_EQ(parsed.ToString(), "0");
        EXPECT_EQ(parsed.Length(), 1);
        // The constructor refuses the same texts by throwing, with the text placed unchanged in
        // the message.
        TestSupport::ExpectThrows<Engine::ArgumentException>(
            [&] { VersionNumber failing(text); },
            std::string("Value: ") + text + ": is not a valid version number", "stringValue");
    }
}

TEST(VersionNumber, ComparesComponentWiseWithMissingComponentsAsZero) {
    struct Row {
        const char* lhs;
        const char* rhs;
        int expected;
    };
    // Parts compare as numbers from the left, so 1.10 is above 1.9. A missing part counts as zero,
    // which puts 1.-1 below 1.
    const Row rows[] = {
        {"1.2", "1.2.0", 0},   {"1.2", "1.2.0.0", 0}, {"1.2.0", "1.2", 0},  {"1.2", "1.2.1", -1},
        {"1.10", "1.9", 1},    {"1.-1", "1", -1},     {"2", "1.99", 1},     {"0", "0.0.0", 0},
        {"1.2.3", "1.2.4", -1}, {"3", "2.999", 1},    {"-1", "0", -1},      {"1.0.0.1", "1", 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.lhs) + " vs " + row.rhs);
        const VersionNumber a = V(row.lhs);
        const VersionNumber b = V(row.rhs);
        EXPECT_EQ(a.CompareTo(b), row.expected);
        // Swapping the operands must flip the sign, including where the two sides differ in
        // length.
        EXPECT_EQ(b.CompareTo(a), -row.expected);
        EXPECT_EQ(a == b, row.expected == 0);
        EXPECT_EQ(a != b, row.expected != 0);
        EXPECT_EQ(a < b, row.expected < 0);
        EXPECT_EQ(a <= b, row.expected <= 0);
        EXPECT_EQ(a > b, row.expected > 0);
        EXPECT_EQ(a >= b, row.expected >= 0);
        EXPECT_EQ(a.Equals(b), row.expected == 0);
        // Versions that compare equal must share a hash even if their lengths differ, or hashed
        // containers would keep them as separate entries.
        if (row.expected == 0) {
            EXPECT_EQ(a.GetHashCode(), b.GetHashCode());
        }
    }
    // Extreme components compare as integers, not by a difference that would overflow.
    EXPECT_LT(V("-2147483648"), V("2147483647"));
}

TEST(VersionNumber, EqualVersionsShareAHashedSetEntry) {
    std::unordered_set<VersionNumber> set{V("1.2"), V("1.2.0"), V("1.2.0.0"), V("1.3")};
    // The first three entries are one version written at different lengths, so with 1.3 the set
    // holds two.
    EXPECT_EQ(set.size(), 2u);
    EXPECT_TRUE(set.contains(V("1.2.0.0.0")));
}

TEST(VersionNumber, BoxedComparisonNeedsAVersionNumber) {
    const VersionNumber version = V("1.2");
    EXPECT_EQ(version.CompareTo(Engine::Value::From(V("1.2.0"))), 0);
    EXPECT_EQ(version.CompareTo(Engine::Value::From(V("1.3"))), -1);
    EXPECT_TRUE(version.Equals(Engine::Value::From(V("1.2.0"))));
    EXPECT_FALSE(version.Equals(Engine::Value()));
    EXPECT_FALSE(version.Equals(Engine::Value("1.2")));
    // Equality with another type or with null is simply false, but ordering has no answer for
    // another type and throws.
    EXPECT_THROW((void)version.CompareTo(Engine::Value("1.2")), Engine::InvalidCastException);
    EXPECT_THROW((void)version.CompareTo(Engine::Value(12)), Engine::InvalidCastException);
    // The registry's value equality uses the same rule.
    EXPECT_EQ(Engine::Value::From(V("1.2")), Engine::Value::From(V("1.2.0")));
}

TEST(VersionNumber, WritesToAGivenLengthWithZeros) {
    struct Row {
        const char* text;
        int length;
        const char* written;
    };
    // The length is a minimum. Shorter versions are filled up with zeros, while 1.2 at length 1
    // keeps both parts, and zero or a negative length changes nothing.
    const Row rows[] = {
        {"1", 3, "1.0.0"}, {"1.2", 1, "1.2"}, {"1.2", 2, "1.2"}, {"1.2", 4, "1.2.0.0"}, {"1.2.3", 0, "1.2.3"},
        {"1.2.3", -1, "1.2.3"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(V(row.text).ToString(row.length), row.written);
    }
}

TEST(VersionNumber, ConstructorsBuildComponents) {
    EXPECT_EQ(VersionNumber(5).ToString(), "5");
    // This form appends one part to an existing version.
    EXPECT_EQ(VersionNumber(V("1.2"), 7).ToString(), "1.2.7");
    EXPECT_EQ(VersionNumber(VersionNumber(3), -1).ToString(), "3.-1");
    EXPECT_EQ(VersionNumber::Zero().ToString(), "0");
    EXPECT_EQ(VersionNumber::Zero().Length(), 1);

    VersionNumber original = V("1.2");
    const VersionNumber copy(original);
    // The copy was taken before the increment and must not follow it, so the two may not share
    // their parts.
    ++original;
    EXPECT_EQ(copy.ToString(), "1.2");
    EXPECT_EQ(original.ToString(), "1.3");
}

TEST(VersionNumber, ArithmeticChangesOnlyTheLastComponentOfANewValue) {
    const VersionNumber version = V("1.2.9");
    // Nothing carries into the next part: 9 + 1 gives 10 in the last place, and 9 - 10 gives -1
    // there.
    EXPECT_EQ((version + 1).ToString(), "1.2.10");
    EXPECT_EQ((version - 10).ToString(), "1.2.-1");
    EXPECT_EQ((version + -9).ToString(), "1.2.0");
    EXPECT_EQ(version.ToString(), "1.2.9");

    VersionNumber counter = V("4");
    // The postfix forms return the value from before the change. The counter goes 4, 5, 6, 5, 4,
    // while the fourth call still reports 6.
    EXPECT_EQ((counter++).ToString(), "4");
    EXPECT_EQ(counter.ToString(), "5");
    EXPECT_EQ((++counter).ToString(), "6");
    EXPECT_EQ((counter--).ToString(), "6");
    EXPECT_EQ((--counter).ToString(), "4");

    // Wraps like C#'s unchecked int instead of overflowing.
    EXPECT_EQ((V("1.2147483647") + 1).ToString(), "1.-2147483648");
}

TEST(VersionNumber, RoundsUpToTheOuterVersion) {
    struct Row {
        const char* text;
        const char* rounded;
    };
    // Rounding drops the last part and adds one to the part before it, so 1.2.3 becomes 1.3. It
    // does so even if the dropped part is zero, and a version with one part stays as it is.
    const Row rows[] = {{"5", "5"}, {"1.2.3", "1.3"}, {"2.9", "3"}, {"1.2.0", "1.3"}, {"1.0.0.7", "1.0.1"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(V(row.text).Rounded().ToString(), row.rounded);
    }
}

TEST(VersionNumber, SubVersionsNeedFewerMatchingOuterComponents) {
    struct Row {
        const char* version;
        const char* outer;
        bool sub;
    };
    // The outer version must have fewer parts, and each of them must match. This goes by the parts
    // present and not by equality, so 1.2.0 lies within 1.2 although the two compare equal, while
    // 1.2 does not lie within 1.2.0.
    const Row rows[] = {
        {"1.2.5", "1.2", true},  {"1.2.5", "1", true},     {"1.2.5", "1.2.5", false}, {"1.2.5", "1.3", false},
        {"1.2", "1.2.0", false}, {"1.2.5", "2", false},    {"1", "1", false},         {"1.2.5.1", "1.2", true},
        {"1.0", "1.0", false},   {"1.2.0", "1.2", true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.version) + " in " + row.outer);
        EXPECT_EQ(V(row.version).IsSubVersion(V(row.outer)), row.sub);
    }
}

TEST(VersionNumber, ReplacesTheOuterPartOfSubVersionsOnly) {
    struct Row {
        const char* version;
        const char* from;
        const char* to;
        const char* result;
    };
    // The matching outer parts are swapped for the new ones and the rest is kept: with 1 replaced
    // by 7.1, 1.2.5 becomes 7.1.2.5. A version that is not a sub-version, such as 1.2 within 1.2
    // itself, comes back unchanged.
    const Row rows[] = {
        {"1.2.5", "1.2", "3", "3.5"},       {"1.2.5", "1", "7.1", "7.1.2.5"}, {"1.2", "1.2", "3", "1.2"},
        {"1.2.5", "1.3", "3", "1.2.5"},     {"1.2.5.6", "1.2", "9.9.9", "9.9.9.5.6"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.version);
        const VersionNumber version = V(row.version);
        EXPECT_EQ(version.ReplaceOuter(V(row.from), V(row.to)).ToString(), row.result);
        // The result is a new value; the version it was made from keeps its parts.
        EXPECT_EQ(version.ToString(), row.version);
    }
}

TEST(VersionNumber, DefaultValueComparesAsZeroAndRefusesToChange) {
    // Has no parts, unlike Zero, so it prints as nothing. Its missing parts still count as zero,
    // and it must therefore equal Zero and share its hash.
    const VersionNumber none;
    EXPECT_EQ(none.Length(), 0);
    EXPECT_EQ(none.ToString(), "");
    EXPECT_EQ(none.ToString(2), "0.0");
    EXPECT_EQ(none, VersionNumber::Zero());
    EXPECT_LT(none, V("0.1"));
    EXPECT_EQ(none.GetHashCode(), VersionNumber::Zero().GetHashCode());
    // An outer version without parts is shorter than 1 and has nothing that could fail to match.
    EXPECT_TRUE(V("1").IsSubVersion(none));
    // Arithmetic and rounding work on a last part, and here there is none, so both throw instead
    // of inventing one.
    EXPECT_THROW((void)(none + 1), Engine::NullReferenceException);
    EXPECT_THROW((void)none.Rounded(), Engine::NullReferenceException);
}

TEST(VersionNumber, IsRegisteredAsAStructWithPrivateComponents) {
    const Engine::Type& type = Engine::Registry::Global().Get<VersionNumber>();
    EXPECT_EQ(type.FullName(), "Kestrune.VersionNumber");
    EXPECT_EQ(type.Kind(), Engine::TypeKind::Struct);
    // The list of parts can be found through the registry but is marked as not public.
    const Engine::Member* components = type.FindMember("ValueList");
    ASSERT_NE(components, nullptr);
    EXPECT_FALSE(components->IsPublic());
    const Engine::Value boxed = Engine::Value::From(V("1.2.3"));
    EXPECT_EQ(boxed.ToString(), "1.2.3");
    // Reads the member through a pointer into the boxed value, so the box has to outlive the read.
    EXPECT_EQ(components->Get(boxed.ObjectPointer()).As<std::vector<std::int32_t>>(), (std::vector<std::int32_t>{1, 2, 3}));
}

} // namespace
