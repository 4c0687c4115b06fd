/*
 * Describes the text components, their font asset and their option enums to the engine's type
 * registry. Each Reflect method ties a field name to a member through a TypeBuilder, while
 * RegisterUiTextTypes enters the enums with their value names and then the three classes. The
 * names are written out by hand beside the members, so a member or enumerator that is added or
 * renamed has to be changed here as well.
 */
#include "engine/ui/text/TextTypes.h"

#include "engine/lang/Registry.h"
#include "engine/ui/text/FontAsset.h"
#include "engine/ui/text/RichText.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/text/TextGenerationSettings.h"
#include "engine/ui/text/TextOptions.h"

namespace Engine::UI {

// These fields are added plainly, without the Private and Stored marks that the fields of the two
// components below carry.
void FontAsset::Reflect(TypeBuilder<FontAsset>& builder) {
    builder.Field("fontFile", &FontAsset::fontFile);
    builder.Field("boldFontFile", &FontAsset::boldFontFile);
    builder.Field("italicFontFile", &FontAsset::italicFontFile);
    builder.Field("boldItalicFontFile", &FontAsset::boldItalicFontFile);
    builder.Field("fontSize", &FontAsset::fontSize);
}

// Each field is marked both Private and Stored, and its name repeats the member's with the m_
// prefix. A new field should carry the same two marks to be treated like its neighbours.
void RichText::Reflect(TypeBuilder<RichText>& builder) {
    builder.Field("m_Text", &RichText::m_Text).Private().Stored();
    builder.Field("m_FontAsset", &RichText::m_FontAsset).Private().Stored();
    builder.Field("m_FontSize", &RichText::m_FontSize).Private().Stored();
    builder.Field("m_EnableAutoSizing", &RichText::m_EnableAutoSizing).Private().Stored();
    builder.Field("m_FontSizeMin", &RichText::m_FontSizeMin).Private().Stored();
    builder.Field("m_FontSizeMax", &RichText::m_FontSizeMax).Private().Stored();
    builder.Field("m_FontStyle", &RichText::m_FontStyle).Private().Stored();
    builder.Field("m_HorizontalAlignment", &RichText::m_HorizontalAlignment).Private().Stored();
    builder.Field("m_VerticalAlignment", &RichText::m_VerticalAlignment).Private().Stored();
    builder.Field("m_EnableWordWrapping", &RichText::m_EnableWordWrapping).Private().Stored();
    builder.Field("m_OverflowMode", &RichText::m_OverflowMode).Private().Stored();
    builder.Field("m_LineSpacing", &RichText::m_LineSpacing).Private().Stored();
    builder.Field("m_CharacterSpacing", &RichText::m_CharacterSpacing).Private().Stored();
    builder.Field("m_WordSpacing", &RichText::m_WordSpacing).Private().Stored();
    builder.Field("m_IsRichText", &RichText::m_IsRichText).Private().Stored();
    builder.Field("m_EnableKerning", &RichText::m_EnableKerning).Private().Stored();
    builder.Field("m_MaxVisibleCharacters", &RichText::m_MaxVisibleCharacters).Private().Stored();
    builder.Field("m_MaxVisibleWords", &RichText::m_MaxVisibleWords).Private().Stored();
    builder.Field("m_Margin", &RichText::m_Margin).Private().Stored();
}

// Some names differ from RichText's for a similar setting, such as m_Font beside m_FontAsset and
// m_RichText beside m_IsRichText, so the two lists cannot be swapped or merged.
void Text::Reflect(TypeBuilder<Text>& builder) {
    builder.Field("m_Text", &Text::m_Text).Private().Stored();
    builder.Field("m_Font", &Text::m_Font).Private().Stored();
    builder.Field("m_FontSize", &Text::m_FontSize).Private().Stored();
    builder.Field("m_FontStyle", &Text::m_FontStyle).Private().Stored();
    builder.Field("m_LineSpacing", &Text::m_LineSpacing).Private().Stored();
    builder.Field("m_Alignment", &Text::m_Alignment).Private().Stored();
    builder.Field("m_HorizontalOverflow", &Text::m_HorizontalOverflow).Private().Stored();
    builder.Field("m_VerticalOverflow", &Text::m_VerticalOverflow).Private().Stored();
    builder.Field("m_BestFit", &Text::m_BestFit).Private().Stored();
    builder.Field("m_MinSize", &Text::m_MinSize).Private().Stored();
    builder.Field("m_MaxSize", &Text::m_MaxSize).Private().Stored();
    builder.Field("m_RichText", &Text::m_RichText).Private().Stored();
}

void RegisterUiTextTypes(Registry& registry) {
    // Marked as flags because its values combine: Bold | Italic is 1 | 2 = 3, which has no
    // enumerator of its own. FontStyle below is a separate enum that names that pair BoldAndItalic
    // and is not marked.
    registry.Enum<FontStyles>(ENGINE_ENUM_NAMES(Normal, Bold, Italic, LowerCase, UpperCase, SmallCaps)).FlagsEnum();
    registry.Enum<HorizontalAlignmentOptions>(ENGINE_ENUM_NAMES(Left, Center, Right));
    registry.Enum<VerticalAlignmentOptions>(ENGINE_ENUM_NAMES(Top, Middle, Bottom));
    registry.Enum<TextOverflowModes>(ENGINE_ENUM_NAMES(Overflow, Ellipsis, Masking, Truncate));
    registry.Enum<FontStyle>(ENGINE_ENUM_NAMES(Normal, Bold, Italic, BoldAndItalic));
    // Shared with the layout groups (engine/ui/layout/TextAnchor.h); registered here, the earlier list.
    registry.Enum<TextAnchor>(ENGINE_ENUM_NAMES(UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight));
    // Overflow is a value name in both wrap modes and in TextOverflowModes; each list belongs to
    // the enum given as the template argument.
    registry.Enum<HorizontalWrapMode>(ENGINE_ENUM_NAMES(Wrap, Overflow));
    registry.Enum<VerticalWrapMode>(ENGINE_ENUM_NAMES(Truncate, Overflow));
    registry.Class<FontAsset>();
    registry.Class<RichText>();
    registry.Class<Text>();
}

} // namespace Engine::UI
