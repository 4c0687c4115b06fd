/*
 * Tests text layout at two levels: a generator fed settings directly, and text components on a
 * canvas whose meshes are read after a frame step. Expected widths, line breaks and heights come
 * mostly from measuring the font independently, so a layout error can't hide in its own
 * expectation. The best-fit test instead feeds the chosen size back through a second generator.
 * Sizes and rect widths given to the layout are repeated as literals in the measuring calls, and
 * the two must change together.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "TextTestSupport.h"
#include "engine/ui/text/FontAsset.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/text/TextGenerator.h"
#include "engine/lang/Utf8.h"
#include "support/RecordingLogHandler.h"

namespace {

using Engine::Ref;
using Engine::Vector2;
using Engine::UI::FontAsset;
using Engine::UI::HorizontalWrapMode;
using Engine::UI::Text;
using Engine::UI::TextAnchor;
using Engine::UI::TextGenerationSettings;
using Engine::UI::TextGenerator;
using Engine::UI::UIVertex;
using Engine::UI::VerticalWrapMode;
using TextTest::Fixture;
using TextTest::FreeTypeFont;
namespace Utf8 = Engine::Utf8;

// Leaves the other settings at their defaults, and callers depend on that: the line-breaking test
// sets neither wrap nor anchor, yet expects wrapping, cut-off lines and an upper-left start.
TextGenerationSettings Settings(std::int32_t size, Vector2 extents) {
    TextGenerationSettings settings;
    settings.font = FontAsset::Default();
    settings.fontSize = size;
    settings.generationExtents = extents;
    return settings;
}

TEST(Text, BestFitTakesTheLargestSizeWhoseLayoutFitsTheRect) {
    Fixture f;
    struct Row {
        const char* name;
        const char* text;
        Vector2 rect;
        HorizontalWrapMode wrap;
        std::int32_t expected;  // 0: strictly inside the range
    };
    // The first two rows must land strictly between 6 and 60, so the search has to stop on a real
    // limit. The last two pin the ends: short text in a large rect reaches the maximum, and text
    // that fits nowhere falls back to the minimum.
    const Row rows[] = {
        {"wrapped in a small rect", "Best fit in a small box of text", {160, 50}, HorizontalWrapMode::Wrap, 0},
        {"one unwrapped line", "Best fit on one line", {150, 90}, HorizontalWrapMode::Overflow, 0},
        {"fits at the maximum", "Ok", {300, 200}, HorizontalWrapMode::Wrap, 60},
        {"fits at no size", "Never fits here", {20, 4}, HorizontalWrapMode::Wrap, 6},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const Ref<Text> text = f.Make<Text>("BestFit", row.rect);
        text->SetText(row.text);
        text->SetHorizontalOverflow(row.wrap);
        text->SetResizeTextForBestFit(true);
        text->SetResizeTextMinSize(6);
        text->SetResizeTextMaxSize(60);
        // The returned mesh is ignored; the frame step is what makes the component lay out its
        // text, so the best-fit size must be read after it.
        Fixture::MeshAfterFrame(text);
        const std::int32_t size = text->cachedTextGenerator().fontSizeUsedForBestFit();
        if (row.expected != 0) {
            EXPECT_EQ(size, row.expected);
            continue;
        }
        EXPECT_GT(size, 6);
        EXPECT_LT(size, 60);
        // At that size every character is visible and the lines stay inside; one size up they do not.
        TextGenerationSettings settings = text->GetGenerationSettings(row.rect);
        // With best fit off, the generator uses fontSize as given, so each probe tests exactly one
        // size.
        settings.resizeTextForBestFit = false;
        TextGenerator generator;
        for (const std::int32_t probe : {size, size + 1}) {
            settings.fontSize = probe;
            ASSERT_TRUE(generator.Populate(row.text, settings));
            const float preferredHeight = generator.GetPreferredHeight(row.text, settings);
            const float preferredWidth = generator.GetPreferredWidth(row.text, settings);
            // The width is compared only for the unwrapped row, since a wrapped text may be wider
            // on one line than its rect. If best fit chose 20, this must be true at 20 and false
            // at 21.
            const bool fits = generator.characterCountVisible() == generator.characterCount() && preferredHeight <= row.rect.y &&
                              (row.wrap == HorizontalWrapMode::Wrap || preferredWidth <= row.rect.x);
            EXPECT_EQ(fits, probe == size) << "size " << probe;
        }
        // The preferred sizes are those of the font size, whatever best fit chose.
        EXPECT_EQ(text->preferredWidth(), TextGenerator().GetPreferredWidth(row.text, Settings(14, {})));
    }
}

TEST(Text, GeneratorBreaksLinesAndCountsTheCharactersThatFit) {
    Engine::TestEngine engine;
    const FreeTypeFont font;
    const std::string source = "One two three four five six seven eight nine ten eleven twelve";
    const std::vector<std::u32string> lines = TextTest::GreedyLines(font, Utf8::ToCodePoints(source), 18.0f, 140.0f);
    // At least four lines guarantee that lines()[2] exists below and that the two-line rect really
    // cuts something off.
    ASSERT_GE(lines.size(), 4u);
    // Room for two lines: the rest is cut off.
    TextGenerationSettings settings = Settings(18, {140, TextTest::HeightOfLines(font, 2, 18.0f) + 1.0f});
    settings.pivot = {0.0f, 1.0f};
    TextGenerator generator;
    ASSERT_TRUE(generator.Populate(source, settings));
    ASSERT_EQ(generator.lineCount(), static_cast<std::int32_t>(lines.size()));
    std::int32_t start = 0;
    for (std::size_t l = 0; l < lines.size(); ++l) {
        EXPECT_EQ(generator.lines()[l].startCharIdx, start) << "line " << l;
        // The extra one is the space consumed by the break: after a 13-character line, the next
        // starts at index 14.
        start += static_cast<std::int32_t>(lines[l].size()) + 1;
    }
    EXPECT_EQ(generator.characterCount(), static_cast<std::int32_t>(source.size()));
    // Visible characters include the space ending each shown line, so the count equals the start
    // index of the third line.
    EXPECT_EQ(generator.characterCountVisible(), generator.lines()[2].startCharIdx);
    // Upper-left anchor with the pivot at the top-left corner: the first line starts at (0, 0).
    EXPECT_NEAR(generator.lines()[0].topY, 0.0f, 1e-4f);
    EXPECT_NEAR(generator.characters()[0].cursorPos.x, 0.0f, 1e-4f);
    // Y grows upwards from the pivot, so lower lines have negative tops.
    EXPECT_NEAR(generator.lines()[1].topY, -font.LineHeight(18.0f), 1e-3f);
    // One quad per glyph of the first two lines.
    const std::u32string shown = lines[0] + lines[1];
    // Spaces produce no quad, so they are taken out of the glyph count.
    const auto glyphs = static_cast<std::size_t>(shown.size() - static_cast<std::size_t>(std::count(shown.begin(), shown.end(), U' ')));
    EXPECT_EQ(generator.verts().size(), 4 * glyphs);
    // Overflowing vertically shows them all; the same text and settings again lay nothing out.
    settings.verticalOverflow = VerticalWrapMode::Overflow;
    ASSERT_TRUE(generator.Populate(source, settings));
    EXPECT_EQ(generator.characterCountVisible(), generator.characterCount());
    // Read after the overflow change has been laid out, so only the repeated call can alter it.
    const std::uint64_t layouts = generator.layoutCount();
    ASSERT_TRUE(generator.Populate(source, settings));
    EXPECT_EQ(generator.layoutCount(), layouts);
}

TEST(Text, PreferredSizesComeFromTheFontWithMarkupCountedAsCharacters) {
    Fixture f;
    const FreeTypeFont font;
    const Ref<Text> text = f.Make<Text>("Label", {120, 40});
    text->SetFontSize(20);
    text->SetText("<color=#ff0000>AVATAR</color> To");
    EXPECT_NEAR(text->preferredWidth(), font.Width(U"AVATAR To", 20.0f), 1e-2f);
    EXPECT_NEAR(text->preferredHeight(), TextTest::HeightOfLines(font, 1, 20.0f), 1e-3f);
    const std::vector<UIVertex>& mesh = Fixture::MeshAfterFrame(text);
    const TextGenerator& generator = text->cachedTextGenerator();
    // Tags count as characters: 15 for the opening tag, 6 for AVATAR, 8 for the closing tag and 3
    // for the rest make 32. Only the 8 visible letters get quads.
    EXPECT_EQ(generator.characterCount(), 32);
    EXPECT_EQ(generator.characterCountVisible(), 32);
    ASSERT_EQ(mesh.size(), 4u * 8u);
    EXPECT_EQ(mesh[0].color, Engine::Colour32(255, 0, 0, 255));
    // Vertex 28 opens the eighth quad, the final letter, which lies outside the colour tag and
    // keeps the default white.
    EXPECT_EQ(mesh[4 * 7].color, Engine::Colour32(255, 255, 255, 255));
    // Without markup the tags are text; the line spacing spreads wrapped lines.
    text->SetSupportRichText(false);
    EXPECT_GT(text->preferredWidth(), font.Width(U"AVATAR To", 20.0f) + 100.0f);
    text->SetSupportRichText(true);
    text->SetText("one two three four");
    const std::size_t lines = TextTest::GreedyLines(font, U"one two three four", 20.0f, 120.0f).size();
    // With a single line there would be no gap to widen, and the spacing check below would expect
    // a difference of zero.
    ASSERT_GE(lines, 2u);
    const float single = text->preferredHeight();
    EXPECT_NEAR(single, TextTest::HeightOfLines(font, lines, 20.0f), 1e-3f);
    text->SetLineSpacing(2.0f);
    // Doubling the spacing adds one line height per gap, not per line: three lines grow by two
    // line heights.
    EXPECT_NEAR(text->preferredHeight() - single, font.LineHeight(20.0f) * static_cast<float>(lines - 1), 1e-3f);
}

TEST(Text, GeneratorWithoutAFontFailsAndSaysSo) {
    Engine::TestEngine engine;
    TestSupport::RecordingLogHandler log;
    const auto installed = log.Install();
    TextGenerator generator;
    TextGenerationSettings settings = Settings(14, {100, 100});
    // Filling the generator first means the empty results below show that a failed call clears
    // earlier output.
    ASSERT_TRUE(generator.Populate("kept", settings));
    settings.font = Ref<FontAsset>();
    EXPECT_FALSE(generator.PopulateWithErrors("text", settings, nullptr));
    EXPECT_EQ(generator.characterCount(), 0);
    EXPECT_TRUE(generator.verts().empty());
    // Comparing the whole list also proves that the successful call logged nothing and the failure
    // was reported once.
    EXPECT_EQ(log.Texts(), (std::vector<std::string>{"Error: The text generator has no font to lay the text out with."}));
}

} // namespace
