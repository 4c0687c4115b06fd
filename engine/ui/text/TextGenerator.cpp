/*
 * Lays text out with a font and turns it into quads, line records and character records, and also
 * measures preferred sizes. Each request parses the markup, builds the layout input for a font
 * size, runs the layout and reads its results. The parsed characters, the input and the layout
 * engine are shared by all requests, while each of the three kinds of result has its own cached
 * text and settings. A request that misses its cache must therefore refill the shared parts before
 * reading them.
 */
#include "engine/ui/text/TextGenerator.h"

#include <algorithm>
#include <cmath>

#include "engine/log/Logger.h"
#include "engine/ui/text/FontAsset.h"

namespace Engine::UI {

namespace {

// Absorbs float rounding, so text that exactly fills the rectangle still counts as fitting.
constexpr float kFitTolerance = 0.001f;

// NaN, infinity, zero and negative sizes all become 0, so the layout never receives them.
float SafeSize(float size) { return std::isfinite(size) && size > 0.0f ? size : 0.0f; }

// Reads the anchor as a cell in a grid of three columns, numbered row by row. Value 4 gives 4 % 3
// = 1 across and 4 / 3 = 1 down, so 0.5 on both axes, the centre. The results are the shares of
// free space placed before the text.
float Across(TextAnchor anchor) { return static_cast<float>(static_cast<int>(anchor) % 3) * 0.5f; }
float Down(TextAnchor anchor) { return static_cast<float>(static_cast<int>(anchor) / 3) * 0.5f; }

} // namespace

TextGenerator::TextGenerator(std::int32_t initialCapacity) {
    if (initialCapacity <= 0) return;
    const auto capacity = static_cast<std::size_t>(initialCapacity);
    parsed_.reserve(capacity);
    input_.reserve(capacity);
    characters_.reserve(capacity);
    // Each character can need up to four vertices.
    verts_.reserve(capacity * 4);
}

bool TextGenerator::Populate(const std::string& text, const TextGenerationSettings& settings) {
    if (!settings.font) {
        // Without a font the old output is cleared and the caches are dropped, so the next call
        // with a font generates again even for the same text.
        Invalidate();
        characters_.clear();
        lines_.clear();
        verts_.clear();
        characterCountVisible_ = 0;
        return false;
    }
    // The output of the last generation is still in place, so an equal request costs only the
    // comparison.
    if (valid_ && lastText_ == text && lastSettings_.SameAs(settings)) return true;
    Parse(text, settings.richText);
    Generate(settings);
    valid_ = true;
    lastText_ = text;
    lastSettings_ = settings;
    return true;
}

bool TextGenerator::PopulateWithErrors(const std::string& text, const TextGenerationSettings& settings, const Reflected* context) {
    if (Populate(text, settings)) return true;
    Debug::LogError("The text generator has no font to lay the text out with.", context);
    return false;
}

// Drops the three results but not the parsed markup, which depends only on the text and the markup
// switch and is compared against both in Parse.
void TextGenerator::Invalidate() {
    valid_ = false;
    widthValid_ = false;
    heightValid_ = false;
}

float TextGenerator::GetPreferredWidth(const std::string& text, const TextGenerationSettings& settings) {
    if (!settings.font) return 0.0f;
    if (widthValid_ && widthText_ == text && widthSettings_.SameAs(settings)) return width_;
    Parse(text, settings.richText);
    const float size = SafeSize(static_cast<float>(settings.fontSize));
    BuildInput(settings, size);
    ++layoutCount_;
    // No wrapping, so the width is that of the longest line as broken by the text itself. Best fit
    // is not consulted; the size is the plain font size.
    layout_.Run(input_, Settings(settings, size, false, 0.0f));
    width_ = layout_.width();
    widthValid_ = true;
    widthText_ = text;
    widthSettings_ = settings;
    return width_;
}

float TextGenerator::GetPreferredHeight(const std::string& text, const TextGenerationSettings& settings) {
    if (!settings.font) return 0.0f;
    if (heightValid_ && heightText_ == text && heightSettings_.SameAs(settings)) return height_;
    Parse(text, settings.richText);
    const float size = SafeSize(static_cast<float>(settings.fontSize));
    const float width = settings.generationExtents.x;
    BuildInput(settings, size);
    ++layoutCount_;
    // A width of zero or less would leave no room for wrapping, so such a rectangle is measured
    // with unbroken lines.
    layout_.Run(input_, Settings(settings, size, settings.horizontalOverflow == HorizontalWrapMode::Wrap && width > 0.0f, width));
    height_ = layout_.height();
    heightValid_ = true;
    heightText_ = text;
    heightSettings_ = settings;
    return height_;
}

// Shared by all three requests, so asking for width and then height of one text parses it once.
void TextGenerator::Parse(const std::string& text, bool richText) {
    if (parsedValid_ && parsedRichText_ == richText && parsedText_ == text) return;
    RichTextMarkup::Options options;
    options.tags = richText;
    options.sprites = false;
    // Tags are kept and sprites are off, so parsed_ holds exactly one entry per code point of the
    // source. Line starts and the visible count are therefore positions in the source text, tags
    // included.
    options.keepMarkup = true;
    RichTextMarkup::Parse(text, options, parsed_, spriteNames_);
    parsedText_ = text;
    parsedRichText_ = richText;
    parsedValid_ = true;
}

// Must run before each layout at a new size, since relative sizes are resolved here. At size 20 a
// factor of 1.5 gives 30, while an absolute 30 remains 30 whatever size best fit tries.
void TextGenerator::BuildInput(const TextGenerationSettings& settings, float size) {
    const bool bold = settings.fontStyle == FontStyle::Bold || settings.fontStyle == FontStyle::BoldAndItalic;
    const bool italic = settings.fontStyle == FontStyle::Italic || settings.fontStyle == FontStyle::BoldAndItalic;
    input_.resize(parsed_.size());
    for (std::size_t j = 0; j < parsed_.size(); ++j) {
        const MarkupCharacter& m = parsed_[j];
        LayoutCharacter& c = input_[j];
        c.codePoint = m.codePoint;
        c.size = SafeSize(m.relativeSize ? m.size * size : m.size);
        // The component's style and the tags are combined with "or": tags can add bold or italic
        // but cannot take them away.
        c.face = (bold || m.bold ? FontStyles::Bold : FontStyles::Normal) | (italic || m.italic ? FontStyles::Italic : FontStyles::Normal);
        c.kind = m.markup ? LayoutCharacter::Kind::Markup : LayoutCharacter::Kind::Glyph;
    }
}

LayoutSettings TextGenerator::Settings(const TextGenerationSettings& settings, float size, bool wrap, float width) const {
    LayoutSettings layout;
    layout.font = settings.font.Get();
    layout.width = width;
    layout.wrap = wrap;
    layout.baseSize = size;
    layout.lineSpacingFactor = settings.lineSpacing;
    return layout;
}

// Judges the most recent layout run, so it must follow the run of the size in question. With
// wrapping on, only the height is tested.
bool TextGenerator::Fits(const TextGenerationSettings& settings) const {
    const Vector2 extents = settings.generationExtents;
    if (layout_.height() > extents.y + kFitTolerance) return false;
    return settings.horizontalOverflow == HorizontalWrapMode::Wrap || layout_.width() <= extents.x + kFitTolerance;
}

void TextGenerator::Generate(const TextGenerationSettings& settings) {
    // Counts one per generation, however many sizes best fit tries.
    ++layoutCount_;
    const Vector2 extents = settings.generationExtents;
    const bool wrap = settings.horizontalOverflow == HorizontalWrapMode::Wrap;
    const auto run = [&](std::int32_t size) {
        BuildInput(settings, SafeSize(static_cast<float>(size)));
        layout_.Run(input_, Settings(settings, SafeSize(static_cast<float>(size)), wrap, extents.x));
    };
    std::int32_t size = settings.fontSize;
    if (settings.resizeTextForBestFit) {
        // A maximum below the minimum is raised to it, which leaves a single size to try.
        const std::int32_t low = settings.resizeTextMinSize, high = std::max(settings.resizeTextMinSize, settings.resizeTextMaxSize);
        // The largest size is tried first, as text that fits there needs no search.
        run(high);
        size = high;
        if (!Fits(settings)) {
            // Binary search over whole sizes: `fits` fits (or is below the range), `fails` does not.
            std::int64_t fits = static_cast<std::int64_t>(low) - 1, fails = high;
            std::int32_t ranAt = high;
            while (fails - fits > 1) {
                // The search relies on larger sizes not fitting once a smaller one fails. For 10
                // to 40 where 20 is the largest that fits, it starts with fits = 9 and fails = 40
                // and tries 24, 16, 20, 22, 21.
                const auto mid = static_cast<std::int32_t>(fits + (fails - fits) / 2);
                run(mid);
                ranAt = mid;
                if (Fits(settings))
                    fits = mid;
                else
                    fails = mid;
            }
            // If nothing fits, the minimum is used anyway and the text overflows or is truncated.
            size = fits >= low ? static_cast<std::int32_t>(fits) : low;
            // The last size tried may be one that failed, as 21 in that search. The layout must
            // hold the chosen size before its lines are read below.
            if (ranAt != size) run(size);
        }
    } else {
        run(size);
    }
    fontSizeUsed_ = size;

    const std::vector<PlacedCharacter>& placed = layout_.characters();
    const std::vector<LayoutLine>& lines = layout_.lines();
    const auto n = static_cast<std::int32_t>(placed.size());
    const auto lineTotal = static_cast<std::int32_t>(lines.size());
    // The pivot is the origin: a width of 200 with pivot 0.5 runs from -100 to 100.
    const float x0 = -settings.pivot.x * extents.x, y0 = -settings.pivot.y * extents.y;
    rectExtents_ = Rect(x0, y0, extents.x, extents.y);
    std::int32_t shown = lineTotal;
    if (settings.verticalOverflow == VerticalWrapMode::Truncate) {
        shown = 0;
        while (shown < lineTotal && layout_.HeightOfLines(shown + 1) <= extents.y + kFitTolerance) ++shown;
    }
    // The first character of the first hidden line is also the number of characters before it.
    // Hidden lines still get their line and character records; only their quads are left out.
    characterCountVisible_ = shown >= lineTotal ? n : lines[static_cast<std::size_t>(shown)].first;

    // y grows upwards, so the start is the upper edge less a share of the free height. With height
    // 100, pivot 0.5, 60 used and a share of 0.5, top is 50 - 20 = 30. Only shown lines count, so
    // truncated text is still aligned by what is visible.
    const float top = y0 + extents.y - (extents.y - layout_.HeightOfLines(shown)) * Down(settings.textAnchor);
    const float across = Across(settings.textAnchor);
    std::vector<float> offsets(lines.size());
    lines_.resize(lines.size());
    for (std::int32_t l = 0; l < lineTotal; ++l) {
        const LayoutLine& line = lines[static_cast<std::size_t>(l)];
        // Each line is aligned by its own width. A line wider than the rectangle gives a negative
        // remainder, so centred text runs over both sides equally.
        offsets[static_cast<std::size_t>(l)] = x0 + (extents.x - line.width) * across;
        UILineInfo& out = lines_[static_cast<std::size_t>(l)];
        out.startCharIdx = line.first;
        out.height = line.lineHeight * settings.lineSpacing;
        out.topY = top + line.baseline + line.ascender;
        out.leading = std::max(0.0f, line.lineHeight - (line.ascender - line.descender));
    }
    characters_.resize(placed.size());
    verts_.clear();
    const Colour32 base(settings.color);
    for (std::int32_t j = 0; j < n; ++j) {
        const PlacedCharacter& p = placed[static_cast<std::size_t>(j)];
        const auto l = static_cast<std::size_t>(p.line);
        const float x = offsets[l] + p.x;
        // Every character gets a record, even hidden ones and tags, so indices here match those in
        // the source.
        characters_[static_cast<std::size_t>(j)] = {Vector2(x, lines_[l].topY), p.advance};
        if (j >= characterCountVisible_ || !p.drawable) continue;
        // Relies on the layout answering one placed character per input character, in the same
        // order.
        const MarkupCharacter& m = parsed_[static_cast<std::size_t>(j)];
        // A colour tag replaces red, green and blue, but its alpha is multiplied by the
        // component's, so fading the component fades tagged text too: 128 and 128 give 128 * 128 /
        // 255 = 64.
        const Colour32 colour =
            m.hasColour ? Colour32(m.colour.r, m.colour.g, m.colour.b, static_cast<std::uint8_t>(m.colour.a * base.a / 255)) : base;
        const float baseline = top + lines[l].baseline;
        const float left = x + p.glyph.bearingX, right = left + p.glyph.width;
        const float upper = baseline + p.glyph.bearingY, lower = upper - p.glyph.height;
        // Corners go lower left, upper left, upper right, lower right. Text::OnPopulateMesh takes
        // them in groups of four, so a character must add all four or none.
        verts_.push_back({Vector3(left, lower, 0.0f), colour, Vector2(0.0f, 0.0f)});
        verts_.push_back({Vector3(left, upper, 0.0f), colour, Vector2(0.0f, 1.0f)});
        verts_.push_back({Vector3(right, upper, 0.0f), colour, Vector2(1.0f, 1.0f)});
        verts_.push_back({Vector3(right, lower, 0.0f), colour, Vector2(1.0f, 0.0f)});
    }
}

} // namespace Engine::UI
