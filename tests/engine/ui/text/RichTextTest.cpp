/*
 * Checks the rich text component from its source string to the mesh it draws. Setters change the
 * text or its style, a layout fills TextInfo with characters, words and lines, and a frame turns
 * the visible characters into quads of four vertices. Expected widths, heights and line breaks are
 * computed from FreeType advances by the test helpers, so the tests hold no measured pixel values.
 * Counters for layouts, dirty marks and font reads show which changes cost work. A Fixture must
 * exist before text is made, and meshes are read after a frame has run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "TextTestSupport.h"
#include "engine/EngineTypes.h"
#include "engine/lang/Registry.h"
#include "engine/resources/Resources.h"
#include "engine/scene/DataFileReader.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/ui/canvas/CanvasRenderer.h"
#include "engine/ui/text/FontAsset.h"
#include "engine/ui/text/RichText.h"
#include "engine/lang/Utf8.h"

namespace {

using Engine::Colour;
using Engine::Colour32;
using Engine::Ref;
using Engine::Vector2;
using Engine::Vector4;
using Engine::UI::CharacterInfo;
using Engine::UI::FontAsset;
using Engine::UI::FontStyles;
using Engine::UI::RichText;
using Engine::UI::TextInfo;
using Engine::UI::TextOverflowModes;
using Engine::UI::UIVertex;
using TextTest::Fixture;
using TextTest::FreeTypeFont;
namespace Utf8 = Engine::Utf8;

// The shown characters of one line, trailing spaces left out.
std::u32string LineText(const TextInfo& info, std::size_t line) {
    // lastCharacterIndex is inclusive, hence the <= in the loop. A line feed belongs to the line
    // it ends, so it is trimmed along with the spaces; without that, wrapped and explicitly broken
    // lines would compare differently.
    std::u32string text;
    for (std::int32_t j = info.lineInfo[line].firstCharacterIndex; j <= info.lineInfo[line].lastCharacterIndex; ++j)
        text.push_back(info.characterInfo[static_cast<std::size_t>(j)].character);
    while (!text.empty() && (text.back() == U' ' || text.back() == U'\n')) text.pop_back();
    return text;
}

// Gives one flag per character of the text, including spaces and line feeds, so that a whole
// visibility pattern can be compared at once.
std::vector<bool> VisibleFlags(const TextInfo& info) {
    std::vector<bool> flags;
    for (const CharacterInfo& c : info.characterInfo) flags.push_back(c.isVisible);
    return flags;
}

// The width is checked against the font's own sums, with a tolerance that grows with the number of
// characters because rounding adds up per advance.
TEST(RichText, PreferredWidthIsTheSumOfTheFontsAdvancesAndKerning) {
    Fixture f;
    const FreeTypeFont font;
    // Kerning is part of the expected width: the rows have kerned pairs.
    ASSERT_NE(font.Kerning(U'A', U'V', 24.0f), 0.0f);
    // If these pairs had no kerning, the test would pass even for a layout that ignores kerning,
    // so their presence is asserted first.
    ASSERT_NE(font.Kerning(U'T', U'o', 24.0f), 0.0f);
    struct Row {
        const char* text;
        float size;
    };
    const Row rows[] = {{"AVATAR To Wave", 24.0f}, {"Type away, Tom", 13.5f}, {"Ärger über Öl", 31.0f}};
    const Ref<RichText> text = f.Make<RichText>("Text", {100, 50});
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        text->SetText(row.text);
        text->SetFontSize(row.size);
        const std::u32string cps = Utf8::ToCodePoints(row.text);
        EXPECT_NEAR(text->preferredWidth(), font.Width(cps, row.size), 1e-3f * static_cast<float>(cps.size()));
        // Margins add to it; the preferred height of one unbroken line is its ascender and descender.
        text->SetMargin(Vector4(3, 0, 4, 0));
        // The margin is ordered left, top, right, bottom, so only 3 + 4 = 7 is added to the width.
        EXPECT_NEAR(text->preferredWidth(), font.Width(cps, row.size) + 7.0f, 1e-3f * static_cast<float>(cps.size()));
        text->SetMargin(Vector4());
        // The rectangle is only 100 wide, and with wrapping on the preferred height would count
        // the wrapped lines. Wrapping is switched back on so that the next row starts from the
        // same state.
        text->SetEnableWordWrapping(false);
        EXPECT_NEAR(text->preferredHeight(), font.Ascender(row.size) - font.Descender(row.size), 1e-3f);
        text->SetEnableWordWrapping(true);
    }
}

// The table holds the expected left edge and top of the text block. With the margin 10, 20, 30, 40
// the area runs from -150 + 10 = -140 to 150 - 30 = 120 across, and from 100 - 20 = 80 down to
// -100 + 40 = -60. Its centre is therefore (-10, 10), not the centre of the rectangle.
TEST(RichText, AlignsLinesInTheRectangleLessTheMargin) {
    Fixture f;
    const FreeTypeFont font;
    const float width = font.Width(U"Hi", 20.0f), height = font.Ascender(20.0f) - font.Descender(20.0f);
    using H = Engine::UI::HorizontalAlignmentOptions;
    using V = Engine::UI::VerticalAlignmentOptions;
    struct Row {
        const char* name;
        H across;
        V down;
        Vector4 margin;
        float x;
        float top;
    };
    // The rectangle is 300 x 200 about its centre; the margin is left, top, right, bottom.
    const Row rows[] = {
        {"top left", H::Left, V::Top, {}, -150.0f, 100.0f},
        {"middle centre", H::Center, V::Middle, {}, -width / 2.0f, height / 2.0f},
        {"bottom right", H::Right, V::Bottom, {}, 150.0f - width, -100.0f + height},
        {"top left inside the margin", H::Left, V::Top, {10, 20, 30, 40}, -140.0f, 80.0f},
        {"bottom right inside the margin", H::Right, V::Bottom, {10, 20, 30, 40}, 120.0f - width, -60.0f + height},
        {"middle centre of the margin's area", H::Center, V::Middle, {10, 20, 30, 40}, -10.0f - width / 2.0f, 10.0f + height / 2.0f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const Ref<RichText> text = f.Make<RichText>("Aligned", {300, 200});
        text->SetText("Hi");
        text->SetFontSize(20.0f);
        text->SetHorizontalAlignment(row.across);
        text->SetVerticalAlignment(row.down);
        text->SetMargin(row.margin);
        const TextInfo& info = text->textInfo();
        EXPECT_NEAR(info.characterInfo[0].origin.x, row.x, 1e-3f);
        // Positions grow upwards, so the baseline lies one ascender below the top of the block.
        EXPECT_NEAR(info.lineInfo[0].baseline, row.top - font.Ascender(20.0f), 1e-3f);
    }
}

// The spacing part works in hundredths of an em at size 20, so a setting of 10 is 2 units, 50 is
// 10 units and 25 is 5 units. The settings are reset between steps where they would otherwise add
// to the next expectation.
TEST(RichText, SpacingAndCaseStylesChangeWhatIsLaidOut) {
    Fixture f;
    const FreeTypeFont font;
    const Ref<RichText> text = f.Make<RichText>("Styled", {900, 300});
    text->SetFontSize(20.0f);
    text->SetText("ab cd");
    const float plain = font.Width(U"ab cd", 20.0f);
    // Character spacing after each character but the last, word spacing after each space, in
    // hundredths of an em.
    text->SetCharacterSpacing(10.0f);
    // Five characters have four gaps, which gives 4 x 2 = 8 extra units. The space counts as a
    // character here, and word spacing later comes on top of it.
    EXPECT_NEAR(text->preferredWidth(), plain + 4.0f * 2.0f, 1e-3f);
    text->SetWordSpacing(50.0f);
    EXPECT_NEAR(text->preferredWidth(), plain + 4.0f * 2.0f + 10.0f, 1e-3f);
    text->SetCharacterSpacing(0.0f);
    text->SetWordSpacing(0.0f);
    // Line spacing adds to the distance between baselines.
    text->SetText("ab\ncd");
    text->SetLineSpacing(25.0f);
    const TextInfo& info = text->textInfo();
    EXPECT_NEAR(info.lineInfo[0].baseline - info.lineInfo[1].baseline, font.LineHeight(20.0f) + 5.0f, 1e-3f);
    // Two lines have one gap between them, so the line spacing of 5 enters the preferred height
    // once.
    EXPECT_NEAR(text->preferredHeight(), TextTest::HeightOfLines(font, 2, 20.0f) + 5.0f, 1e-3f);
    // The case styles change the characters shown, not the text.
    struct Row {
        FontStyles style;
        const char* source;
        const char* shown;
    };
    // Case mapping replaces one character by one character: ß has no single capital here and stays
    // as it is, and İ becomes a plain i. The number of characters laid out is thus the same as in
    // the source. The second row adds Bold to show that a case style works together with a face
    // style.
    const Row rows[] = {{FontStyles::UpperCase, "Grüße, ÿ ı ω ж", "GRÜßE, Ÿ I Ω Ж"},
                        {FontStyles::LowerCase | FontStyles::Bold, "ÀÉÎ ĲŁŽ ΣΩ ЖЁ İ", "àéî ĳłž σω жё i"},
                        {FontStyles::Normal, "Mixed Case", "Mixed Case"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.source);
        text->SetFontStyle(row.style);
        text->SetText(row.source);
        std::u32string shown;
        for (const CharacterInfo& c : text->textInfo().characterInfo) shown.push_back(c.character);
        EXPECT_EQ(Utf8::FromCodePoints(shown), row.shown);
        EXPECT_EQ(text->text(), row.source);
    }
}

// GreedyLines wraps the same sentence on its own from FreeType advances, and the component has to
// agree with it line by line. The three rows vary width and size so that the breaks fall at
// different words.
TEST(RichText, WrapsASentenceWhereTheFontsAdvancesSay) {
    Fixture f;
    const FreeTypeFont font;
    const std::string sentence = "The quick brown fox jumps over the lazy dog while five wizards jab at a wax vortex";
    struct Row {
        float width;
        float size;
    };
    for (const Row row : {Row{260.0f, 20.0f}, Row{150.0f, 17.0f}, Row{420.0f, 31.0f}}) {
        SCOPED_TRACE(row.width);
        const std::vector<std::u32string> expected = TextTest::GreedyLines(font, Utf8::ToCodePoints(sentence), row.size, row.width);
        // At least three lines guarantee that the text really wraps and that the second line,
        // which is read below, exists.
        ASSERT_GE(expected.size(), 3u);
        const Ref<RichText> text = f.Make<RichText>("Paragraph", {row.width, 600});
        text->SetText(sentence);
        text->SetFontSize(row.size);
        const TextInfo& info = text->textInfo();
        // Asserted, not merely expected, because the loop indexes lineInfo with the expected line
        // numbers.
        ASSERT_EQ(info.lineCount, static_cast<std::int32_t>(expected.size()));
        for (std::size_t l = 0; l < expected.size(); ++l) {
            EXPECT_EQ(Utf8::FromCodePoints(LineText(info, l)), Utf8::FromCodePoints(expected[l])) << "line " << l;
            EXPECT_LE(info.lineInfo[l].width, row.width + 1e-3f);
        }
        // Lines stack one line height apart from the top of the rectangle.
        EXPECT_NEAR(info.lineInfo[0].baseline, 300.0f - font.Ascender(row.size), 1e-3f);
        EXPECT_NEAR(info.lineInfo[0].baseline - info.lineInfo[1].baseline, font.LineHeight(row.size), 1e-3f);
        // The box is 600 high, so its top is at 300. The preferred height depends on the number of
        // lines and not on the height of the box.
        EXPECT_NEAR(text->preferredHeight(), TextTest::HeightOfLines(font, expected.size(), row.size), 1e-3f);
    }
    // A word wider than the width is broken inside; no line passes the width.
    const Ref<RichText> narrow = f.Make<RichText>("Narrow", {100, 400});
    narrow->SetText("Incomprehensibilities");
    narrow->SetFontSize(24.0f);
    const TextInfo& info = narrow->textInfo();
    EXPECT_GE(info.lineCount, 3);
    for (const auto& line : info.lineInfo) EXPECT_LE(line.width, 100.0f + 1e-3f);
    // The broken word has ample room below it in a box 400 high, yet the text still counts as
    // overflowing because the word did not fit the width in one piece. Auto sizing can use this to
    // tell that a size is too large.
    EXPECT_TRUE(narrow->isTextOverflowing());
}

// Visibility is applied after the layout: counts and lines stay the same, only the flags and the
// number of quads change. The layout counter is recorded once and must not move for any row.
TEST(RichText, VisibleLimitsHideTheCharactersAfterThemWithoutANewLayout) {
    Fixture f;
    const Ref<RichText> text = f.Make<RichText>("Limited", {400, 200});
    text->SetText("Hello\nWorld");
    text->SetFontSize(24.0f);
    // Eleven characters, one of them a line feed that draws nothing, give 10 quads and 40
    // vertices.
    ASSERT_EQ(Fixture::MeshAfterFrame(text).size(), 40u);
    const std::uint64_t layouts = text->layoutCount();
    struct Row {
        const char* name;
        std::int32_t characters;
        std::int32_t words;
        std::vector<bool> visible;
        // Visible characters of the second line alone. With a limit of 7 the line feed uses up the
        // sixth place, so only the W of the second line is left.
        std::int32_t secondLineVisible;
    };
    // Short names that let the visibility patterns in the table be read as pictures, one column
    // per character.
    const bool o = true, _ = false;
    const Row rows[] = {
        {"five characters", 5, RichText::kNoVisibleLimit, {o, o, o, o, o, _, _, _, _, _, _}, 0},
        {"seven characters (the line feed counts)", 7, RichText::kNoVisibleLimit, {o, o, o, o, o, _, o, _, _, _, _}, 1},
        {"no characters", 0, RichText::kNoVisibleLimit, {_, _, _, _, _, _, _, _, _, _, _}, 0},
        {"one word", RichText::kNoVisibleLimit, 1, {o, o, o, o, o, _, _, _, _, _, _}, 0},
        {"no limit", RichText::kNoVisibleLimit, RichText::kNoVisibleLimit, {o, o, o, o, o, _, o, o, o, o, o}, 5},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        text->SetMaxVisibleCharacters(row.characters);
        // Both limits are set for each row, so a limit from the row before cannot linger.
        text->SetMaxVisibleWords(row.words);
        const std::vector<UIVertex>& mesh = Fixture::MeshAfterFrame(text);
        const TextInfo& info = text->textInfo();
        EXPECT_EQ(VisibleFlags(info), row.visible);
        std::size_t quads = 0;
        for (const bool v : row.visible) quads += v ? 1 : 0;
        // The expected mesh size is derived from the pattern: with seven characters allowed, six
        // are drawn, which makes 24 vertices.
        EXPECT_EQ(mesh.size(), 4 * quads);
        EXPECT_EQ(info.characterCount, 11);
        EXPECT_EQ(info.lineCount, 2);
        EXPECT_EQ(info.lineInfo[1].visibleCharacterCount, row.secondLineVisible);
        EXPECT_EQ(text->layoutCount(), layouts);
    }
    // The five quads are those of "Hello", in order, where the character information puts them.
    text->SetMaxVisibleCharacters(5);
    const std::vector<UIVertex>& mesh = Fixture::MeshAfterFrame(text);
    ASSERT_EQ(mesh.size(), 20u);
    for (std::size_t q = 0; q < 5; ++q) {
        const CharacterInfo& c = text->textInfo().characterInfo[q];
        // Within a quad, vertex 0 is the bottom-left corner and vertex 2 the top-right one. A
        // different vertex order would break this check before anything is seen on screen.
        UiTest::ExpectNear(Vector2(mesh[4 * q].position), c.bottomLeft, "bottom-left");
        UiTest::ExpectNear(Vector2(mesh[4 * q + 2].position), c.topRight, "top-right");
    }
}

// The source mixes characters of one, two and three bytes, which separates positions in code
// points from positions in bytes.
TEST(RichText, CountsCharactersWordsAndLinesInCodePoints) {
    Fixture f;
    const std::string source = "Grüße, 世界! Ça va?\nZweite Zeile";
    // 30 code points take 37 bytes: ü, ß and Ç add one byte each, the two CJK characters two each.
    // The assertion fails early if the source file is compiled in another encoding, before the
    // indices below become confusing.
    ASSERT_EQ(source.size(), 37u);
    const Ref<RichText> text = f.Make<RichText>("Counted", {800, 300});
    text->SetText(source);
    const TextInfo& info = text->textInfo();
    EXPECT_EQ(info.characterCount, 30);
    // Punctuation ends a word without being part of it, so the first word has 5 characters, not 6,
    // and the CJK pair counts as one word. The six are two before the exclamation mark, two after
    // it and two on the second line.
    EXPECT_EQ(info.wordCount, 6);
    EXPECT_EQ(info.lineCount, 2);
    EXPECT_EQ(info.pageCount, 1);
    const CharacterInfo& world = info.characterInfo[7];
    EXPECT_EQ(world.character, U'世');
    EXPECT_EQ(world.index, 7);
    // Seven characters come before this one, but ü and ß take two bytes each, which gives 9. Word
    // and line numbers start at 0, so 1 means the second word and, further down, the second line.
    EXPECT_EQ(world.byteIndex, 9);
    EXPECT_EQ(world.wordNumber, 1);
    EXPECT_EQ(info.characterInfo[19].lineNumber, 1);
    ASSERT_EQ(info.wordInfo.size(), 6u);
    EXPECT_EQ(info.wordInfo[0].characterCount, 5);
    EXPECT_EQ(info.wordInfo[1].firstCharacterIndex, 7);
    EXPECT_EQ(info.wordInfo[1].lastCharacterIndex, 8);
    // The font has no CJK glyphs: they are drawn with the replacement glyph.
    EXPECT_FALSE(FontAsset::Default()->HasCharacter(U'世'));
    EXPECT_TRUE(world.isVisible);
    EXPECT_NEAR(world.xAdvance, FontAsset::Default()->GetGlyph(0xFFFD, text->fontSize()).advance, 1e-4f);
    // Empty text: nothing at all.
    text->SetText("");
    // With no characters there is also no line, although a text of one line feed-free character
    // would have one. Code that reads lineInfo[0] must check for this case.
    EXPECT_EQ(text->textInfo().characterCount, 0);
    EXPECT_EQ(text->textInfo().lineCount, 0);
    EXPECT_EQ(text->textInfo().wordCount, 0);
    EXPECT_EQ(text->preferredWidth(), 0.0f);
}

// Covers the search between its bounds and at both ends. When the text fits at the maximum, the
// answer is exactly 72; when it fits at no size, the minimum of 8 is used even though the text
// still overflows.
TEST(RichText, AutoSizePicksTheLargestSizeThatFits) {
    Fixture f;
    struct Row {
        const char* name;
        const char* text;
        Vector2 rect;
        float expected;  // 0: strictly between the minimum and the maximum
    };
    const Row rows[] = {
        {"wrapping paragraph", "Auto sized text that wraps onto a few lines of its box", {300, 120}, 0.0f},
        {"one long line without wrapping", "A single line", {250, 200}, 0.0f},
        {"fits at the maximum", "Hi", {400, 200}, 72.0f},
        {"fits at no size", "Much too long for this", {10, 5}, 8.0f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const Ref<RichText> text = f.Make<RichText>("Auto", row.rect);
        text->SetText(row.text);
        // The row's name decides whether wrapping is on. Renaming that row in the table without
        // changing this string would silently turn wrapping on for it.
        text->SetEnableWordWrapping(std::string(row.name) != "one long line without wrapping");
        text->SetEnableAutoSizing(true);
        text->SetFontSizeMin(8.0f);
        text->SetFontSizeMax(72.0f);
        const float size = text->currentFontSize();
        if (row.expected > 0.0f) {
            EXPECT_EQ(size, row.expected);
            // At the bounds the comparison with a neighbouring size makes no sense: above 72
            // nothing was allowed, and at 8 the text does not fit anyway.
            continue;
        }
        EXPECT_GT(size, 8.0f);
        EXPECT_LT(size, 72.0f);
        // The same text at that size fits, one step larger it does not.
        const Ref<RichText> probe = f.Make<RichText>("Probe", row.rect);
        probe->SetText(row.text);
        probe->SetEnableWordWrapping(text->enableWordWrapping());
        probe->SetFontSize(size);
        EXPECT_FALSE(probe->isTextOverflowing());
        probe->SetFontSize(size + RichText::kAutoSizeStep);
        EXPECT_TRUE(probe->isTextOverflowing());
        // The chosen size has to reach the characters themselves, not only the value reported by
        // the component.
        for (const CharacterInfo& c : text->textInfo().characterInfo) EXPECT_EQ(c.pointSize, size);
    }
}

// One string covers colours, relative and absolute sizes, bold and italic. Tags are removed before
// the layout, so eight characters remain, and because a tag does not split a word they form a
// single one.
TEST(RichText, TagsStyleTheirCharactersAndAreNotCounted) {
    Fixture f;
    const Ref<RichText> text = f.Make<RichText>("Tagged", {600, 200});
    text->SetFontSize(40.0f);
    // The last two tags are never closed and therefore hold to the end: h is green as well as size
    // 10. The size of 50% is taken from the text's 40, which gives 20.
    text->SetText("a<color=#ff0000>bc</color><size=50%>d</size><b>e</b><i>f</i><color=#00ff0080>g<size=10>h");
    text->SetColor(Colour(1.0f, 1.0f, 1.0f, 0.5f));
    const std::vector<UIVertex>& mesh = Fixture::MeshAfterFrame(text);
    const TextInfo& info = text->textInfo();
    ASSERT_EQ(info.characterCount, 8);
    EXPECT_EQ(info.wordCount, 1);
    std::u32string shown;
    for (const CharacterInfo& c : info.characterInfo) shown.push_back(c.character);
    EXPECT_EQ(Utf8::FromCodePoints(shown), "abcdefgh");
    // index is the position in the source, not in characterInfo: the opening tag is 15 characters
    // long and follows the a, so b is at 16.
    EXPECT_EQ(info.characterInfo[1].index, 16);
    // Tag colours keep their own alpha times the text's.
    const std::uint8_t alpha = Colour32(Colour(1.0f, 1.0f, 1.0f, 0.5f)).a;
    // A tag without alpha counts as opaque and ends up with the text's alpha. The green one
    // carries 0x80, so its alpha is scaled by the text's with integer division by 255.
    const Colour32 white(255, 255, 255, alpha), red(255, 0, 0, alpha), green(0, 255, 0, static_cast<std::uint8_t>(0x80 * alpha / 255));
    const Colour32 colours[] = {white, red, red, white, white, white, green, green};
    const float sizes[] = {40, 40, 40, 20, 40, 40, 40, 10};
    const FontStyles styles[] = {FontStyles::Normal, FontStyles::Normal, FontStyles::Normal, FontStyles::Normal,
                                 FontStyles::Bold,   FontStyles::Italic, FontStyles::Normal, FontStyles::Normal};
    ASSERT_EQ(mesh.size(), 32u);
    for (std::size_t j = 0; j < 8; ++j) {
        SCOPED_TRACE(j);
        EXPECT_EQ(info.characterInfo[j].color, colours[j]);
        EXPECT_EQ(mesh[4 * j].color, colours[j]);
        // Vertices 4j and 4j + 3 are the first and last corner of quad j, so a colour that slipped
        // by a vertex between neighbours would show.
        EXPECT_EQ(mesh[4 * j + 3].color, colours[j]);
        EXPECT_EQ(info.characterInfo[j].pointSize, sizes[j]);
        EXPECT_EQ(info.characterInfo[j].style, styles[j]);
    }
    // Bold and italic characters take the bold and oblique faces' advances.
    EXPECT_NEAR(info.characterInfo[4].xAdvance, FontAsset::Default()->GetGlyph(U'e', 40.0f, FontStyles::Bold).advance, 1e-4f);
    EXPECT_NEAR(info.characterInfo[5].xAdvance, FontAsset::Default()->GetGlyph(U'f', 40.0f, FontStyles::Italic).advance, 1e-4f);
    // Makes sure that the bold advance differs from the regular one; if they were equal, the check
    // of the bold character would prove nothing.
    EXPECT_NE(FontAsset::Default()->GetGlyph(U'e', 40.0f, FontStyles::Bold).advance, FontAsset::Default()->GetGlyph(U'e', 40.0f).advance);

    // What is not markup is text.
    struct Row {
        const char* source;
        std::int32_t characters;
    };
    // A rejected tag is shown in full, so the count is its length plus the x: the misspelt colour
    // tag gives 16 + 1 = 17. Names ignore case, a colour of four digits or with letters outside
    // hex is refused, and so are sizes of zero or less. Closing tags with nothing open are still
    // swallowed. In the nested case the inner <b> is a tag, which leaves the four characters <b>x.
    const Row rows[] = {{"<B>x</B>", 1},     {"<colour=#ff0000>x", 17}, {"<color=#ff00>x", 14}, {"<color=#gg0000>x", 16},
                        {"<size=-3>x", 10},  {"<size=0>x", 9},         {"a<b", 3},             {"</b></color></size>x", 1},
                        {"<b<b>>x", 4},      {"<>x", 3},               {"<size=150%>x</size>", 1}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.source);
        text->SetText(row.source);
        EXPECT_EQ(text->textInfo().characterCount, row.characters);
    }
    // With markup off, even valid tags are counted as plain characters.
    text->SetRichText(false);
    text->SetText("<b>x</b>");
    EXPECT_EQ(text->textInfo().characterCount, 8);
}

// The six characters are sprite, space, 2, 5, space, sprite. Sprite names may be given with or
// without quotes, and spriteIndex points into spriteNames in order of appearance. A sprite does
// not make a word, so 25 is the only one.
TEST(RichText, SpriteTagIsOnePlaceholderCharacter) {
    Fixture f;
    const Ref<RichText> text = f.Make<RichText>("Coins", {400, 100});
    text->SetText("<sprite name=\"coin\"> 25 <sprite name=gem>");
    const std::vector<UIVertex>& mesh = Fixture::MeshAfterFrame(text);
    const TextInfo& info = text->textInfo();
    ASSERT_EQ(info.characterCount, 6);
    EXPECT_EQ(info.spriteCount, 2);
    EXPECT_EQ(info.spriteNames, (std::vector<std::string>{"coin", "gem"}));
    EXPECT_TRUE(info.characterInfo[0].isSprite);
    EXPECT_EQ(info.characterInfo[0].spriteIndex, 0);
    EXPECT_EQ(info.characterInfo[5].spriteIndex, 1);
    EXPECT_EQ(info.wordCount, 1);
    const CharacterInfo& coin = info.characterInfo[0];
    EXPECT_TRUE(coin.isVisible);
    // The placeholder is square: its width equals its height.
    EXPECT_NEAR(coin.topRight.x - coin.bottomLeft.x, coin.topRight.y - coin.bottomLeft.y, 1e-4f);
    EXPECT_EQ(mesh.size(), 4u * 4u);  // two sprites, '2' and '5'
}

// The box is 200 x 60 about its centre, so the right edge for shown characters is x 100. The
// wrapped rows are cut by height, the unwrapped ones by width.
TEST(RichText, OverflowModesCutAfterTheLastLineThatFits) {
    Fixture f;
    const FreeTypeFont font;
    // Two lines of size 24 fit in 60 units, three do not.
    ASSERT_LE(TextTest::HeightOfLines(font, 2, 24.0f), 60.0f);
    // These two assertions pin down the premise of the table. With another font or size, the
    // expected two lines could be wrong without any fault in the cutting.
    ASSERT_GT(TextTest::HeightOfLines(font, 3, 24.0f), 60.0f);
    const std::string paragraph = "Many words that need more than two lines of this narrow box to be shown";
    struct Row {
        const char* name;
        TextOverflowModes mode;
        bool wrap;
        // 99 stands for no cut. It is larger than any line number reached here and also switches
        // off the checks against the right edge.
        std::int32_t shownLines;
        bool ellipsis;
    };
    const Row rows[] = {
        {"overflow draws every line", TextOverflowModes::Overflow, true, 99, false},
        {"masking draws every line", TextOverflowModes::Masking, true, 99, false},
        {"truncate shows two lines", TextOverflowModes::Truncate, true, 2, false},
        {"ellipsis shows two lines and the ellipsis", TextOverflowModes::Ellipsis, true, 2, true},
        {"truncate cuts an unwrapped line at the width", TextOverflowModes::Truncate, false, 1, false},
        {"ellipsis ends an unwrapped line at the width", TextOverflowModes::Ellipsis, false, 1, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const Ref<RichText> text = f.Make<RichText>("Cut", {200, 60});
        text->SetText(paragraph);
        text->SetFontSize(24.0f);
        text->SetOverflowMode(row.mode);
        text->SetEnableWordWrapping(row.wrap);
        const std::vector<UIVertex>& mesh = Fixture::MeshAfterFrame(text);
        const TextInfo& info = text->textInfo();
        // Cutting hides characters but does not remove them: the count covers the whole paragraph
        // in every mode, and the text reports overflow even when nothing is drawn outside.
        EXPECT_EQ(info.characterCount, Utf8::CountCodePoints(paragraph));
        EXPECT_TRUE(text->isTextOverflowing());
        std::size_t visible = 0;
        std::int32_t lastVisible = -1;
        for (const CharacterInfo& c : info.characterInfo)
            if (c.isVisible) {
                ++visible;
                // index is a source position and is used below to look into characterInfo. That
                // works because this paragraph has no tags; with markup the two would differ.
                lastVisible = c.index;
                EXPECT_LT(c.lineNumber, row.shownLines);
                if (row.shownLines < 99) {
                    EXPECT_LE(c.topRight.x, 100.0f + 1e-3f);
                }
            }
        EXPECT_EQ(info.ellipsis, row.ellipsis);
        // The ellipsis is an extra quad that has no entry among the characters, hence the one
        // added here.
        EXPECT_EQ(mesh.size(), 4 * (visible + (row.ellipsis ? 1 : 0)));
        if (row.shownLines == 99) {
            // Without a cut, everything but the spaces is drawn. The paragraph is plain ASCII, so
            // its byte length equals its character count.
            EXPECT_EQ(visible, paragraph.size() - static_cast<std::size_t>(std::count(paragraph.begin(), paragraph.end(), ' ')));
        }
        if (row.ellipsis) {
            EXPECT_LE(info.ellipsisTopRight.x, 100.0f + 1e-3f);
            // The ellipsis must come after the last character still shown and, by the check
            // before, end inside the box. Room for it has to be made by hiding characters, not by
            // drawing past the edge.
            EXPECT_GT(info.ellipsisBottomLeft.x, info.characterInfo[static_cast<std::size_t>(lastVisible)].bottomLeft.x);
        }
    }
}

// Three kinds of cost are kept apart: a new layout of the characters, a dirty mark that tells the
// layout system the preferred size may have changed, and reads from the font file.
TEST(RichText, LaysOutAgainOnlyWhenSomethingMovesTheCharacters) {
    Fixture f;
    const Ref<RichText> text = f.Make<RichText>("Label", {300, 80});
    text->SetText("Score 1200");
    Fixture::MeshAfterFrame(text);
    // Both counters are taken after the first frame, so later values are compared as differences
    // from here.
    const std::uint64_t layouts = text->layoutCount(), dirtyMarks = text->layoutDirtyCount();

    // No new layout: the same text, a colour, the visible limit, a move of the rectangle, alignment's
    // mesh rebuild, a second read of the preferred sizes.
    text->SetText("Score 1200");
    text->preferredWidth();
    text->preferredHeight();
    text->SetColor(Colour::red());
    text->SetMaxVisibleCharacters(3);
    text->rectTransform()->SetAnchoredPosition({40, 10});
    const std::vector<UIVertex>& mesh = Fixture::MeshAfterFrame(text);
    EXPECT_EQ(text->layoutCount(), layouts);
    EXPECT_EQ(text->layoutDirtyCount(), dirtyMarks);
    // Three visible characters at four vertices each: the limit and the new colour reached the
    // mesh even though no layout ran.
    ASSERT_EQ(mesh.size(), 12u);
    EXPECT_EQ(mesh[0].color, Colour32(255, 0, 0, 255));

    // One layout each: a new text, a new width, another size; FreeType is asked only for glyphs and
    // pairs never seen (the new text's), not again at another width or size.
    text->SetText("Score 2100");
    Fixture::MeshAfterFrame(text);
    EXPECT_EQ(text->layoutCount(), layouts + 1);
    EXPECT_EQ(text->layoutDirtyCount(), dirtyMarks + 1);
    const Engine::UI::FontFace& face = FontAsset::Default()->Face();
    // Taken after the frame that laid out the new text, so its glyphs and pairs are already known.
    // Later layouts at another width and size must be served from what was read before.
    const std::uint64_t reads = face.freeTypeReads();
    text->rectTransform()->SetSizeDelta({320, 80});
    Fixture::MeshAfterFrame(text);
    EXPECT_EQ(text->layoutCount(), layouts + 2);
    text->SetFontSize(19.0f);
    Fixture::MeshAfterFrame(text);
    EXPECT_EQ(text->layoutCount(), layouts + 3);
    EXPECT_EQ(face.freeTypeReads(), reads);
    // Alignment moves characters but not the preferred sizes.
    text->SetHorizontalAlignment(Engine::UI::HorizontalAlignmentOptions::Right);
    Fixture::MeshAfterFrame(text);
    EXPECT_EQ(text->layoutCount(), layouts + 4);
    // The three marks come from the text, the width and the font size; alignment added a layout
    // but no mark, so the groups around the text are left alone.
    EXPECT_EQ(text->layoutDirtyCount(), dirtyMarks + 3);
    const TextInfo& info = text->textInfo();
    // The last of the ten characters ends at the right edge, which is 320 / 2 = 160 from the
    // centre.
    EXPECT_NEAR(info.characterInfo[9].origin.x + info.characterInfo[9].xAdvance, 160.0f, 1e-3f);
}

// Loading goes through field names, and enum values are written as names, with flags joined by
// commas. The result has to behave like a text built by setters, so a renamed field or enum name
// shows up here.
TEST(RichText, LoadsFromAnObjectTemplateThatNamesItsFontAsset) {
    Fixture f;
    const Engine::DataDocument document = Engine::DataFileReader::Parse(R"({"objects": [{"id": 1, "name": "Label", "components": [
        {"class": "Engine.UI.RectTransform", "fields": {"sizeDelta": [400, 80]}},
        {"class": "Engine.UI.RichText", "fields": {"m_Text": "Loaded <b>text</b>", "m_FontAsset": {"asset": "fonts/DejaVuSans"},
                                                    "m_FontSize": 30, "m_FontStyle": "Italic, UpperCase", "m_OverflowMode": "Ellipsis"}}]}]})",
                                                                         "label.json");
    // The instance is placed under the fixture's canvas, since the test later reads the mesh that
    // a frame builds.
    const Ref<Engine::SceneObject> label =
        Engine::DataFileReader::InstantiateTemplate(document, Engine::SceneRegistry::GetActiveScene(), f.canvas->transform());
    const Ref<RichText> text = label->GetComponent<RichText>();
    ASSERT_TRUE(text);
    EXPECT_EQ(text->font(), Engine::Resources::Load<FontAsset>("fonts/DejaVuSans"));
    const std::vector<UIVertex>& mesh = Fixture::MeshAfterFrame(text);
    const TextInfo& info = text->textInfo();
    std::u32string shown;
    for (const CharacterInfo& c : info.characterInfo) shown.push_back(c.character);
    EXPECT_EQ(Utf8::FromCodePoints(shown), "LOADED TEXT");
    // Character 7 is the first one inside the bold tag. Its style joins the tag's Bold to the two
    // styles from the template; it does not replace them.
    EXPECT_EQ(info.characterInfo[7].style, FontStyles::Italic | FontStyles::UpperCase | FontStyles::Bold);
    // Eleven characters less one space give ten quads. The overflow mode is Ellipsis, but the text
    // fits, so no quad is added for it.
    EXPECT_EQ(mesh.size(), 4u * 10u);
    // As the same text made in code.
    const Ref<RichText> made = f.Make<RichText>("Made", {400, 80});
    made->SetText("Loaded <b>text</b>");
    made->SetFontSize(30.0f);
    made->SetFontStyle(FontStyles::Italic | FontStyles::UpperCase);
    EXPECT_EQ(text->preferredWidth(), made->preferredWidth());
}

// A subclass asking its height at another width the way the framework's text does.
class HeightProbe : public RichText {
    ENGINE_COMPONENT(HeightProbe, RichText)

public:
    // Swaps in the other width, measures, and restores the old one. The dirty flag has to be set
    // first, because preferredHeight could otherwise answer with the height it already holds.
    float HeightAt(float width) {
        const float saved = m_MarginWidth;
        m_IsPreferredHeightDirty = true;
        // The argument is a full width including margins, while the field holds the width left for
        // text: 220 with margins of 10 on both sides becomes 200.
        m_MarginWidth = width - (m_Margin.x + m_Margin.z);
        const float height = preferredHeight();
        m_MarginWidth = saved;
        return height;
    }
    float marginWidth() const { return m_MarginWidth; }
};

// Shows that a subclass can steer the measurement through the protected margin width, and that
// GetPreferredValues gives the same height for the same width.
TEST(RichText, PreferredHeightAtAnotherWidthGoesThroughTheMarginWidth) {
    Engine::Registry registry;
    Engine::RegisterEngineTypes(registry);
    // The new class has to be registered before Seal, and the scope must be active before the
    // fixture makes objects. As locals are destroyed in reverse order, the registry and scope also
    // outlive the fixture.
    registry.Class<HeightProbe>("Test.HeightProbe");
    registry.Seal();
    const Engine::Registry::Scope scope(registry);
    Fixture f;
    const FreeTypeFont font;
    const std::string paragraph = "A paragraph of several words that wraps to more lines when its box is narrow";
    const Ref<HeightProbe> text = f.Make<HeightProbe>("Paragraph", {600, 100});
    text->SetText(paragraph);
    text->SetFontSize(22.0f);
    text->SetMargin(Vector4(10, 4, 10, 6));
    // 600 less the left and right margins of 10 each.
    EXPECT_EQ(text->marginWidth(), 580.0f);
    const float own = text->preferredHeight();

    for (const float width : {220.0f, 340.0f}) {
        SCOPED_TRACE(width);
        const std::size_t lines = TextTest::GreedyLines(font, Utf8::ToCodePoints(paragraph), 22.0f, width - 20.0f).size();
        // Lines are wrapped at the width less 20, and the top and bottom margins, 4 + 6 = 10, are
        // added to their height.
        EXPECT_NEAR(text->HeightAt(width), TextTest::HeightOfLines(font, lines, 22.0f) + 10.0f, 1e-3f);
        EXPECT_NEAR(text->GetPreferredValues(width).y, text->HeightAt(width), 1e-4f);
    }
    // Its own width is left as it was.
    EXPECT_EQ(text->marginWidth(), 580.0f);
    // Measuring at other widths must not leave its result behind: the text's own height is the
    // same as before the loop.
    EXPECT_EQ(text->preferredHeight(), own);
    const std::size_t ownLines = TextTest::GreedyLines(font, Utf8::ToCodePoints(paragraph), 22.0f, 580.0f).size();
    EXPECT_NEAR(own, TextTest::HeightOfLines(font, ownLines, 22.0f) + 10.0f, 1e-3f);
    // The layout system's width reaches it through the rectangle.
    text->rectTransform()->SetSizeDelta({240, 100});
    // Resizing the rectangle updates the margin width at once, without a frame: 240 - 20 = 220.
    EXPECT_EQ(text->marginWidth(), 220.0f);
    EXPECT_NEAR(text->preferredHeight(), text->HeightAt(240.0f), 1e-4f);
}

// The material is resolved when the text is rendered: the font's own by default, an assigned one
// in its place. A frame must run after SetMaterial before the renderer holds the new material.
TEST(RichText, RendersWithTheFontsMaterialUnlessOneIsAssigned) {
    Fixture f;
    const Ref<RichText> text = f.Make<RichText>("Label", {100, 40});
    text->SetText("x");
    Fixture::MeshAfterFrame(text);
    const Ref<Engine::UI::CanvasRenderer> renderer = text->GetComponent<Engine::UI::CanvasRenderer>();
    EXPECT_EQ(renderer->material(), FontAsset::Default()->material());
    EXPECT_EQ(text->materialForRendering(), FontAsset::Default()->material());
    const Ref<Engine::Material> own = Engine::Material::Create("Own");
    text->SetMaterial(own);
    Fixture::MeshAfterFrame(text);
    EXPECT_EQ(renderer->material(), own);
}

} // namespace
