/*
 * Adds a material override, a height query for a given width and text mirroring to the rich text.
 * Mirroring runs on OnLayoutDirty: the source raises it whenever its layout is dirtied, and Mirror
 * copies the source's text again. The subscription lasts from CreationStep to DestructionStep.
 */
#include "ui/widgets/KestruneRichText.h"

#include "engine/lang/Registry.h"

namespace Kestrune::Ui {

void KestruneRichText::Reflect(Engine::TypeBuilder<KestruneRichText>& builder) {
    builder.Field("mirrorText", &KestruneRichText::mirrorText);
    builder.Field("overrideFontAsset", &KestruneRichText::overrideFontAsset);
    builder.Field("originalFontAsset", &KestruneRichText::originalFontAsset);
    builder.Field("overrideFontColour", &KestruneRichText::overrideFontColour);
    builder.Field("originalFontColour", &KestruneRichText::originalFontColour);
    builder.Field("overrideText", &KestruneRichText::overrideText);
    builder.Field("originalTextSet", &KestruneRichText::originalTextSet);
    builder.Field("originalText", &KestruneRichText::originalText);
    builder.Field("overrideMaterial", &KestruneRichText::overrideMaterial);
}

void KestruneRichText::SetOverrideMaterial(const Engine::Ref<Engine::Material>& material) {
    if (overrideMaterial == material) return;
    overrideMaterial = material;
    SetMaterialDirty();
}

Engine::Ref<Engine::Material> KestruneRichText::materialForRendering() const {
    return overrideMaterial ? overrideMaterial : OriginalMaterial();
}

// Measures by lending the width less the left and right margins to m_MarginWidth, then putting the
// old value back: width 200 with margins of 10 each measures at 180. The dirty flag is set first
// so that a height cached for another width is not returned.
float KestruneRichText::GetPreferredHeight(float width) {
    const float savedWidth = m_MarginWidth;
    m_IsPreferredHeightDirty = true;
    m_MarginWidth = width - (m_Margin.x + m_Margin.z);
    const float height = preferredHeight();
    m_MarginWidth = savedWidth;
    // The next ordinary read measures at the own width again.
    m_IsPreferredHeightDirty = true;
    return height;
}

void KestruneRichText::SetLayoutDirty() {
    RichText::SetLayoutDirty();
    OnLayoutDirty.Raise();
}

void KestruneRichText::CreationStep() {
    RichText::CreationStep();
    // A text that mirrors itself would copy its own string for ever.
    if (mirrorText && mirrorText.Get() != this) {
        // The subscribed source is kept apart from mirrorText, so a later change of that field
        // cannot make DestructionStep unsubscribe from the wrong text.
        mirrored = mirrorText;
        SetText(mirrored->text());
        mirrored->OnLayoutDirty += Engine::Action<>::Bind<&KestruneRichText::Mirror>(this);
    }
}

void KestruneRichText::DestructionStep() {
    // The source may be gone already, hence TryGet; a living one must drop the binding, or it
    // would keep calling this object after its destruction.
    if (KestruneRichText* source = mirrored.TryGet()) source->OnLayoutDirty -= Engine::Action<>::Bind<&KestruneRichText::Mirror>(this);
    mirrored = {};
    RichText::DestructionStep();
}

void KestruneRichText::Mirror() {
    if (KestruneRichText* source = mirrored.TryGet()) SetText(source->text());
}

} // namespace Kestrune::Ui
