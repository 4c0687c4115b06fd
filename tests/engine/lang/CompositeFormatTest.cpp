/*
 * Checks how FormatComposite replaces items of the form {index,width:format} in a text with its
 * arguments, following C#. A table pairs formats and arguments with the expected text, and
 * separate tests cover malformed formats, indexes without an argument and bad number formats. The
 * function is called with nothing but its inputs, so the tests need no engine and no order.
 */
#include "engine/lang/CompositeFormat.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "engine/lang/Exception.h"
#include "support/ExpectThrow.h"

namespace {

using Engine::Value;
using Engine::Text::FormatComposite;

// One row of the table; the args are addressed by zero-based index from the format.
struct FormatCase {
    const char* format;
    std::vector<Value> args;
    const char* expected;
};

// GoogleTest finds this overload by the argument's type and uses it to show the row in its output;
// without it the struct would be printed as raw bytes.
void PrintTo(const FormatCase& c, std::ostream* os) { *os << '"' << c.format << '"'; }

class CompositeFormatText : public ::testing::TestWithParam<FormatCase> {};

TEST_P(CompositeFormatText, MatchesCSharp) {
    const FormatCase& c = GetParam();
    EXPECT_EQ(FormatComposite(c.format, c.args), c.expected) << c.format;
}

// A positive width pads on the left and a negative one on the right: 42 in {0,5} gets three
// spaces. Text longer than the width is never cut, and the width counts characters, not bytes. In
// {{{0}}} the outer pairs are literal braces around the item. Hex digits follow the argument's
// type, so -1 gives 8 digits as a 32-bit and 16 as a 64-bit integer.
INSTANTIATE_TEST_SUITE_P(
    Items, CompositeFormatText,
    ::testing::Values(
        FormatCase{"plain text", {}, "plain text"},
        FormatCase{"{0}: {1}", {Value("Tag"), Value("message")}, "Tag: message"},
        FormatCase{"{1}{0}{1}", {Value(1), Value(2)}, "212"},
        FormatCase{"{{0}} and }}", {Value(1)}, "{0} and }"},
        FormatCase{"{{{0}}}", {Value(7)}, "{7}"},
        FormatCase{"[{0,5}]", {Value(42)}, "[   42]"},
        FormatCase{"[{0,-5}]", {Value(42)}, "[42   ]"},
        FormatCase{"[{0,2}]", {Value("longer")}, "[longer]"},
        FormatCase{"[{0 , -4 }]", {Value(7)}, "[7   ]"},
        FormatCase{"[{0,4}]", {Value("\xC3\xA9")}, "[   \xC3\xA9]"}, // one character, two bytes
        FormatCase{"{0:F2}", {Value(2.5f)}, "2.50"},
        FormatCase{"{0:F1}", {Value(0.25)}, "0.3"},  // exact tie: away from zero, as C#
        FormatCase{"[{0,8:N1}]", {Value(1234.56)}, "[ 1,234.6]"},
        FormatCase{"{0:D4}", {Value(std::int32_t{-42})}, "-0042"},
        FormatCase{"{0:X}", {Value(std::int32_t{-1})}, "FFFFFFFF"},
        FormatCase{"{0:X}", {Value(std::int64_t{-1})}, "FFFFFFFFFFFFFFFF"},
        FormatCase{"{0:x2}", {Value(std::uint8_t{171})}, "ab"},
        FormatCase{"{0}", {Value(0.1f)}, "0.1"},
        FormatCase{"{0}", {Value(1e20)}, "1E+20"},
        FormatCase{"{0:0.##}", {Value(3.14159)}, "3.14"},
        FormatCase{"<{0}>", {Value()}, "<>"},
        FormatCase{"{0} {1}", {Value(true), Value(false)}, "True False"},
        FormatCase{"{0:F2}", {Value("text")}, "text"})); // strings ignore the format part

TEST(CompositeFormat, MalformedFormatsThrowFormatException) {
    const std::vector<Value> args = {Value(1), Value(2)};
    // A space before the index is refused, although spaces around the comma and the width are
    // accepted in the table above. A stray closing brace is an error too, not literal text.
    for (const char* format :
         {"{", "{0", "}", "a } b", "{a}", "{ 0}", "{-1}", "{0,}", "{0,-}", "{0,x}", "{0:F2", "{0 x}", "{0:{}"}) {
        SCOPED_TRACE(format);
        TestSupport::ExpectThrows<Engine::FormatException>(
            [&] { FormatComposite(format, args); },
            "Input string was not in a correct format.");
    }
}

// An item needs an argument at its index: with one argument, {1} is already too far. The message
// differs from the one for malformed text.
TEST(CompositeFormat, IndexPastTheArgumentsThrows) {
    const std::vector<Value> args = {Value(1)};
    TestSupport::ExpectThrows<Engine::FormatException>(
        [&] { FormatComposite("{0} {1}", args); },
        "Index (zero based) must be greater than or equal to zero and less than the size of the argument list.");
}

// The item itself is well formed here; it is the number format that is refused, and the exception
// must not be swallowed or turned into text.
TEST(CompositeFormat, BadNumberFormatPartReachesTheCaller) {
    const std::vector<Value> args = {Value(1.5)};
    EXPECT_THROW(FormatComposite("{0:Q5}", args), Engine::FormatException);
}

} // namespace
