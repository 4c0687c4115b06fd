#pragma once
// The legacy text: a graphic that draws a text through its TextGenerator, with the font (the
// default font when none is assigned), a whole font size, a font style, line spacing (a factor of
// the line height), an anchor, horizontal wrapping or overflow, vertical truncation or overflow,
// best fit between two sizes and optional markup (<b>, <i>, <color>, <size>). Its preferred width
// is the text's on unbroken lines and its preferred height the text's wrapped at the rectangle's
// width, both at the font size (best fit leaves them alone), from a second generator kept for the
// layout system. Setters compare first; a generation runs only when the text, its settings or the
// rectangle changed.

#include <cstdint>
#include <string>

#include "engine/ui/graphics/MaskableGraphic.h"
#include "engine/ui/layout/ILayoutElement.h"
#include "engine/ui/text/FontAsset.h"
#include "engine/ui/text/ITextComponent.h"
#include "engine/ui/text/TextGenerationSettings.h"
#include "engine/ui/text/TextGenerator.h"

namespace Engine::UI {

/// A legacy text graphic (see the top of this header).
class Text : public MaskableGraphic, public ILayoutElement, public ITextComponent {
    ENGINE_COMPONENT(Text, MaskableGraphic)
    ENGINE_INTERFACES(ILayoutElement);
    static void Reflect(::Engine::TypeBuilder<Text>& builder);

public:
    Text() = default;

    const std::string& text() const override { return m_Text; }
    void SetText(const std::string& value) override;
    /// The assigned font (empty: the default font is used).
    Ref<FontAsset> font() const { return m_Font; }
    virtual void SetFont(const Ref<FontAsset>& value);
    std::int32_t fontSize() const { return m_FontSize; }
    virtual void SetFontSize(std::int32_t value);
    FontStyle fontStyle() const { return m_FontStyle; }
    void SetFontStyle(FontStyle value);
    float lineSpacing() const { return m_LineSpacing; }
    void SetLineSpacing(float value);
    TextAnchor alignment() const { return m_Alignment; }
    void SetAlignment(TextAnchor value);
    HorizontalWrapMode horizontalOverflow() const { return m_HorizontalOverflow; }
    void SetHorizontalOverflow(HorizontalWrapMode value);
    VerticalWrapMode verticalOverflow() const { return m_VerticalOverflow; }
    void SetVerticalOverflow(VerticalWrapMode value);
    bool resizeTextForBestFit() const { return m_BestFit; }
    void SetResizeTextForBestFit(bool value);
    std::int32_t resizeTextMinSize() const { return m_MinSize; }
    void SetResizeTextMinSize(std::int32_t value);
    std::int32_t resizeTextMaxSize() const { return m_MaxSize; }
    void SetResizeTextMaxSize(std::int32_t value);
    bool supportRichText() const { return m_RichText; }
    void SetSupportRichText(bool value);

    /// The canvas' scale factor (1 without a canvas).
    float pixelsPerUnit() const;
    /// The settings this text generates with in a rectangle of that size.
    TextGenerationSettings GetGenerationSettings(const Vector2& extents) const;
    /// The generator of the mesh, and the one of the preferred sizes.
    TextGenerator& cachedTextGenerator() { return generator_; }
    TextGenerator& cachedTextGeneratorForLayout() const { return layoutGenerator_; }

    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}
    float minWidth() const override { return 0.0f; }
    float preferredWidth() const override;
    float flexibleWidth() const override { return -1.0f; }
    float minHeight() const override { return 0.0f; }
    float preferredHeight() const override;
    float flexibleHeight() const override { return -1.0f; }
    std::int32_t layoutPriority() const override { return 0; }

protected:
    void OnPopulateMesh(VertexHelper& helper) override;
    void EnableStep() override;

    std::string m_Text;
    Ref<FontAsset> m_Font;
    std::int32_t m_FontSize = 14;
    FontStyle m_FontStyle = FontStyle::Normal;
    float m_LineSpacing = 1.0f;
    TextAnchor m_Alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode m_HorizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode m_VerticalOverflow = VerticalWrapMode::Truncate;
    bool m_BestFit = false;
    std::int32_t m_MinSize = 10;
    std::int32_t m_MaxSize = 40;
    bool m_RichText = true;

private:
    /// A change that moves characters (`sizes`: and the preferred sizes).
    void Changed(bool sizes);

    TextGenerator generator_;
    mutable TextGenerator layoutGenerator_;
};

} // namespace Engine::UI
