#pragma once
// The engine's text with its own best fit over a font group: instead of scaling one font, it picks
// the group's smallest font whose native size the text does not fit at (the largest when it fits
// at every one) and then the largest size between the text's best-fit minimum and maximum at which
// every character is visible in its rectangle. Drawing at or below a font's native size keeps it
// sharp. The layout system still sees the text at its authored font and size.
//
// The authored font and size are captured at first use (the first enable, or an earlier text
// change). The fit is refreshed on the first enable, on a text change (for the new text, before it
// is stored) and when the rectangle, parent or canvas changes while the element is active. A
// rectangle without area takes the group's font for the current size. An empty group leaves the
// font as it is.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/math/Vector2.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/text/TextGenerator.h"
#include "ui/widgets/FontGroup.h"

namespace Kestrune::Ui {

/// A text with best fit over a font group (see the top of this header).
class TextElement : public Engine::UI::Text {
    ENGINE_COMPONENT(TextElement, Engine::UI::Text)
    static void Reflect(::Engine::TypeBuilder<TextElement>& builder);

public:
    TextElement() = default;

    /// The fonts to choose from; none leaves the engine's text as it is.
    Engine::Ref<FontGroup> bestFitFontGroup;

    /// Ignored when equal; otherwise refreshes the fit for the new text, then stores it.
    void SetText(const std::string& value) override;
    /// Captures the current font and size as the authored ones; with a group, refreshes the fit.
    void UpdateInitialFont();

    Engine::Ref<Engine::UI::FontAsset> initialFont() const { return m_InitialFont; }
    std::int32_t initialFontSize() const { return m_InitialFontSize; }
    /// The scratch generator of the fit (null until the first refresh and after a disable).
    const Engine::UI::TextGenerator* cachedTextGeneratorForBestFit() const { return m_BestFitGenerator.get(); }

    /// The engine text's sizes at the authored font and size.
    float preferredWidth() const override;
    float preferredHeight() const override;

    void OnRectTransformDimensionsChange() override;
    void OnTransformParentChanged() override;
    void OnCanvasHierarchyChanged() override;

protected:
    void EnableStep() override;
    void DisableStep() override;
    void OnPopulateMesh(Engine::UI::VertexHelper& helper) override;

private:
    /// True when already initialised; otherwise captures (and refreshes) and answers false.
    bool EnsureInitialised();
    bool initialised() const { return static_cast<bool>(m_InitialFont); }
    /// The settings of a layout query at the authored font and size.
    Engine::UI::TextGenerationSettings AuthoredSettings(const Engine::Vector2& extents) const;
    Engine::UI::TextGenerator& Generator(const std::string& text);
    /// 1 when the text does not fit at that font and size (or cannot be laid out), -1 when it fits.
    /// The text keeps the font and size.
    int CompareFontToExtents(Engine::UI::TextGenerator& generator, const Engine::Ref<Engine::UI::FontAsset>& font, std::int32_t size,
                             const std::string& text, const Engine::Vector2& extents);
    Engine::Ref<Engine::UI::FontAsset> FindBestFont(Engine::UI::TextGenerator& generator, const std::string& text, const Engine::Vector2& extents);
    std::int32_t FindLargestFontSizeFittingBounds(Engine::UI::TextGenerator& generator, const Engine::Ref<Engine::UI::FontAsset>& font,
                                                  std::int32_t min, std::int32_t max, const std::string& text, const Engine::Vector2& extents);
    void RefreshBestFit(Engine::UI::TextGenerator& generator, const std::string& text);
    /// A refresh from a hook: only while active and enabled, initialised and with a group.
    void RefreshFromHook();

    std::unique_ptr<Engine::UI::TextGenerator> m_BestFitGenerator;
    Engine::Ref<Engine::UI::FontAsset> m_InitialFont;
    std::int32_t m_InitialFontSize = 0;
};

} // namespace Kestrune::Ui
