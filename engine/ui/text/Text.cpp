/*
 * Connects a text's stored settings to two generators, one for the mesh and one for preferred
 * sizes. Setters ignore equal values, store new ones and mark what is stale; nothing is laid out
 * at that moment. The work happens when the mesh is populated or a preferred size is asked for,
 * and both paths gather the fields through GetGenerationSettings. Keeping the generators apart
 * means a size query never overwrites the mesh's cached result.
 */
#include "engine/ui/text/Text.h"

#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/graphics/VertexHelper.h"

namespace Engine::UI {

// Vertices are marked for every change, but layout only for one that can alter a preferred size. A
// new setting must pass true if GetPreferredWidth or GetPreferredHeight depends on it.
void Text::Changed(bool sizes) {
    SetVerticesDirty();
    if (sizes) SetLayoutDirty();
}

void Text::SetText(const std::string& value) {
    if (m_Text == value) return;
    m_Text = value;
    Changed(true);
}

void Text::SetFont(const Ref<FontAsset>& value) {
    if (m_Font == value) return;
    m_Font = value;
    Changed(true);
}

void Text::SetFontSize(std::int32_t value) {
    if (m_FontSize == value) return;
    m_FontSize = value;
    Changed(true);
}

void Text::SetFontStyle(FontStyle value) {
    if (m_FontStyle == value) return;
    m_FontStyle = value;
    Changed(true);
}

void Text::SetLineSpacing(float value) {
    if (m_LineSpacing == value) return;
    m_LineSpacing = value;
    Changed(true);
}

void Text::SetAlignment(TextAnchor value) {
    if (m_Alignment == value) return;
    m_Alignment = value;
    // Alignment only shifts finished lines, so the preferred sizes stay as they were.
    Changed(false);
}

void Text::SetHorizontalOverflow(HorizontalWrapMode value) {
    if (m_HorizontalOverflow == value) return;
    m_HorizontalOverflow = value;
    Changed(true);
}

void Text::SetVerticalOverflow(VerticalWrapMode value) {
    if (m_VerticalOverflow == value) return;
    m_VerticalOverflow = value;
    // Truncation drops quads after layout and plays no part in the preferred height.
    Changed(false);
}

void Text::SetResizeTextForBestFit(bool value) {
    if (m_BestFit == value) return;
    m_BestFit = value;
    // Preferred sizes are measured at m_FontSize, so best fit and its two limits affect the mesh
    // alone.
    Changed(false);
}

void Text::SetResizeTextMinSize(std::int32_t value) {
    if (m_MinSize == value) return;
    m_MinSize = value;
    Changed(false);
}

void Text::SetResizeTextMaxSize(std::int32_t value) {
    if (m_MaxSize == value) return;
    m_MaxSize = value;
    Changed(false);
}

void Text::SetSupportRichText(bool value) {
    if (m_RichText == value) return;
    m_RichText = value;
    Changed(true);
}

float Text::pixelsPerUnit() const {
    const Ref<Canvas> own = canvas();
    return own ? own->scaleFactor() : 1.0f;
}

TextGenerationSettings Text::GetGenerationSettings(const Vector2& extents) const {
    TextGenerationSettings settings;
    // The fallback is resolved on each call and not stored, so font() still reports that none was
    // assigned.
    settings.font = m_Font ? m_Font : FontAsset::Default();
    settings.color = color();
    settings.fontSize = m_FontSize;
    settings.lineSpacing = m_LineSpacing;
    settings.richText = m_RichText;
    settings.scaleFactor = pixelsPerUnit();
    settings.fontStyle = m_FontStyle;
    settings.textAnchor = m_Alignment;
    settings.resizeTextForBestFit = m_BestFit;
    settings.resizeTextMinSize = m_MinSize;
    settings.resizeTextMaxSize = m_MaxSize;
    settings.verticalOverflow = m_VerticalOverflow;
    settings.horizontalOverflow = m_HorizontalOverflow;
    settings.generationExtents = extents;
    const Ref<RectTransform> rt = rectTransform();
    settings.pivot = rt ? rt->pivot() : Vector2(0.5f, 0.5f);
    return settings;
}

// Width is measured without wrapping, so the extents do not matter. Passing zero keeps them
// constant in the cached settings, and resizing the rectangle does not force a new measurement.
float Text::preferredWidth() const { return layoutGenerator_.GetPreferredWidth(m_Text, GetGenerationSettings(Vector2(0.0f, 0.0f))); }

float Text::preferredHeight() const {
    // Only the width affects wrapping. The height is passed as zero so that a change of the
    // rectangle's height alone leaves the cached result usable.
    return layoutGenerator_.GetPreferredHeight(m_Text, GetGenerationSettings(Vector2(GetPixelAdjustedRect().width(), 0.0f)));
}

void Text::OnPopulateMesh(VertexHelper& helper) {
    helper.Clear();
    const Rect rect = GetPixelAdjustedRect();
    // The helper is already empty here, so a failed generation leaves no old mesh behind.
    if (!generator_.PopulateWithErrors(m_Text, GetGenerationSettings(rect.size()), this)) return;
    const std::vector<UIVertex>& verts = generator_.verts();
    // The generator emits four vertices per drawn character, in quad order. The i + 3 bound keeps
    // the reads inside the list.
    for (std::size_t i = 0; i + 3 < verts.size(); i += 4) {
        const UIVertex quad[4] = {verts[i], verts[i + 1], verts[i + 2], verts[i + 3]};
        helper.AddUIVertexQuad(quad);
    }
}

void Text::EnableStep() {
    // Fields may have been filled directly (data files): generate afresh.
    generator_.Invalidate();
    layoutGenerator_.Invalidate();
    MaskableGraphic::EnableStep();
}

} // namespace Engine::UI
