/*
 * Drives one graphic's material from node data by way of a copy made in Setup. Setup records what
 * the graphic had assigned, then swaps in the copy; Refresh writes to that copy alone; Shutdown
 * undoes the swap. The two material handles are the shared state: while `material` is null,
 * Refresh does nothing and Shutdown has nothing to restore.
 */
#include "ui/view/UIMaterialPopulator.h"

#include "engine/lang/Registry.h"
#include "engine/object/Object.h"
#include "ui/widgets/KestruneImage.h"

namespace Kestrune::Ui {

namespace {

/// What the graphic has assigned itself: the framework image tells it, other graphics answer
/// their default material when none is assigned.
Engine::Ref<Engine::Material> AssignedMaterial(const Engine::UI::Graphic& graphic) {
    if (const auto* image = dynamic_cast<const KestruneImage*>(&graphic)) return image->baseMaterial();
    const Engine::Ref<Engine::Material> shown = graphic.material();
    return shown == Engine::UI::Graphic::defaultGraphicMaterial() ? Engine::Ref<Engine::Material>() : shown;
}

} // namespace

bool UIMaterialPopulator::Setup() {
    if (!graphics) return MissingReference("graphics");
    if (!graphicsData) return MissingReference("graphicsData");
    const Engine::Ref<Engine::Material> source = graphics->material();
    if (!source) return MissingReference("material");
    if (material) Engine::Object::Destroy(material);
    // Must be read before SetMaterial below; afterwards the graphic would report the copy as its
    // own assignment.
    originalMaterial = AssignedMaterial(*graphics);
    material = Engine::Material::Copy(source);
    graphics->SetMaterial(material);
    return true;
}

void UIMaterialPopulator::Refresh() {
    Engine::Material* own = material.TryGet();
    UiDataStorageNodeMaterial* node = graphicsData.TryGet();
    if (own == nullptr || node == nullptr) return;
    // Entries are applied in list order, so of two assigned colours with the same name the later
    // one stays.
    for (const UiDataStorageNode::ColourShaderValue& entry : node->colourShaderValue)
        if (entry.Assigned()) own->SetColor(entry.ShaderName(), entry.Value());
    for (const UiDataStorageNode::FloatShaderValue& entry : node->floatShaderValue)
        if (entry.Assigned()) own->SetFloat(entry.ShaderName(), entry.Value());
}

void UIMaterialPopulator::Shutdown() {
    // A material that something else has assigned since is left in place. Testing `material` first
    // keeps an empty copy from matching a graphic with nothing assigned.
    if (Engine::UI::Graphic* graphic = graphics.TryGet(); graphic != nullptr && material && AssignedMaterial(*graphic) == material)
        graphic->SetMaterial(originalMaterial);
    if (material) Engine::Object::Destroy(material);
    material = nullptr;
    originalMaterial = nullptr;
}

void UIMaterialPopulator::Reflect(Engine::TypeBuilder<UIMaterialPopulator>& builder) {
    builder.Field("graphics", &UIMaterialPopulator::graphics);
    builder.Field("graphicsData", &UIMaterialPopulator::graphicsData);
}

} // namespace Kestrune::Ui
