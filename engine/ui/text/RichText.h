#pragma once
// The rich text: a graphic that lays out a UTF-8 text with markup (RichTextMarkup) in a font asset
// and draws one quad per visible glyph into its canvas renderer.
//
// Layout. The text area is the rectangle less the margin (left, top, right, bottom). Lines break at
// its width while wrapping is on (TextLayout); each line is aligned across the area and the block
// of lines within it. Auto-size picks the largest size from fontSizeMin to fontSizeMax, in steps
// of kAutoSizeStep, at which the text fits the area without breaking a word (fontSizeMin when none
// fits); <size=N%> follows it, <size=N> does not. Overflow modes cut the text after the last line
// that fits, or at the first character that passes the width of a line that does not wrap:
// Truncate hides what follows, Ellipsis also puts U+2026 after the last character that leaves room
// for it. Visible limits (characters, words) hide what follows them without a new layout.
// Spacing: character and word spacing in hundredths of an em of each character's size, line
// spacing in hundredths of an em of the text's size.
//
// Work. Setters compare before they assign. The layout runs only when the text or a field that
// moves characters changed, or the rectangle changed, and then at most once before it is read
// (textInfo, the mesh); colour and visible limits only update the characters' flags and colours.
// Preferred sizes are kept per text and width: preferredWidth lays the text out on unbroken lines,
// preferredHeight wrapped at m_MarginWidth (the area's width, kept up to date from the rectangle;
// a subclass may set it for a moment to ask the height at another width, setting
// m_IsPreferredHeightDirty). Auto-sized texts report their preferred sizes at fontSizeMax. Every
// change that moves the preferred sizes calls the virtual SetLayoutDirty (Graphic).
//
// Material: the assigned material, else the font's; materialForRendering (virtual) is what the
// renderer gets.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Vector4.h"
#include "engine/ui/graphics/MaskableGraphic.h"
#include "engine/ui/layout/ILayoutElement.h"
#include "engine/ui/text/FontAsset.h"
#include "engine/ui/text/ITextComponent.h"
#include "engine/ui/text/RichTextMarkup.h"
#include "engine/ui/text/TextInfo.h"
#include "engine/ui/text/TextLayout.h"
#include "engine/ui/text/TextOptions.h"

namespace Engine::UI {

/// A text graphic with markup (see the top of this header).
class RichText : public MaskableGraphic, public ILayoutElement, public ITextComponent {
    ENGINE_COMPONENT(RichText, MaskableGraphic)
    ENGINE_INTERFACES(ILayoutElement);
    static void Reflect(::Engine::TypeBuilder<RichText>& builder);

public:
    /// The visible limits' value for "no limit".
    static constexpr std::int32_t kNoVisibleLimit = 99999;
    /// The precision of auto-size, in points.
    static constexpr float kAutoSizeStep = 0.1f;
    static constexpr char32_t kEllipsisCharacter = 0x2026;

    RichText() = default;

    const std::string& text() const override { return m_Text; }
    void SetText(const std::string& value) override;
    /// The assigned font asset (empty: the default font is used).
    Ref<FontAsset> font() const { return m_FontAsset; }
    void SetFont(const Ref<FontAsset>& value);
    /// The font asset laid out with: the assigned one, else FontAsset::Default().
    Ref<FontAsset> fontUsed() const;
    float fontSize() const { return m_FontSize; }
    void SetFontSize(float value);
    bool enableAutoSizing() const { return m_EnableAutoSizing; }
    void SetEnableAutoSizing(bool value);
    float fontSizeMin() const { return m_FontSizeMin; }
    void SetFontSizeMin(float value);
    float fontSizeMax() const { return m_FontSizeMax; }
    void SetFontSizeMax(float value);
    /// The size of the last layout (the auto-size result, else fontSize).
    float currentFontSize() const;
    FontStyles fontStyle() const { return m_FontStyle; }
    void SetFontStyle(FontStyles value);
    HorizontalAlignmentOptions horizontalAlignment() const { return m_HorizontalAlignment; }
    void SetHorizontalAlignment(HorizontalAlignmentOptions value);
    VerticalAlignmentOptions verticalAlignment() const { return m_VerticalAlignment; }
    void SetVerticalAlignment(VerticalAlignmentOptions value);
    bool enableWordWrapping() const { return m_EnableWordWrapping; }
    void SetEnableWordWrapping(bool value);
    TextOverflowModes overflowMode() const { return m_OverflowMode; }
    void SetOverflowMode(TextOverflowModes value);
    float lineSpacing() const { return m_LineSpacing; }
    void SetLineSpacing(float value);
    float characterSpacing() const { return m_CharacterSpacing; }
    void SetCharacterSpacing(float value);
    float wordSpacing() const { return m_WordSpacing; }
    void SetWordSpacing(float value);
    /// Whether markup is read (false: tags are shown as text).
    bool richText() const { return m_IsRichText; }
    void SetRichText(bool value);
    bool enableKerning() const { return m_EnableKerning; }
    void SetEnableKerning(bool value);
    std::int32_t maxVisibleCharacters() const { return m_MaxVisibleCharacters; }
    void SetMaxVisibleCharacters(std::int32_t value);
    std::int32_t maxVisibleWords() const { return m_MaxVisibleWords; }
    void SetMaxVisibleWords(std::int32_t value);
    /// Left, top, right, bottom.
    Vector4 margin() const { return m_Margin; }
    void SetMargin(const Vector4& value);

