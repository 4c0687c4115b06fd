/*
 * Sends the curve's value to a named shader property, on a graphic or on a mesh renderer. The
 * graphic variant manages its own copied material: CopyMaterial runs at creation and again in
 * Setup, RefreshAnimate writes to the copy, and the destruction step disposes of it. The mesh
 * variant holds no material and asks the renderer for it on each refresh.
 */
#include "ui/view/UiAnimatePopulatorShaderFloatProperty.h"

#include "engine/lang/Registry.h"
#include "engine/object/Object.h"

namespace Kestrune::Ui {

void UiAnimatePopulatorShaderFloatProperty::CreationStep() {
    UiAnimatePopulatorCurve::CreationStep();
    CopyMaterial();
}

void UiAnimatePopulatorShaderFloatProperty::CopyMaterial() {
    Engine::UI::MaskableGraphic* graphic = maskableGraphic.TryGet();
    // Makes the call repeatable: a graphic already showing the copy is left alone, so Setup after
    // creation does not copy the copy. Past this test the source is a different material from the
    // old copy, which can then be destroyed before the source is copied.
    if (graphic == nullptr || (material && graphic->material() == material)) return;
    const Engine::Ref<Engine::Material> source = graphic->material();
    // With nothing to copy, any earlier copy is kept.
    if (!source) return;
    if (material) Engine::Object::Destroy(material);
    material = Engine::Material::Copy(source);
    graphic->SetMaterial(material);
}

bool UiAnimatePopulatorShaderFloatProperty::Setup() {
    if (!maskableGraphic) return MissingReference("maskableGraphic");
    CopyMaterial();
    return UiAnimatePopulatorCurve::Setup();
}

void UiAnimatePopulatorShaderFloatProperty::RefreshAnimate() {
    // With no copy made, the frame passes without a write.
    if (Engine::Material* own = material.TryGet()) own->SetFloat(shaderPropertyName, CurrentCurveValue());
}

void UiAnimatePopulatorShaderFloatProperty::DestructionStep() {
    // Done here and not in a Shutdown override, so this class keeps its copy for a later set-up.
    if (material) Engine::Object::Destroy(material);
    material = nullptr;
    UiAnimatePopulatorCurve::DestructionStep();
}

void UiAnimatePopulatorShaderFloatProperty::Reflect(Engine::TypeBuilder<UiAnimatePopulatorShaderFloatProperty>& builder) {
    builder.Field("maskableGraphic", &UiAnimatePopulatorShaderFloatProperty::maskableGraphic);
    builder.Field("shaderPropertyName", &UiAnimatePopulatorShaderFloatProperty::shaderPropertyName);
}

bool Ui3dAnimatePopulatorShaderFloatProperty::Setup() {
    if (!meshRenderer) return MissingReference("meshRenderer");
    return UiAnimatePopulatorCurve::Setup();
}

void Ui3dAnimatePopulatorShaderFloatProperty::RefreshAnimate() {
    Engine::MeshRenderer* renderer = meshRenderer.TryGet();
    if (renderer == nullptr) return;
    // Fetched each time, so a material replaced on the renderer is picked up on the next frame.
    if (const Engine::Ref<Engine::Material> own = renderer->material()) own->SetFloat(shaderPropertyName, CurrentCurveValue());
}

void Ui3dAnimatePopulatorShaderFloatProperty::Reflect(Engine::TypeBuilder<Ui3dAnimatePopulatorShaderFloatProperty>& builder) {
    builder.Field("meshRenderer", &Ui3dAnimatePopulatorShaderFloatProperty::meshRenderer);
    builder.Field("shaderPropertyName", &Ui3dAnimatePopulatorShaderFloatProperty::shaderPropertyName);
}

} // namespace Kestrune::Ui
