/*
 * Chooses a font and size so that the text fills its rectangle, by laying it out repeatedly at
 * trial sizes. SetText, the first enable and the layout hooks lead to RefreshBestFit, where
 * FindBestFont picks a font from the group and FindLargestFontSizeFittingBounds the size, both
 * probing through CompareFontToExtents. The probes overwrite m_Font and m_FontSize, so
 * RefreshBestFit writes the final pair afterwards. The authored pair is kept apart in
 * m_InitialFont and m_InitialFontSize for the layout queries.
 */
#include "ui/widgets/TextElement.h"

#include "engine/lang/Registry.h"

namespace Kestrune::Ui {

using Engine::Ref;
using Engine::Vector2;
using Engine::UI::FontAsset;
using Engine::UI::TextGenerationSettings;
using Engine::UI::TextGenerator;

void TextElement::SetText(const std::string& value) {
    if (value == text()) return;
    if (bestFitFontGroup) {
        // The first capture fits the new text, not the one it replaces.
        if (!initialised()) {
            m_InitialFont = font() ? font() : FontAsset::Default();
            m_InitialFontSize = fontSize();
        }
        RefreshBestFit(Generator(value), value);
    } else {
        EnsureInitialised();
    }
    Text::SetText(value);
}

// Takes the font and size set at this moment, which after a fit are the fitted ones, so the
// authored pair has to be set before a repeated call.
void TextElement::UpdateInitialFont() {
    m_InitialFont = font() ? font() : FontAsset::Default();
    m_InitialFontSize = fontSize();
    if (bestFitFontGroup) RefreshBestFit(Generator(text()), text());
}

bool TextElement::EnsureInitialised() {
    if (initialised()) return true;
    UpdateInitialFont();
    return false;
}

TextGenerator& TextElement::Generator(const std::string& forText) {
    if (!m_BestFitGenerator) m_BestFitGenerator = std::make_unique<TextGenerator>(static_cast<std::int32_t>(forText.size()));
    return *m_BestFitGenerator;
}

TextGenerationSettings TextElement::AuthoredSettings(const Vector2& extents) const {
    TextGenerationSettings settings = GetGenerationSettings(extents);
    // After a fit the engine's settings carry the fitted font and size. Layout must not measure
    // with those, or the preferred size would depend on the fit, which itself depends on the
    // rectangle.
    if (initialised()) {
        settings.font = m_InitialFont;
        settings.fontSize = m_InitialFontSize;
    }
    return settings;
}

float TextElement::preferredWidth() const {
    return cachedTextGeneratorForLayout().GetPreferredWidth(text(), AuthoredSettings(Vector2(0.0f, 0.0f)));
}

float TextElement::preferredHeight() const {
    return cachedTextGeneratorForLayout().GetPreferredHeight(text(), AuthoredSettings(Vector2(GetPixelAdjustedRect().width(), 0.0f)));
}

int TextElement::CompareFontToExtents(TextGenerator& generator, const Ref<FontAsset>& withFont, std::int32_t size, const std::string& forText,
                                      const Vector2& extents) {
    // Set directly: the search probes many sizes, and the one chosen marks the graphic once at the end.
    m_Font = withFont;
    m_FontSize = size;
    TextGenerationSettings settings = GetGenerationSettings(extents);
    // The probe measures exactly this size; the engine's own best fit would shrink the text to fit.
    settings.resizeTextForBestFit = false;
    if (!generator.Populate(forText, settings)) return 1;
    return generator.characterCountVisible() < generator.characterCount() ? 1 : -1;
}

Ref<FontAsset> TextElement::FindBestFont(TextGenerator& generator, const std::string& forText, const Vector2& extents) {
    for (const Ref<FontAsset>& candidate : bestFitFontGroup->fontsBySize) {
        if (!candidate) continue;
        // The first font too big at its native size wins, which relies on the list running from
        // small to large. With sizes 20, 40 and 60 and room for 50, the 60 font is chosen and then
        // drawn smaller.
        if (CompareFontToExtents(generator, candidate, candidate->fontSize, forText, extents) > 0) return candidate;
    }
    return bestFitFontGroup->largestFont();
}

// Binary search that assumes a text fitting at one size also fits at the smaller ones. For 10 to
// 40 with 22 the largest fit, it probes 25, 17, 21, 23 and 22 and answers 22; when nothing fits,
// it answers min - 1.
std::int32_t TextElement::FindLargestFontSizeFittingBounds(TextGenerator& generator, const Ref<FontAsset>& withFont, std::int32_t min,
                                                           std::int32_t max, const std::string& forText, const Vector2& extents) {
    if (max < min) return min - 1;
    for (;;) {
        const std::int32_t mid = (min + max) / 2;
        const bool fits = CompareFontToExtents(generator, withFont, mid, forText, extents) < 0;
        if (fits) {
            if (mid >= max) return mid;
            min = mid + 1;
        } else {
            if (min >= mid) return min - 1;
            max = mid - 1;
        }
    }
}

void TextElement::RefreshBestFit(TextGenerator& generator, const std::string& forText) {
    const Vector2 extents = GetPixelAdjustedRect().size();
    if (extents.x <= 0.0f || extents.y <= 0.0f) {
        // An empty group leaves the font as it is.
        if (const Ref<FontAsset> chosen = bestFitFontGroup->GetBestFontForSize(m_FontSize)) m_Font = chosen;
        SetAllDirty();
        return;
    }
    const std::int32_t size = m_FontSize;
    const Ref<FontAsset> chosen = FindBestFont(generator, forText, extents);
    if (!chosen) {
        // An empty group leaves the font as it is.
        return;
    }
    const std::int32_t fitted = FindLargestFontSizeFittingBounds(generator, chosen, resizeTextMinSize(), resizeTextMaxSize(), forText, extents);
    // A minimum of 1 with no size fitting gives 0. The probes have overwritten both fields, so the
    // earlier size is put back with the group's font for it.
    if (fitted <= 0) {
        m_Font = bestFitFontGroup->GetBestFontForSize(size);
        m_FontSize = size;
    } else {
        m_Font = chosen;
        m_FontSize = fitted;
        TextGenerationSettings settings = GetGenerationSettings(extents);
        generator.PopulateWithErrors(forText, settings, this);
    }
    SetAllDirty();
}

void TextElement::RefreshFromHook() {
    // A hook can come before the first enable; fitting then would replace the authored font and
    // size before they are captured.
    if (!isActiveAndEnabled() || !initialised() || !bestFitFontGroup) return;
    RefreshBestFit(Generator(text()), text());
}

void TextElement::OnRectTransformDimensionsChange() {
    Text::OnRectTransformDimensionsChange();
    RefreshFromHook();
}

void TextElement::OnTransformParentChanged() {
    Text::OnTransformParentChanged();
    RefreshFromHook();
}

void TextElement::OnCanvasHierarchyChanged() {
    Text::OnCanvasHierarchyChanged();
    RefreshFromHook();
}

void TextElement::EnableStep() {
    Text::EnableStep();
    EnsureInitialised();
}

void TextElement::DisableStep() {
    m_BestFitGenerator.reset();
    Text::DisableStep();
}

void TextElement::OnPopulateMesh(Engine::UI::VertexHelper& helper) { Text::OnPopulateMesh(helper); }

void TextElement::Reflect(Engine::TypeBuilder<TextElement>& builder) { builder.Field("bestFitFontGroup", &TextElement::bestFitFontGroup); }

} // namespace Kestrune::Ui