    /// The layout (laid out first when anything changed).
    const TextInfo& textInfo() const;
    /// Whether the text needs more room than its area (before any cut).
    bool isTextOverflowing() const;
    /// The size the text takes wrapped in a box `width` wide, margins included (as the preferred
    /// sizes: at fontSizeMax when auto-sized).
    Vector2 GetPreferredValues(float width) const;
    /// Lays the text out now, whatever changed, and rebuilds the mesh.
    void ForceMeshUpdate();
    /// How many layouts ran (tests and benchmarks check the cheap paths with it).
    std::uint64_t layoutCount() const { return layoutCount_; }

    /// The material given to the renderer.
    virtual Ref<Material> materialForRendering() const { return material(); }
    /// The assigned material, else the font's.
    Ref<Material> material() const override;

    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}
    float minWidth() const override { return 0.0f; }
    float preferredWidth() const override;
    float flexibleWidth() const override { return -1.0f; }
    float minHeight() const override { return 0.0f; }
    float preferredHeight() const override;
    float flexibleHeight() const override { return -1.0f; }
    std::int32_t layoutPriority() const override { return 0; }

    void OnRectTransformDimensionsChange() override;

protected:
    void OnPopulateMesh(VertexHelper& helper) override;
    void UpdateMaterial() override;
    void EnableStep() override;

    /// The area's width and height (the rectangle less the margin); see the top of this header.
    void UpdateMarginSize();

    std::string m_Text;
    Ref<FontAsset> m_FontAsset;
    float m_FontSize = 36.0f;
    bool m_EnableAutoSizing = false;
    float m_FontSizeMin = 18.0f;
    float m_FontSizeMax = 72.0f;
    FontStyles m_FontStyle = FontStyles::Normal;
    HorizontalAlignmentOptions m_HorizontalAlignment = HorizontalAlignmentOptions::Left;
    VerticalAlignmentOptions m_VerticalAlignment = VerticalAlignmentOptions::Top;
    bool m_EnableWordWrapping = true;
    TextOverflowModes m_OverflowMode = TextOverflowModes::Overflow;
    float m_LineSpacing = 0.0f;
    float m_CharacterSpacing = 0.0f;
    float m_WordSpacing = 0.0f;
    bool m_IsRichText = true;
    bool m_EnableKerning = true;
    std::int32_t m_MaxVisibleCharacters = kNoVisibleLimit;
    std::int32_t m_MaxVisibleWords = kNoVisibleLimit;
    Vector4 m_Margin;
    float m_MarginWidth = 0.0f;
    float m_MarginHeight = 0.0f;
    mutable bool m_IsPreferredHeightDirty = true;

private:
    /// A change of a field that moves characters: `sizes` when it moves the preferred sizes too,
    /// `markup` when the text must be read again.
    void Changed(bool sizes, bool markup);
    void EnsureParsed() const;
    void EnsureLayout() const;
    void EnsureVisibility() const;
    /// The characters to lay out at a size (into `out`).
    void BuildInput(float size, std::vector<LayoutCharacter>& out) const;
    LayoutSettings Settings(const FontAsset& font, float size, float width, bool wrap) const;
    /// Lays out at a size into the main layout; whether it fits the area.
    bool LayOutAt(const FontAsset& font, float size, const Rect& area) const;
    void FillInfo(const FontAsset& font, const Rect& area) const;
    /// The text measured at the preferred size (wrapping at `width` when positive).
    Vector2 Measure(float width) const;

    // Caches (see the top of this header).
    mutable std::vector<MarkupCharacter> parsed_;
    mutable std::vector<char32_t> shown_;
    mutable std::vector<std::string> spriteNames_;
    mutable std::vector<WordInfo> words_;
    mutable std::vector<std::int32_t> wordOf_;
    mutable std::vector<LayoutCharacter> input_;
    mutable std::vector<LayoutCharacter> measureInput_;
    mutable TextLayout layout_;
    mutable TextLayout measure_;
    mutable TextInfo info_;
    mutable bool parseDirty_ = true;
    mutable bool visibilityDirty_ = true;
    mutable bool forceLayout_ = false;
    mutable bool overflowing_ = false;
    mutable std::int32_t cut_ = 0;
    mutable bool ellipsisPlaced_ = false;
    mutable std::int32_t ellipsisSource_ = -1;
    mutable float currentFontSize_ = 0.0f;
    mutable Colour visibilityColour_;
    mutable std::uint64_t layoutCount_ = 0;
    std::uint64_t sizeVersion_ = 1;
    std::uint64_t placementVersion_ = 1;
    mutable std::uint64_t layoutSizeVersion_ = 0;
    mutable std::uint64_t layoutPlacementVersion_ = 0;
    mutable Rect layoutRect_;
    mutable Ref<FontAsset> layoutFont_;
    mutable std::uint64_t preferredWidthVersion_ = 0;
    mutable Ref<FontAsset> preferredWidthFont_;
    mutable float preferredWidth_ = 0.0f;
    mutable std::uint64_t preferredHeightVersion_ = 0;
    mutable Ref<FontAsset> preferredHeightFont_;
    mutable float preferredHeightWidth_ = 0.0f;
    mutable float preferredHeight_ = 0.0f;
};

} // namespace Engine::UI
