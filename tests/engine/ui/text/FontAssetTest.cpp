/*
 * Compares the metrics that font assets report with values read separately through FreeType, and
 * checks how an asset finds its font files. An asset resolves a file name to a face, picks another
 * face for bold or italic, and answers missing characters with the replacement glyph. When its
 * file cannot be used, it logs an error and goes on with the default font, whereas opening a
 * FontFace directly throws. Each test that uses an asset creates a TestEngine first, and the
 * object must stay alive until the test ends.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TextTestSupport.h"
#include "engine/lang/Exception.h"
#include "engine/resources/Resources.h"
#include "engine/ui/text/FontAsset.h"
#include "engine/ui/text/FontFace.h"
#include "support/ExpectThrow.h"
#include "support/RecordingLogHandler.h"
#include "support/TestData.h"

namespace {

using Engine::Ref;
using Engine::UI::FontAsset;
using Engine::UI::FontFace;
using Engine::UI::FontStyles;
using Engine::UI::GlyphMetrics;
using TextTest::FreeTypeFont;

// The helper font is the reference, so no metric is written down as a number here. The rows mix
// whole and fractional sizes, characters outside ASCII, and a space, which has an advance although
// it draws nothing.
TEST(FontAsset, MetricsAtASizeAreTheFontsOwn) {
    Engine::TestEngine engine;
    const FreeTypeFont font;
    const Ref<FontAsset> asset = FontAsset::Default();
    struct Row {
        char32_t character;
        float size;
    };
    for (const Row row : {Row{U'A', 12.0f}, Row{U'g', 36.0f}, Row{U'ß', 17.5f}, Row{U'€', 64.0f}, Row{U' ', 20.0f}}) {
        SCOPED_TRACE(static_cast<std::uint32_t>(row.character));
        EXPECT_NEAR(asset->GetGlyph(row.character, row.size).advance, font.Advance(row.character, row.size), 1e-4f);
        EXPECT_FALSE(asset->GetGlyph(row.character, row.size).missing);
        // At a scale the metrics grow with it (the font drawn at size x scale).
        EXPECT_NEAR(asset->GetGlyph(row.character, row.size, FontStyles::Normal, 2.0f).advance, font.Advance(row.character, 2.0f * row.size), 1e-3f);
        EXPECT_NEAR(asset->ascender(row.size), font.Ascender(row.size), 1e-4f);
        EXPECT_NEAR(asset->descender(row.size), font.Descender(row.size), 1e-4f);
        EXPECT_NEAR(asset->lineHeight(row.size), font.LineHeight(row.size), 1e-4f);
    }
    // The pair A and V is drawn closer together, so its kerning is negative, while a pair without
    // kerning must give exactly 0 and not a small rounding rest.
    EXPECT_NEAR(asset->GetKerning(U'A', U'V', 24.0f), font.Kerning(U'A', U'V', 24.0f), 1e-5f);
    EXPECT_LT(asset->GetKerning(U'A', U'V', 24.0f), 0.0f);
    EXPECT_EQ(asset->GetKerning(U'x', U'x', 24.0f), 0.0f);
    // A glyph's box: 'g' reaches below the baseline, 'A' sits on it.
    const GlyphMetrics g = asset->GetGlyph(U'g', 36.0f), a = asset->GetGlyph(U'A', 36.0f);
    // bearingY is the top of the box above the baseline, so subtracting the height gives its
    // bottom edge: below 0 for a descender, 0 for a letter that stands on the baseline.
    EXPECT_LT(g.bearingY - g.height, 0.0f);
    EXPECT_NEAR(a.bearingY - a.height, 0.0f, 1e-4f);
    EXPECT_GT(a.width, 0.0f);
}

// The replacement character U+FFFD is itself in the font, so its own metrics are not flagged. A
// character the font lacks gets the same advance and width but with missing set, which lets a
// caller tell the two cases apart.
TEST(FontAsset, MissingGlyphTakesTheReplacementGlyph) {
    Engine::TestEngine engine;
    const Ref<FontAsset> asset = FontAsset::Default();
    const GlyphMetrics replacement = asset->GetGlyph(0xFFFD, 30.0f);
    EXPECT_FALSE(replacement.missing);
    for (const char32_t missing : {char32_t{0x4E16}, char32_t{0xAC00}, char32_t{0x0915}, char32_t{0x10FFFF}}) {
        SCOPED_TRACE(static_cast<std::uint32_t>(missing));
        const GlyphMetrics glyph = asset->GetGlyph(missing, 30.0f);
        EXPECT_TRUE(glyph.missing);
        EXPECT_FALSE(asset->HasCharacter(missing));
        EXPECT_EQ(glyph.advance, replacement.advance);
        EXPECT_EQ(glyph.width, replacement.width);
    }
}

// The second call must return the same object, not an equal one. Only bold and italic choose a
// file: UpperCase combined with Italic still gives the plain oblique face, because case changes
// characters, not the face.
TEST(FontAsset, DefaultFontHasItsStyleFacesBesideIt) {
    Engine::TestEngine engine;
    const Ref<FontAsset> asset = FontAsset::Default();
    EXPECT_EQ(asset, FontAsset::Default());
    const std::string folder = FontAsset::kSystemFontFolder;
    EXPECT_EQ(asset->FacePath().string(), folder + "/DejaVuSans.ttf");
    EXPECT_EQ(asset->FacePath(FontStyles::Bold).string(), folder + "/DejaVuSans-Bold.ttf");
    EXPECT_EQ(asset->FacePath(FontStyles::Italic | FontStyles::UpperCase).string(), folder + "/DejaVuSans-Oblique.ttf");
    EXPECT_EQ(asset->FacePath(FontStyles::Bold | FontStyles::Italic).string(), folder + "/DejaVuSans-BoldOblique.ttf");
}

TEST(FontAsset, LoadsFromItsDescriptorByResourcePath) {
    Engine::TestEngine engine;
    const Ref<FontAsset> asset = Engine::Resources::Load<FontAsset>("fonts/DejaVuSans");
    ASSERT_TRUE(asset);
    EXPECT_EQ(asset->fontSize, 32);
    EXPECT_EQ(asset->FacePath(FontStyles::Bold).string(), std::string(FontAsset::kSystemFontFolder) + "/DejaVuSans-Bold.ttf");
    // The tolerance of 0 asks for equality. The descriptor's size of 32 must not influence metrics
    // requested at 20.
    EXPECT_NEAR(asset->GetGlyph(U'W', 20.0f).advance, FontAsset::Default()->GetGlyph(U'W', 20.0f).advance, 0.0f);
}

// The second and third names lead to a font that does exist in the system folder, yet they are
// refused for their form: one climbs with "..", the other is an absolute path. In each case the
// asset stays usable with the default face.
TEST(FontAsset, FileThatNamesNothingReadableIsReportedAndTheDefaultFontUsed) {
    Engine::TestEngine engine;
    TestSupport::RecordingLogHandler log;
    const auto installed = log.Install();
    // Only files of the data folder and bare names in the system font folder can be named.
    for (const char* file : {"NoSuchFont.ttf", "../dejavu/DejaVuSans.ttf", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"}) {
        SCOPED_TRACE(file);
        // The recorder is shared by the rows, so it is emptied before each one; otherwise the
        // comparison with a single message would fail from the second row on.
        log.Clear();
        const Ref<FontAsset> asset = FontAsset::Create("Broken", file);
        EXPECT_EQ(asset->FacePath(), FontAsset::Default()->FacePath());
        EXPECT_EQ(log.Texts(), (std::vector<std::string>{"Error: The font asset \"Broken\" names no font file of the data folder or of "
                                                          "/usr/share/fonts/truetype/dejavu: \"" +
                                                          std::string(file) + "\"; the default font is used instead."}));
        // Reported once: the face is kept.
        asset->GetGlyph(U'a', 10.0f);
        EXPECT_EQ(log.Count(), 1u);
    }
    // A file of the data folder that is no font.
    log.Clear();
    // This name passes the check of where files may lie, and the failure comes later, when the
    // contents are read as a font. The message therefore differs and carries the full path.
    const Ref<FontAsset> asset = FontAsset::Create("NotAFont", "resources/fonts/DejaVuSans.json");
    EXPECT_EQ(asset->FacePath(), FontAsset::Default()->FacePath());
    const std::string path = (Engine::Resources::Index().Root() / "resources/fonts/DejaVuSans.json").string();
    EXPECT_EQ(log.Texts(), (std::vector<std::string>{"Error: The font asset \"NotAFont\": The font file cannot be read as a scalable font: " + path +
                                                      ". The default font is used instead."}));
}

// At this level there is no fallback. An unreadable file and an absent one raise different
// exception types, and both messages contain the path that was passed in.
TEST(FontFace, FileThatIsMissingOrNoFontThrowsNamingIt) {
    const std::string notAFont = (TestSupport::TestData() / "text" / "NotAFont.ttf").string();
    TestSupport::ExpectThrows<Engine::IOException>([&] { FontFace::Open(notAFont); },
                                                   "The font file cannot be read as a scalable font: " + notAFont + ".");
    const std::string missing = (TestSupport::TestData() / "text" / "Missing.ttf").string();
    TestSupport::ExpectThrows<Engine::FileNotFoundException>([&] { FontFace::Open(missing); }, "The font file is missing: " + missing + ".");
}

} // namespace
