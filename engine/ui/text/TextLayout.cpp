/*
 * Breaks a run of characters into lines in one greedy pass, then stacks the lines down from the
 * top of the text. Run moves a pen over the input and remembers the latest place the line may
 * break; when a glyph passes the width, it closes the line through EndLine and resumes from that
 * place. EndLine takes a line's metrics and width from the characters already placed, and
 * baselines are set once all lines are known. HeightOfLines reads those baselines, so it answers
 * for the last Run.
 */
#include "engine/ui/text/TextLayout.h"

#include <algorithm>

namespace Engine::UI {

namespace {

// A width is passed when exceeded by more than this (float sums of the same advances differ slightly).
constexpr float kWidthTolerance = 0.001f;
constexpr char32_t kZeroWidthSpace = 0x200B;
constexpr char32_t kNoBreakSpace = 0x00A0;

enum class Class : std::uint8_t { None, Space, ZeroWidthSpace, Ideograph, Other };

// A tag or sprite counts as Other, so it breaks like a letter. The no-break space is whitespace to
// IsWhitespace but must not become Space here, or lines would break after it.
Class ClassOf(const LayoutCharacter& c) {
    if (c.kind != LayoutCharacter::Kind::Glyph) return Class::Other;
    if (c.codePoint == kZeroWidthSpace) return Class::ZeroWidthSpace;
    if (c.codePoint != kNoBreakSpace && TextLayout::IsWhitespace(c.codePoint)) return Class::Space;
    if (TextLayout::IsIdeographic(c.codePoint)) return Class::Ideograph;
    return Class::Other;
}

// None stands for the start of a line, where there is nothing to break off. No break is offered
// before a space, so spaces between two words stay at the end of the upper line.
bool BreakBefore(Class previous, Class current) {
    if (current == Class::Space || previous == Class::None) return false;
    return previous == Class::Space || previous == Class::ZeroWidthSpace || previous == Class::Ideograph || current == Class::Ideograph;
}

// Code points with no width and nothing to draw (control characters but tab and line feed).
bool IsZeroWidth(char32_t c) { return (c < 0x20 && c != '\t' && c != '\n') || c == 0x7F || c == kZeroWidthSpace || c == 0x200C || c == 0x200D || c == 0xFEFF; }

} // namespace

bool TextLayout::IsWhitespace(char32_t c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f' || c == kNoBreakSpace || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

bool TextLayout::IsIdeographic(char32_t c) {
    return (c >= 0x2E80 && c <= 0x2FFF) || (c >= 0x3040 && c <= 0x30FF) || (c >= 0x3100 && c <= 0x31FF) || (c >= 0x3400 && c <= 0x4DBF) ||
           (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0x20000 && c <= 0x3FFFF);
}

bool TextLayout::IsWordSeparator(char32_t c) {
    if (IsWhitespace(c) || IsZeroWidth(c)) return true;
    // ASCII punctuation, but the hyphen and the apostrophe, which join the parts of a word.
    if (c < 0x80) return (c >= 0x21 && c <= 0x2F && c != '-' && c != '\'') || (c >= 0x3A && c <= 0x40) || (c >= 0x5B && c <= 0x60 && c != '_') ||
                         (c >= 0x7B && c <= 0x7E);
    if (c == 0xA1 || c == 0xA7 || c == 0xAB || c == 0xB6 || c == 0xB7 || c == 0xBB || c == 0xBF) return true;
    // Starts past the hyphens U+2010 and U+2011 and skips U+2019, the curly apostrophe, so words
    // joined by them stay whole, as with the ASCII ones.
    if (c >= 0x2012 && c <= 0x2027 && c != 0x2019) return true;
    if (c >= 0x2030 && c <= 0x205E) return true;
    if (c >= 0x3001 && c <= 0x3003) return true;
    if (c >= 0x3008 && c <= 0x3011) return true;
    if ((c >= 0xFF01 && c <= 0xFF0F) || (c >= 0xFF1A && c <= 0xFF20) || (c >= 0xFF3B && c <= 0xFF40) || (c >= 0xFF5B && c <= 0xFF65)) return true;
    return c == 0xFFFC;
}

// The font must be set, even for empty input, which gives no lines at all.
void TextLayout::Run(const std::vector<LayoutCharacter>& in, const LayoutSettings& settings) {
    const FontAsset& font = *settings.font;
    const auto n = static_cast<std::int32_t>(in.size());
    placed_.assign(in.size(), PlacedCharacter());
    lines_.clear();
    width_ = 0.0f;
    brokeWord_ = false;
    if (n == 0) return;

    std::int32_t lineStart = 0, lastBreak = -1;
    float pen = 0.0f;
    Class previous = Class::None;
    const LayoutCharacter* kernFrom = nullptr;
    std::int32_t i = 0;
    while (i < n) {
        if (i == lineStart) {
            pen = 0.0f;
            lastBreak = -1;
            previous = Class::None;
            kernFrom = nullptr;
        }
        const LayoutCharacter& c = in[static_cast<std::size_t>(i)];
        PlacedCharacter& p = placed_[static_cast<std::size_t>(i)];
        p = PlacedCharacter();
        p.x = pen;
        if (c.kind == LayoutCharacter::Kind::Markup) {
            p.markup = true;
            const Class own = ClassOf(c);
            if (BreakBefore(previous, own)) lastBreak = i;
            previous = own;
            ++i;
            continue;
        }
        const SizedFace sized = font.Sized(c.size, c.face);
        p.ascender = sized.ascender();
        p.descender = sized.descender();
        p.lineHeight = sized.lineHeight();
        // The newline belongs to the line it ends, so a blank line takes its height from the
        // newline's own size, not from the base size.
        if (c.codePoint == '\n') {
            p.whitespace = true;
            EndLine(lineStart, i, settings);
            lineStart = ++i;
            continue;
        }
        const Class own = ClassOf(c);
        if (BreakBefore(previous, own)) lastBreak = i;
        if (c.kind == LayoutCharacter::Kind::Sprite) {
            const float side = p.ascender;
            p.glyph = {side, 0.0f, side, side, side, false};
            p.drawable = true;
        } else if (IsZeroWidth(c.codePoint)) {
            p.whitespace = true;
        } else if (c.codePoint == '\t') {
            p.glyph.advance = 4.0f * sized.Advance(' ');
            p.whitespace = true;
        } else {
            p.glyph = sized.Glyph(c.codePoint);
            p.whitespace = IsWhitespace(c.codePoint);
            p.drawable = !p.whitespace && p.glyph.width > 0.0f && p.glyph.height > 0.0f;
        }
        float kern = 0.0f;
        // A pair is kerned only within one face and size. Tags leave kernFrom alone, so a pair
        // with a tag between it is still kerned.
        if (settings.kerning && kernFrom != nullptr && c.kind == LayoutCharacter::Kind::Glyph && kernFrom->size == c.size && kernFrom->face == c.face)
            kern = sized.Kerning(kernFrom->codePoint, c.codePoint);
        const float x = pen + kern;
        // With advances of 10 and a width of 45, the last b of "aa bb" would end at 50: the line
        // closes as 0..2 with width 20, and i goes back to 3, where b is placed again at x 0.
        // Without i > lineStart, a glyph wider than the area would keep the loop from ever moving
        // on.
        if (settings.wrap && !p.whitespace && i > lineStart && x + p.glyph.advance > settings.width + kWidthTolerance) {
            if (lastBreak > lineStart) {
                EndLine(lineStart, lastBreak - 1, settings);
                i = lineStart = lastBreak;
            } else {
                brokeWord_ = true;
                EndLine(lineStart, i - 1, settings);
                lineStart = i;
            }
            continue;
        }
        p.x = x;
        // Spacing moves the pen but is left out of the width test above: a character spacing of 10
        // at size 20 adds 2.
        p.advance = p.glyph.advance + settings.characterSpacing * c.size / 100.0f;
        if (c.codePoint == ' ' || c.codePoint == kNoBreakSpace) p.advance += settings.wordSpacing * c.size / 100.0f;
        pen = x + p.advance;
        previous = own;
        kernFrom = IsZeroWidth(c.codePoint) ? kernFrom : (c.kind == LayoutCharacter::Kind::Glyph ? &c : nullptr);
        ++i;
    }
    // The last line; after a final '\n' an empty one.
    EndLine(lineStart, n - 1, settings);

    // With ascender 8, descender -2, line height 12, factor 1 and no extra, the gap is 2, so the
    // first two baselines are -8 and -8 - (2 + 2 + 8) = -20. The factor does not scale the extra.
    const float extra = settings.lineSpacing * settings.baseSize / 100.0f;
    for (std::size_t k = 0; k < lines_.size(); ++k) {
        LayoutLine& line = lines_[k];
        if (k == 0) {
            line.baseline = -line.ascender;
            continue;
        }
        const LayoutLine& above = lines_[k - 1];
        const float gap = std::max(0.0f, above.lineHeight - (above.ascender - above.descender));
        line.baseline = above.baseline - (-above.descender + gap + line.ascender) * settings.lineSpacingFactor - extra;
    }
}

// A count beyond the last line is clamped to it. With baselines -8 and -20 and a descender of -2,
// two lines are 20 + 2 = 22 high.
float TextLayout::HeightOfLines(std::int32_t count) const {
    if (count <= 0 || lines_.empty()) return 0.0f;
    const LayoutLine& last = lines_[static_cast<std::size_t>(std::min(count, static_cast<std::int32_t>(lines_.size()))) - 1];
    return -last.baseline - last.descender;
}

void TextLayout::EndLine(std::int32_t first, std::int32_t last, const LayoutSettings& settings) {
    LayoutLine line;
    line.first = first;
    line.last = last;
    const auto index = static_cast<std::int32_t>(lines_.size());
    bool measured = false;
    for (std::int32_t j = first; j <= last; ++j) {
        PlacedCharacter& p = placed_[static_cast<std::size_t>(j)];
        p.line = index;
        if (p.markup) continue;
        line.ascender = measured ? std::max(line.ascender, p.ascender) : p.ascender;
        line.descender = measured ? std::min(line.descender, p.descender) : p.descender;
        line.lineHeight = measured ? std::max(line.lineHeight, p.lineHeight) : p.lineHeight;
        measured = true;
        if (!p.whitespace) line.width = std::max(line.width, p.x + p.glyph.advance);
    }
    // Reached by an empty line (last is first - 1, as after a final newline) and by a line of tags
    // alone, which carry no metrics.
    if (!measured) {
        const SizedFace sized = settings.font->Sized(settings.baseSize);
        line.ascender = sized.ascender();
        line.descender = sized.descender();
        line.lineHeight = sized.lineHeight();
    }
    width_ = std::max(width_, line.width);
    lines_.push_back(line);
}

} // namespace Engine::UI
