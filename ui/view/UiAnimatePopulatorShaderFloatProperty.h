#pragma once
// Writes the curve's value at the animate node's time into a float property of a material.
// UiAnimatePopulatorShaderFloatProperty: the graphic's material is copied when the view is created
// (or, for a graphic assigned later, at set-up), so that every element animates its own material;
// the copy is destroyed with the view. Ui3dAnimatePopulatorShaderFloatProperty: the mesh renderer's
// own material (the renderer makes that copy itself).

#include <string>

#include "engine/lang/Reflected.h"
#include "engine/object/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/graphics/MaskableGraphic.h"
#include "ui/view/UiAnimatePopulator.h"

namespace Kestrune::Ui {

/// A graphic's material property from the curve (see the top of this header).
class UiAnimatePopulatorShaderFloatProperty : public UiAnimatePopulatorCurve {
    ENGINE_COMPONENT(UiAnimatePopulatorShaderFloatProperty, UiAnimatePopulatorCurve)

public:
    Engine::Ref<Engine::UI::MaskableGraphic> maskableGraphic;
    /// The private copy assigned to the graphic.
    Engine::Ref<Engine::Material> material;
    std::string shaderPropertyName;

    /// Needs the graphic (its material copied if that has not happened yet), then the curve's set-up.
    bool Setup() override;
    void RefreshAnimate() override;

protected:
    void CreationStep() override;
    void DestructionStep() override;

private:
    static void Reflect(Engine::TypeBuilder<UiAnimatePopulatorShaderFloatProperty>& builder);
    void CopyMaterial();
};

/// A mesh renderer's material property from the curve (see the top of this header).
class Ui3dAnimatePopulatorShaderFloatProperty : public UiAnimatePopulatorCurve {
    ENGINE_COMPONENT(Ui3dAnimatePopulatorShaderFloatProperty, UiAnimatePopulatorCurve)

public:
    Engine::Ref<Engine::MeshRenderer> meshRenderer;
    std::string shaderPropertyName;

    /// Needs the renderer, then the curve's set-up.
    bool Setup() override;
    void RefreshAnimate() override;

private:
    static void Reflect(Engine::TypeBuilder<Ui3dAnimatePopulatorShaderFloatProperty>& builder);
};

} // namespace Kestrune::Ui
