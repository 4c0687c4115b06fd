#pragma once
// The engine's image tinted with a two-colour gradient: unless a material is assigned it draws with
// its own copy of the gradient material ("material_ui_defaultgradient", loaded once for the class,
// copied on first use), which gets the pixel-adjusted rectangle ("_Rectangle") after each geometry
// update and the orientation ("_Orientation") and the two colours ("_Color", "_SecondaryColor")
// after each material update. The copy is destroyed with the image.

#include "engine/math/Colour.h"
#include "engine/math/Vector4.h"
#include "engine/render/Material.h"
#include "engine/ui/sprites/Image.h"

namespace Kestrune::Ui {

/// An image with a two-colour gradient (see the top of this header).
class GradientImage : public Engine::UI::Image {
    ENGINE_COMPONENT(GradientImage, Engine::UI::Image)
    static void Reflect(::Engine::TypeBuilder<GradientImage>& builder);

public:
    enum class Orientation { Vertical = 0, Horizontal = 1 };

    static constexpr const char* kMaterialPath = "material_ui_defaultgradient";

    GradientImage() = default;

    /// The gradient's colours and direction.
    Engine::Colour primaryTint = Engine::Colour::white();
    Engine::Colour secondaryTint = Engine::Colour::white();
    Orientation orientation = Orientation::Vertical;

    /// The geometry update, then the material update.
    void UpdateProperties();
    /// (x + anchored x, y + anchored y, width, height) of the pixel-adjusted rectangle.
    Engine::Vector4 Rectangle() const;
    /// This image's copy of the gradient material (made on first use; the engine's default
    /// material when the resource is missing, logged).
    Engine::Ref<Engine::Material> defaultMaterial() const;
    /// The assigned material, else the own gradient copy.
    Engine::Ref<Engine::Material> material() const override;
    /// The copy, once made (empty before and after the image's destruction).
    Engine::Ref<Engine::Material> clonedMaterial() const { return m_ClonedMaterial; }

protected:
    void UpdateGeometry() override;
    void UpdateMaterial() override;
    void DestructionStep() override;

private:
    static Engine::Ref<Engine::Material> cachedDefaultMaterial;
    mutable Engine::Ref<Engine::Material> m_ClonedMaterial;
};

} // namespace Kestrune::Ui
