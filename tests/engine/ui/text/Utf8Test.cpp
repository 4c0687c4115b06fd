/*
 * Feeds broken and well-formed byte strings through lenient decoding, strict decoding, encoding
 * and two text components. One table gives the bytes and the code points they must become; the
 * lenient test checks the functions directly, and the layout test embeds the same bytes in markup
 * and compares character counts. A second table drives the strict functions, where a bad sequence
 * means refusal instead of a replacement.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TextTestSupport.h"
#include "engine/ui/text/RichText.h"
#include "engine/ui/text/Text.h"
#include "engine/lang/Utf8.h"

namespace {

namespace Utf8 = Engine::Utf8;
using Engine::Ref;
using TextTest::Fixture;

constexpr char32_t R = Utf8::kReplacementCharacter;

struct Row {
    const char* name;
    // Held as std::string so the nul row can give its length, 3; a plain C string would end after
    // "a". Literals such as "\xBF" "a" are split because a, b and c are hex digits and would join
    // the escape.
    std::string bytes;
    // "\xE0\x80\xAF" gives three replacements: 80 cannot follow E0, so E0 fails alone, then 80 and
    // AF are stray. "x\xF0\x9F\x98" gives one, since its three bytes are a good start cut short.
    std::u32string codePoints;
};

// Each bad sequence is one U+FFFD; decoding goes on at the byte that broke it.
const Row kRows[] = {
    {"ascii and multi-byte", "a\xC3\xBC\xE4\xB8\x96\xF0\x9F\x98\x80", U"aü世😀"},
    {"stray continuation bytes", "\x80\xBF" "a", {R, R, U'a'}},
    {"invalid lead bytes", "\xFF\xFE\xC0\xC1" "b", {R, R, R, R, U'b'}},
    {"overlong two bytes", "\xC0\xAF", {R, R}},
    {"overlong three bytes", "\xE0\x80\xAF", {R, R, R}},
    {"surrogate", "\xED\xA0\x80", {R, R, R}},
    {"past U+10FFFF", "\xF4\x90\x80\x80", {R, R, R, R}},
    {"truncated at the end", "x\xF0\x9F\x98", {U'x', R}},
    {"truncated before ascii", "\xE4\xB8" "c", {R, U'c'}},
    {"sequence broken by a lead byte", "\xC3\xE4\xB8\x96", {R, U'世'}},
    {"nul byte", std::string("a\0b", 3), {U'a', U'\0', U'b'}},
};

TEST(Utf8, DecodesEveryByteStringWithOneReplacementPerBadSequence) {
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(Utf8::ToCodePoints(row.bytes), row.codePoints);
        EXPECT_EQ(Utf8::CountCodePoints(row.bytes), static_cast<std::int32_t>(row.codePoints.size()));
        std::vector<Utf8::DecodedCodePoint> decoded;
        Utf8::Decode(row.bytes, decoded);
        // Stops here on a mismatch, because front() on an empty vector is undefined. No row is
        // empty.
        ASSERT_EQ(decoded.size(), row.codePoints.size());
        EXPECT_EQ(decoded.front().byteIndex, 0);
    }
    // Encoding: the valid ones round-trip; surrogates and values past U+10FFFF become U+FFFD.
    EXPECT_EQ(Utf8::FromCodePoints(U"aü世😀"), "a\xC3\xBC\xE4\xB8\x96\xF0\x9F\x98\x80");
    EXPECT_EQ(Utf8::FromCodePoints(std::u32string{char32_t{0xD800}, char32_t{0x110000}}), "\xEF\xBF\xBD\xEF\xBF\xBD");
}

TEST(Utf8, InvalidTextIsLaidOutAndDrawnByBothTexts) {
    Fixture f;
    const Ref<Engine::UI::RichText> rich = f.Make<Engine::UI::RichText>("Rich", {300, 100});
    const Ref<Engine::UI::Text> legacy = f.Make<Engine::UI::Text>("Legacy", {300, 100});
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.name);
        // Inside markup too: a tag with bad bytes is text.
        const std::string text = row.bytes + "<b>" + row.bytes + "</b><color=#ff\xC3>";
        rich->SetText(text);
        legacy->SetText(text);
        Engine::Application::Step(0.02);
        // The 12 are the characters of the bad colour tag, its stray byte counting as one. The
        // rich text consumes both bold tags; the legacy generator counts their 3 + 4 characters
        // too, hence the 7 below. For "\xC0\xAF" that makes 16 and 23.
        const auto expected = static_cast<std::int32_t>(2 * row.codePoints.size() + 12);
        EXPECT_EQ(rich->textInfo().characterCount, expected);
        EXPECT_EQ(rich->textInfo().characterInfo.back().character, U'>');
        EXPECT_EQ(legacy->cachedTextGenerator().characterCount(), expected + 7);
    }
}

} // namespace

namespace {

TEST(Utf8, StrictDecodingRefusesWhatLenientDecodingReplaces) {
    struct StrictRow {
        const char* name;
        std::string text;
        bool valid;
    };
    // The third row holds a genuine U+FFFD, so strict decoding cannot detect errors by looking for
    // that character in its output.
    const std::vector<StrictRow> rows = {
        {"ascii", "Gate 4", true},
        {"accents and CJK", "Grüße, 世界", true},
        {"spelt-out replacement character", "a\xEF\xBF\xBD" "b", true},
        {"stray continuation byte", "a\x80", false},
        {"truncated sequence", "\xE4\xB8", false},
        {"overlong slash", "\xC0\xAF", false},
        {"surrogate", "\xED\xA0\x80", false},
        {"past U+10FFFF", "\xF4\x90\x80\x80", false},
    };
    for (const StrictRow& row : rows) {
        std::u32string decoded;
        EXPECT_EQ(Engine::Utf8::IsValid(row.text), row.valid) << row.name;
        EXPECT_EQ(Engine::Utf8::TryDecode(row.text, decoded), row.valid) << row.name;
        // Only accepted text is encoded back; what a refused call leaves in decoded is not
        // checked.
        if (row.valid) {
            EXPECT_EQ(Engine::Utf8::FromCodePoints(decoded), row.text) << row.name;
        }
    }
}

} // namespace
