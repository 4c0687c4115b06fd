#pragma once
// The framework's text component, on every label of the panels: the engine's rich text with
// - a material override (disabled or highlighted looks without touching the font's material);
// - OnLayoutDirty, raised after every layout-dirty mark;
// - mirroring: with `mirrorText` set, this text copies that text's string on creation and again at
//   every layout-dirty mark of it, until this text is destroyed;
// - GetPreferredHeight(width): the wrapped height at another width, leaving the own layout alone.
// The override and original font, colour and text slots are written by the text populators for
// previews; this class does not read them.

#include <optional>
#include <string>

#include "engine/lang/Event.h"
#include "engine/math/Colour.h"
#include "engine/render/Material.h"
#include "engine/ui/text/FontAsset.h"
#include "engine/ui/text/RichText.h"

namespace Kestrune::Ui {

/// The framework's rich text (see the top of this header).
class KestruneRichText : public Engine::UI::RichText {
    ENGINE_COMPONENT(KestruneRichText, Engine::UI::RichText)
    static void Reflect(::Engine::TypeBuilder<KestruneRichText>& builder);

public:
    KestruneRichText() = default;

    /// Stores a different override (none included) and marks the material dirty.
    void SetOverrideMaterial(const Engine::Ref<Engine::Material>& material);
    /// The material rendered with while no override is set.
    Engine::Ref<Engine::Material> OriginalMaterial() const { return RichText::material(); }
    /// The override when set, else the original material.
    Engine::Ref<Engine::Material> materialForRendering() const override;
    /// The preferred height of the text wrapped in a box `width` wide (margins included).
    float GetPreferredHeight(float width);
    /// The own mark, then OnLayoutDirty.
    void SetLayoutDirty() override;

    Engine::Ref<KestruneRichText> mirrorText;
    Engine::Ref<Engine::UI::FontAsset> overrideFontAsset;
    Engine::Ref<Engine::UI::FontAsset> originalFontAsset;
    std::optional<Engine::Colour> overrideFontColour;
    std::optional<Engine::Colour> originalFontColour;
    std::string overrideText;
    bool originalTextSet = false;
    std::string originalText;
    Engine::Ref<Engine::Material> overrideMaterial;

    Engine::Event<> OnLayoutDirty;


protected:
    void CreationStep() override;
    void DestructionStep() override;

private:
    void Mirror();

    /// The text whose OnLayoutDirty this one listens to.
    Engine::Ref<KestruneRichText> mirrored;
};

} // namespace Kestrune::Ui
