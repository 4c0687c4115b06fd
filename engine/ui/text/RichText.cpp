/*
 * Turns a marked-up string into positioned quads through a chain of lazy caches. EnsureParsed
 * fills the per-character arrays and the word list, EnsureLayout chooses a size and runs the line
 * layout, FillInfo turns that into info_, and EnsureVisibility sets flags and colours last.
 * Setters only raise version counters or dirty flags, and the next reader does the work. The
 * arrays parsed_, shown_, wordOf_ and input_ and the placed characters share one index per
 * character, so a step that changes their length must invalidate the later ones. Measuring uses
 * its own input and layout objects and leaves the drawn layout alone.
 */
#include "engine/ui/text/RichText.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/canvas/CanvasRenderer.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/graphics/VertexHelper.h"

namespace Engine::UI {

namespace {

// Sums of the same advances in another order differ by float rounding; fits allow this much.
constexpr float kFitTolerance = 0.001f;

// NaN, infinite, zero and negative sizes all become 0, so a bad field or size tag cannot carry a
// non-finite number into the layout.
float SafeSize(float size) { return std::isfinite(size) && size > 0.0f ? size : 0.0f; }

// Simple case mapping (one code point to one): ASCII, Latin-1, Latin Extended-A, Greek, Cyrillic.
char32_t ToUpper(char32_t c) {
    if (c >= 'a' && c <= 'z') return c - 0x20;
    if (c < 0x80) return c;
    // 0xF7 is the division sign, which sits among the letters but has no case. Sharp s (0xDF) lies
    // below the range and stays as it is, because its capital form is two letters.
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 0x20;
    if (c == 0xFF) return 0x178;
    // In these ranges the capital is even and its small letter is the next odd number: 0x101
    // becomes 0x100.
    if (((c >= 0x100 && c <= 0x12F) || (c >= 0x132 && c <= 0x137) || (c >= 0x14A && c <= 0x177)) && (c % 2) == 1) return c - 1;
    // Here the parity is reversed, with odd capitals: 0x13A becomes 0x139.
    if (((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) && (c % 2) == 0) return c - 1;
    if (c == 0x131) return 'I';
    // Final sigma shares the capital of ordinary sigma. It must be caught before the Greek range
    // below, which would turn it into the unassigned 0x3A2.
    if (c == 0x3C2) return 0x3A3;
    if (c >= 0x3B1 && c <= 0x3C9) return c - 0x20;
    if (c >= 0x430 && c <= 0x44F) return c - 0x20;
    // This Cyrillic block lies 0x50 from its capitals, not 0x20: 0x451 becomes 0x401.
    if (c >= 0x450 && c <= 0x45F) return c - 0x50;
    return c;
}

char32_t ToLower(char32_t c) {
    if (c >= 'A' && c <= 'Z') return c + 0x20;
    if (c < 0x80) return c;
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 0x20;
    if (c == 0x178) return 0xFF;
    if (((c >= 0x100 && c <= 0x12F) || (c >= 0x132 && c <= 0x137) || (c >= 0x14A && c <= 0x177)) && (c % 2) == 0) return c + 1;
    if (((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) && (c % 2) == 1) return c + 1;
    if (c == 0x130) return 'i';
    if (c >= 0x391 && c <= 0x3A9 && c != 0x3A2) return c + 0x20;
    if (c >= 0x410 && c <= 0x42F) return c + 0x20;
    if (c >= 0x400 && c <= 0x40F) return c + 0x50;
    return c;
}

// The share of a line's free width that goes to its left. Any value other than Center and Right
// counts as left.
float AlignmentFraction(HorizontalAlignmentOptions a) {
    return a == HorizontalAlignmentOptions::Center ? 0.5f : a == HorizontalAlignmentOptions::Right ? 1.0f : 0.0f;
}

float AlignmentFraction(VerticalAlignmentOptions a) {
    return a == VerticalAlignmentOptions::Middle ? 0.5f : a == VerticalAlignmentOptions::Bottom ? 1.0f : 0.0f;
}

// Corners run bottom left, top left, top right, bottom right with y up, and each UV is the
// matching corner of the unit square.
void AddQuad(VertexHelper& helper, const Vector2& bottomLeft, const Vector2& topRight, const Colour32& colour) {
    const UIVertex quad[4] = {{Vector3(bottomLeft.x, bottomLeft.y, 0.0f), colour, Vector2(0.0f, 0.0f)},
                              {Vector3(bottomLeft.x, topRight.y, 0.0f), colour, Vector2(0.0f, 1.0f)},
                              {Vector3(topRight.x, topRight.y, 0.0f), colour, Vector2(1.0f, 1.0f)},
                              {Vector3(topRight.x, bottomLeft.y, 0.0f), colour, Vector2(1.0f, 0.0f)}};
    helper.AddUIVertexQuad(quad);
}

} // namespace

// The two counters have different readers. EnsureLayout compares both, while the preferred sizes
// compare sizeVersion_ alone, so a change of alignment lays the text out again but keeps the
// measured sizes. No layout runs here, so several setters in a row cost one layout at the next
// read.
void RichText::Changed(bool sizes, bool markup) {
    if (markup) parseDirty_ = true;
    if (sizes)
        ++sizeVersion_;
    else
        ++placementVersion_;
    SetVerticesDirty();
    if (sizes) SetLayoutDirty();
}

void RichText::SetText(const std::string& value) {
    if (m_Text == value) return;
    m_Text = value;
    Changed(true, true);
}

void RichText::SetFont(const Ref<FontAsset>& value) {
    if (m_FontAsset == value) return;
    m_FontAsset = value;
    Changed(true, false);
    // material() falls back to the font's own material, so a new font can change what the renderer
    // must be given.
    SetMaterialDirty();
}

// The caches compare this result with the font they were built from, so a different default font
// is noticed even though no setter ran.
Ref<FontAsset> RichText::fontUsed() const { return m_FontAsset ? m_FontAsset : FontAsset::Default(); }

void RichText::SetFontSize(float value) {
    if (m_FontSize == value) return;
    m_FontSize = value;
    Changed(true, false);
}

void RichText::SetEnableAutoSizing(bool value) {
    if (m_EnableAutoSizing == value) return;
    m_EnableAutoSizing = value;
    Changed(true, false);
}

void RichText::SetFontSizeMin(float value) {
    if (m_FontSizeMin == value) return;
    m_FontSizeMin = value;
    Changed(true, false);
}

void RichText::SetFontSizeMax(float value) {
    if (m_FontSizeMax == value) return;
    m_FontSizeMax = value;
    Changed(true, false);
}

float RichText::currentFontSize() const {
    EnsureLayout();
    return currentFontSize_;
}

void RichText::SetFontStyle(FontStyles value) {
    if (m_FontStyle == value) return;
    m_FontStyle = value;
    // The text must be read again because upper and lower case are applied in EnsureParsed, not
    // during layout.
    Changed(true, true);
}

void RichText::SetHorizontalAlignment(HorizontalAlignmentOptions value) {
    if (m_HorizontalAlignment == value) return;
    m_HorizontalAlignment = value;
    Changed(false, false);
}

void RichText::SetVerticalAlignment(VerticalAlignmentOptions value) {
    if (m_VerticalAlignment == value) return;
    m_VerticalAlignment = value;
    Changed(false, false);
}

void RichText::SetEnableWordWrapping(bool value) {
    if (m_EnableWordWrapping == value) return;
    m_EnableWordWrapping = value;
    Changed(true, false);
}

void RichText::SetOverflowMode(TextOverflowModes value) {
    if (m_OverflowMode == value) return;
    m_OverflowMode = value;
    // Measure never reads the overflow mode, so the preferred sizes stay valid.
    Changed(false, false);
}

void RichText::SetLineSpacing(float value) {
    if (m_LineSpacing == value) return;
    m_LineSpacing = value;
    Changed(true, false);
}

void RichText::SetCharacterSpacing(float value) {
    if (m_CharacterSpacing == value) return;
    m_CharacterSpacing = value;
    Changed(true, false);
}

void RichText::SetWordSpacing(float value) {
    if (m_WordSpacing == value) return;
    m_WordSpacing = value;
    Changed(true, false);
}

void RichText::SetRichText(bool value) {
    if (m_IsRichText == value) return;
    m_IsRichText = value;
    Changed(true, true);
}

void RichText::SetEnableKerning(bool value) {
    if (m_EnableKerning == value) return;
    m_EnableKerning = value;
    Changed(true, false);
}

void RichText::SetMaxVisibleCharacters(std::int32_t value) {
    if (m_MaxVisibleCharacters == value) return;
    m_MaxVisibleCharacters = value;
    // No version is raised: the layout stays as it is and only EnsureVisibility runs again.
    visibilityDirty_ = true;
    SetVerticesDirty();
}

void RichText::SetMaxVisibleWords(std::int32_t value) {
    if (m_MaxVisibleWords == value) return;
    m_MaxVisibleWords = value;
    visibilityDirty_ = true;
    SetVerticesDirty();
}

void RichText::SetMargin(const Vector4& value) {
    if (m_Margin.x == value.x && m_Margin.y == value.y && m_Margin.z == value.z && m_Margin.w == value.w) return;
    m_Margin = value;
    // Done before Changed, so that a preferred height asked for as a result already wraps at the
    // new width.
    UpdateMarginSize();
    Changed(true, false);
}

// A rectangle 200 wide with left 10 and right 20 gives 170. Margins wider than the rectangle give
// a negative width, which Measure treats as no wrapping.
void RichText::UpdateMarginSize() {
    const Rect rect = GetPixelAdjustedRect();
    m_MarginWidth = rect.width() - m_Margin.x - m_Margin.z;
    m_MarginHeight = rect.height() - m_Margin.y - m_Margin.w;
}

const TextInfo& RichText::textInfo() const {
    EnsureLayout();
    // Must follow EnsureLayout, since it indexes the arrays that the layout has just sized.
    EnsureVisibility();
    return info_;
}

bool RichText::isTextOverflowing() const {
    EnsureLayout();
    return overflowing_;
}

// Measure adds the margins back: a width of 200 with side margins of 10 wraps at 180. Nothing is
// cached here, so each call runs a full layout.
Vector2 RichText::GetPreferredValues(float width) const { return Measure(width - m_Margin.x - m_Margin.z); }

void RichText::ForceMeshUpdate() {
    // Needed because the versions, rectangle and font may all be unchanged. The markup is still
    // read again only if parseDirty_ is set.
    forceLayout_ = true;
    EnsureLayout();
    EnsureVisibility();
    if (rectTransform()) UpdateGeometry();
}

Ref<Material> RichText::material() const { return m_Material ? m_Material : fontUsed()->material(); }

float RichText::preferredWidth() const {
    const Ref<FontAsset> font = fontUsed();
    if (preferredWidthVersion_ != sizeVersion_ || preferredWidthFont_ != font) {
        // A width of 0 switches wrapping off in Measure.
        preferredWidth_ = Measure(0.0f).x;
        preferredWidthVersion_ = sizeVersion_;
        preferredWidthFont_ = font;
    }
    return preferredWidth_;
}

float RichText::preferredHeight() const {
    const Ref<FontAsset> font = fontUsed();
    // The wrap width is part of the key because it decides the number of lines. The comparison
    // also catches a subclass putting m_MarginWidth back after a trial value.
    if (m_IsPreferredHeightDirty || preferredHeightVersion_ != sizeVersion_ || preferredHeightFont_ != font || preferredHeightWidth_ != m_MarginWidth) {
        preferredHeight_ = Measure(m_MarginWidth).y;
        preferredHeightVersion_ = sizeVersion_;
        preferredHeightFont_ = font;
        preferredHeightWidth_ = m_MarginWidth;
        m_IsPreferredHeightDirty = false;
    }
    return preferredHeight_;
}

void RichText::OnRectTransformDimensionsChange() {
    // The base class call comes second, so anything it sets off sees the new wrap width. The drawn
    // layout notices the new rectangle by itself, through layoutRect_.
    UpdateMarginSize();
    MaskableGraphic::OnRectTransformDimensionsChange();
}

void RichText::EnableStep() {
    // Fields may have been filled directly (data files): read and lay everything out afresh.
    parseDirty_ = true;
    // This counter alone is enough: the layout reruns when either version differs, and the
    // preferred sizes watch this one.
    ++sizeVersion_;
    UpdateMarginSize();
    MaskableGraphic::EnableStep();
}

void RichText::UpdateMaterial() {
    const Ref<CanvasRenderer> renderer = canvasRenderer();
    renderer->SetMaterial(materialForRendering());
    renderer->SetTexture(mainTexture());
}

void RichText::OnPopulateMesh(VertexHelper& helper) {
    helper.Clear();
    EnsureLayout();
    EnsureVisibility();
    for (const CharacterInfo& c : info_.characterInfo)
        if (c.isVisible) AddQuad(helper, c.bottomLeft, c.topRight, c.color);
    if (info_.ellipsis) {
        // The ellipsis copies the markup colour of the character it follows. With no source
        // character it takes the graphic's base colour.
        const Colour32 colour = ellipsisSource_ >= 0 ? info_.characterInfo[static_cast<std::size_t>(ellipsisSource_)].color : Colour32(color());
        AddQuad(helper, info_.ellipsisBottomLeft, info_.ellipsisTopRight, colour);
    }
}

void RichText::EnsureParsed() const {
    if (!parseDirty_) return;
    parseDirty_ = false;
    RichTextMarkup::Options options;
    options.tags = m_IsRichText;
    RichTextMarkup::Parse(m_Text, options, parsed_, spriteNames_);
    // Upper case wins when both flags are set.
    const bool upper = HasStyle(m_FontStyle, FontStyles::UpperCase), lower = !upper && HasStyle(m_FontStyle, FontStyles::LowerCase);
    shown_.resize(parsed_.size());
    wordOf_.assign(parsed_.size(), -1);
    words_.clear();
    for (std::size_t j = 0; j < parsed_.size(); ++j) {
        const char32_t cp = parsed_[j].codePoint;
        // The mapped character goes into its own array, one for one, so parsed_ keeps the code
        // point as written and the indices still match.
        shown_[j] = upper ? ToUpper(cp) : lower ? ToLower(cp) : cp;
        // Sprites and separators keep -1 in wordOf_, which is what makes the next ordinary
        // character start a new word.
        if (parsed_[j].sprite >= 0 || TextLayout::IsWordSeparator(cp)) continue;
        const auto index = static_cast<std::int32_t>(j);
        // For "Hi you", with the space as separator, the words span 0 to 1 and 3 to 5, and wordOf_
        // holds 0, 0, -1, 1, 1, 1.
        if (j == 0 || wordOf_[j - 1] < 0) words_.push_back({index, index, 0});
        WordInfo& word = words_.back();
        word.lastCharacterIndex = index;
        ++word.characterCount;
        wordOf_[j] = static_cast<std::int32_t>(words_.size()) - 1;
    }
}

void RichText::BuildInput(float size, std::vector<LayoutCharacter>& out) const {
    out.resize(parsed_.size());
    const bool bold = HasStyle(m_FontStyle, FontStyles::Bold), italic = HasStyle(m_FontStyle, FontStyles::Italic);
    for (std::size_t j = 0; j < parsed_.size(); ++j) {
        const MarkupCharacter& m = parsed_[j];
        LayoutCharacter& c = out[j];
        c.codePoint = shown_[j];
        // A relative size of 0.5 at 36 gives 18, while an absolute size ignores the argument and
        // so stays fixed throughout the auto-size search.
        c.size = SafeSize(m.relativeSize ? m.size * size : m.size);
        // Markup can add bold or italic to the text's style but cannot take it away.
        c.face = (bold || m.bold ? FontStyles::Bold : FontStyles::Normal) | (italic || m.italic ? FontStyles::Italic : FontStyles::Normal);
        c.kind = m.sprite >= 0 ? LayoutCharacter::Kind::Sprite : LayoutCharacter::Kind::Glyph;
    }
}

// Shared by the drawn and the measured layout so that both space the text alike. A field added
// here changes the preferred sizes, so its setter must call Changed with sizes true.
LayoutSettings RichText::Settings(const FontAsset& font, float size, float width, bool wrap) const {
    LayoutSettings settings;
    settings.font = &font;
    settings.width = width;
    settings.wrap = wrap;
    settings.baseSize = size;
    settings.characterSpacing = m_CharacterSpacing;
    settings.wordSpacing = m_WordSpacing;
    settings.lineSpacing = m_LineSpacing;
    settings.kerning = m_EnableKerning;
    return settings;
}

// Each call overwrites input_ and layout_, so the last size tried is the one FillInfo will read.
bool RichText::LayOutAt(const FontAsset& font, float size, const Rect& area) const {
    BuildInput(size, input_);
    layout_.Run(input_, Settings(font, SafeSize(size), area.width(), m_EnableWordWrapping));
    return layout_.height() <= area.height() + kFitTolerance && layout_.width() <= area.width() + kFitTolerance && !layout_.brokeWord();
}

Vector2 RichText::Measure(float width) const {
    EnsureParsed();
    const FontAsset& font = *fontUsed();
    // Takes the larger bound, as EnsureLayout does for its upper limit, so swapped bounds behave
    // the same in both.
    const float size = SafeSize(m_EnableAutoSizing ? std::max(m_FontSizeMin, m_FontSizeMax) : m_FontSize);
    BuildInput(size, measureInput_);
    measure_.Run(measureInput_, Settings(font, size, width, m_EnableWordWrapping && width > 0.0f));
    return {measure_.width() + m_Margin.x + m_Margin.z, measure_.height() + m_Margin.y + m_Margin.w};
}

void RichText::EnsureLayout() const {
    const Ref<FontAsset> fontRef = fontUsed();
    const Rect rect = GetPixelAdjustedRect();
    if (!forceLayout_ && layoutSizeVersion_ == sizeVersion_ && layoutPlacementVersion_ == placementVersion_ && layoutRect_ == rect &&
        layoutFont_ == fontRef)
        return;
    forceLayout_ = false;
    ++layoutCount_;
    EnsureParsed();
    const FontAsset& font = *fontRef;
    // With y up, the bottom margin (w) raises yMin and the top margin (y) lowers yMax. A 200 by
    // 100 rectangle at the origin with margins 10, 5, 20, 15 leaves x 10 to 180 and y 15 to 95.
    const Rect area = Rect::MinMaxRect(rect.xMin() + m_Margin.x, rect.yMin() + m_Margin.w, rect.xMax() - m_Margin.z, rect.yMax() - m_Margin.y);
    float size = m_FontSize;
    if (m_EnableAutoSizing) {
        const float low = m_FontSizeMin, high = std::max(m_FontSizeMin, m_FontSizeMax);
        size = high;
        // The largest size is tried first, so text that fits there costs a single layout.
        if (!LayOutAt(font, high, area)) {
            // The largest step from the minimum that fits (fits shrink with the size).
            const double span = std::floor((static_cast<double>(high) - low) / kAutoSizeStep + 1e-3);
            // From 18 to 72 the quotient falls just under 540 because 0.1 is not exact in binary;
            // the small addend above keeps floor from giving 539. The cap bounds the search to
            // about thirty layouts.
            const auto steps = static_cast<std::int64_t>(std::clamp(span, 0.0, 1.0e9));
            const auto sizeAt = [&](std::int64_t k) { return static_cast<float>(low + static_cast<double>(k) * kAutoSizeStep); };
            // Throughout the search, step fits is known to fit (-1 for none yet) and step fails is
            // known or assumed not to.
            std::int64_t fits = -1, fails = steps + 1;
            // The top step reaches the upper bound, which has already failed, so it is not tried
            // again.
            if (sizeAt(steps) >= high) fails = steps;
            float ranAt = high;
            while (fails - fits > 1) {
                const std::int64_t mid = fits + (fails - fits) / 2;
                ranAt = sizeAt(mid);
                if (LayOutAt(font, ranAt, area))
                    fits = mid;
                else
                    fails = mid;
            }
            size = fits >= 0 ? sizeAt(fits) : low;
            // The search may end on a size that failed. FillInfo needs the layout of the chosen
            // size, so it is run again unless it was the last one tried.
            if (ranAt != size) LayOutAt(font, size, area);
        }
    } else {
        LayOutAt(font, size, area);
    }
    currentFontSize_ = size;
    layoutSizeVersion_ = sizeVersion_;
    layoutPlacementVersion_ = placementVersion_;
    layoutRect_ = rect;
    layoutFont_ = fontRef;
    FillInfo(font, area);
    // FillInfo leaves the visible flags, colours and visible counts unset, and EnsureVisibility
    // supplies them.
    visibilityDirty_ = true;
}

void RichText::FillInfo(const FontAsset& font, const Rect& area) const {
    const std::vector<PlacedCharacter>& placed = layout_.characters();
    const std::vector<LayoutLine>& lines = layout_.lines();
    const auto n = static_cast<std::int32_t>(placed.size());
    const auto lineTotal = static_cast<std::int32_t>(lines.size());
    TextInfo& info = info_;
    info.characterCount = n;
    info.spriteCount = static_cast<std::int32_t>(spriteNames_.size());
    info.wordCount = static_cast<std::int32_t>(words_.size());
    info.lineCount = n > 0 ? lineTotal : 0;
    info.pageCount = n > 0 ? 1 : 0;
    info.wordInfo = words_;
    info.spriteNames = spriteNames_;
    info.ellipsis = false;
    // Taken from the full layout, so Truncate and Ellipsis do not hide an overflow from
    // isTextOverflowing.
    overflowing_ = layout_.height() > area.height() + kFitTolerance || layout_.width() > area.width() + kFitTolerance || layout_.brokeWord();

    // The overflow mode's cut: the first character not shown, and the lines shown.
    std::int32_t cut = n, shownLines = lineTotal;
    ellipsisPlaced_ = false;
    ellipsisSource_ = -1;
    GlyphMetrics ellipsisGlyph;
    float ellipsisX = 0.0f;
    if (m_OverflowMode == TextOverflowModes::Truncate || m_OverflowMode == TextOverflowModes::Ellipsis) {
        std::int32_t fitting = 0;
        while (fitting < lineTotal && layout_.HeightOfLines(fitting + 1) <= area.height() + kFitTolerance) ++fitting;
        for (std::int32_t l = 0; l < fitting && cut == n; ++l)
            for (std::int32_t j = lines[static_cast<std::size_t>(l)].first; j <= lines[static_cast<std::size_t>(l)].last; ++j) {
                const PlacedCharacter& p = placed[static_cast<std::size_t>(j)];
                // Whitespace and markup may pass the edge without causing a cut, since they show
                // nothing there.
                if (!p.whitespace && !p.markup && p.x + p.glyph.advance > area.width() + kFitTolerance) {
                    cut = j;
                    break;
                }
            }
        // No line was too wide, so the cut falls on the first line that is too low. If not even
        // the first line fits, this hides the whole text.
        if (cut == n && fitting < lineTotal) cut = lines[static_cast<std::size_t>(fitting)].first;
        // A cut inside the first line shows one line even if three would fit. A cut at the start
        // of the third line, with two fitting, shows two.
        if (cut < n) shownLines = std::min(fitting, placed[static_cast<std::size_t>(cut)].line + 1);
        if (m_OverflowMode == TextOverflowModes::Ellipsis && cut < n && shownLines > 0) {
            const LayoutLine& line = lines[static_cast<std::size_t>(shownLines - 1)];
            // The ellipsis takes the face and size of the last character before the cut.
            std::int32_t source = -1;
            for (std::int32_t j = std::min(cut, line.last + 1) - 1; j >= line.first && source < 0; --j)
                if (!placed[static_cast<std::size_t>(j)].markup) source = j;
            const LayoutCharacter* from = source >= 0 ? &input_[static_cast<std::size_t>(source)] : nullptr;
            ellipsisGlyph = font.Sized(from ? from->size : SafeSize(currentFontSize_), from ? from->face : FontStyles::Normal).Glyph(kEllipsisCharacter);
            std::int32_t keep = std::min(cut, line.last + 1);
            while (keep > line.first) {
                const PlacedCharacter& p = placed[static_cast<std::size_t>(keep - 1)];
                // Steps back until the ellipsis fits behind a character that shows. In an area 100
                // wide with an ellipsis of 12, characters ending at 80, 90 and 100 give up the
                // last two, as 90 + 12 is too wide and 80 + 12 is not.
                if (!p.whitespace && !p.markup && p.x + p.advance + ellipsisGlyph.advance <= area.width() + kFitTolerance) break;
                --keep;
            }
            cut = keep;
            // When the whole line had to give way, the ellipsis stands alone at the line's start.
            ellipsisX = keep > line.first ? placed[static_cast<std::size_t>(keep - 1)].x + placed[static_cast<std::size_t>(keep - 1)].advance : 0.0f;
            ellipsisPlaced_ = true;
            ellipsisSource_ = keep > line.first ? keep - 1 : source;
        }
    }
    cut_ = cut;

    // Alignment of the lines shown, and of each line by its shown width.
    const float blockHeight = layout_.HeightOfLines(shownLines);
    // An area 100 high with a block of 60 puts a Middle block 20 below the top. A block taller
    // than the area makes the difference negative, so Middle spills equally above and below.
    const float top = area.yMax() - (area.height() - blockHeight) * AlignmentFraction(m_VerticalAlignment);
    const float across = AlignmentFraction(m_HorizontalAlignment);
    std::vector<float> offsets(lines.size());
    info.lineInfo.resize(lines.size());
    for (std::int32_t l = 0; l < lineTotal; ++l) {
        const LayoutLine& line = lines[static_cast<std::size_t>(l)];
        float width = line.width;
        if (l < shownLines && cut <= line.last) {
            // A line that contains the cut is aligned by what remains of it, so a shortened
            // right-aligned line still ends at the edge.
            width = 0.0f;
            for (std::int32_t j = line.first; j < cut; ++j) {
                const PlacedCharacter& p = placed[static_cast<std::size_t>(j)];
                if (!p.whitespace && !p.markup) width = std::max(width, p.x + p.glyph.advance);
            }
            if (ellipsisPlaced_ && l == shownLines - 1) width = ellipsisX + ellipsisGlyph.advance;
        }
        offsets[static_cast<std::size_t>(l)] = area.xMin() + (area.width() - width) * across;
        LineInfo& out = info.lineInfo[static_cast<std::size_t>(l)];
        out.firstCharacterIndex = line.first;
        out.lastCharacterIndex = line.last;
        out.characterCount = line.last - line.first + 1;
        out.width = line.width;
        out.ascender = line.ascender;
        out.descender = line.descender;
        out.lineHeight = line.lineHeight;
        out.baseline = top + line.baseline;
    }
    // Keeps lineInfo in step with the lineCount of 0 set above.
    if (n == 0) info.lineInfo.clear();
    if (ellipsisPlaced_) {
        const std::size_t l = static_cast<std::size_t>(shownLines - 1);
        const Vector2 origin(offsets[l] + ellipsisX, top + lines[l].baseline);
        // bearingY is the glyph's top above the baseline: with the baseline at 50, a bearing of 8
        // and a height of 10, the box runs from 48 to 58.
        info.ellipsisBottomLeft = Vector2(origin.x + ellipsisGlyph.bearingX, origin.y + ellipsisGlyph.bearingY - ellipsisGlyph.height);
        info.ellipsisTopRight = Vector2(info.ellipsisBottomLeft.x + ellipsisGlyph.width, origin.y + ellipsisGlyph.bearingY);
    }

    info.characterInfo.resize(placed.size());
    const bool bold = HasStyle(m_FontStyle, FontStyles::Bold), italic = HasStyle(m_FontStyle, FontStyles::Italic);
    for (std::int32_t j = 0; j < n; ++j) {
        const PlacedCharacter& p = placed[static_cast<std::size_t>(j)];
        const MarkupCharacter& m = parsed_[static_cast<std::size_t>(j)];
        CharacterInfo& c = info.characterInfo[static_cast<std::size_t>(j)];
        c.character = shown_[static_cast<std::size_t>(j)];
        c.index = m.index;
        c.byteIndex = m.byteIndex;
        c.pointSize = input_[static_cast<std::size_t>(j)].size;
        c.style = m_FontStyle | (m.bold && !bold ? FontStyles::Bold : FontStyles::Normal) | (m.italic && !italic ? FontStyles::Italic : FontStyles::Normal);
        const LayoutLine& line = lines[static_cast<std::size_t>(p.line)];
        c.origin = Vector2(offsets[static_cast<std::size_t>(p.line)] + p.x, top + line.baseline);
        c.baseLine = c.origin.y;
        c.xAdvance = p.advance;
        if (p.drawable) {
            c.bottomLeft = Vector2(c.origin.x + p.glyph.bearingX, c.origin.y + p.glyph.bearingY - p.glyph.height);
            c.topRight = Vector2(c.bottomLeft.x + p.glyph.width, c.origin.y + p.glyph.bearingY);
        } else {
            // A character with nothing to draw still gets a box, its advance wide and from
            // descender to ascender.
            c.bottomLeft = Vector2(c.origin.x, c.origin.y + p.descender);
            c.topRight = Vector2(c.origin.x + p.glyph.advance, c.origin.y + p.ascender);
        }
        c.lineNumber = p.line;
        c.pageNumber = 0;
        c.wordNumber = wordOf_[static_cast<std::size_t>(j)];
        c.isSprite = m.sprite >= 0;
        c.spriteIndex = m.sprite;
    }
}

void RichText::EnsureVisibility() const {
    const Colour base = color();
    // The base colour is compared here because its change raises none of this class's flags.
    if (!visibilityDirty_ && visibilityColour_ == base) return;
    visibilityDirty_ = false;
    visibilityColour_ = base;
    const std::vector<PlacedCharacter>& placed = layout_.characters();
    const auto n = static_cast<std::int32_t>(placed.size());
    const std::int32_t characterLimit = std::clamp(m_MaxVisibleCharacters, 0, n);
    const auto wordCount = static_cast<std::int32_t>(words_.size());
    // The order of the cases keeps the index below in range. Limit 1 on "Hi you" gives 2, hiding
    // the space as well, while a limit that covers every word also shows what follows the last
    // one.
    const std::int32_t wordLimit = m_MaxVisibleWords >= wordCount ? n
                                   : m_MaxVisibleWords <= 0    ? 0
                                                               : words_[static_cast<std::size_t>(m_MaxVisibleWords - 1)].lastCharacterIndex + 1;
    const std::int32_t limit = std::min(characterLimit, wordLimit);
    const Colour32 baseColour(base);
    // This runs repeatedly over the same info_, so the counts must start from zero each time.
    for (LineInfo& line : info_.lineInfo) line.visibleCharacterCount = 0;
    for (std::int32_t j = 0; j < n; ++j) {
        CharacterInfo& c = info_.characterInfo[static_cast<std::size_t>(j)];
        const MarkupCharacter& m = parsed_[static_cast<std::size_t>(j)];
        c.isVisible = placed[static_cast<std::size_t>(j)].drawable && j < cut_ && j < limit;
        // Markup replaces the colour but its alpha is scaled by the base alpha, so fading the
        // graphic fades tagged text too: 128 over 128 gives 64.
        c.color = m.hasColour ? Colour32(m.colour.r, m.colour.g, m.colour.b, static_cast<std::uint8_t>(m.colour.a * baseColour.a / 255)) : baseColour;
        if (c.isVisible) ++info_.lineInfo[static_cast<std::size_t>(c.lineNumber)].visibleCharacterCount;
    }
    // The ellipsis ends the text only where the limits let it be reached.
    info_.ellipsis = ellipsisPlaced_ && cut_ <= limit;
}

} // namespace Engine::UI
