/*
 * Keeps a mesh renderer's material colours in step with a node, through a map of element values
 * that Setup builds and Refresh reads. The set of property names is fixed at set-up, so a name the
 * node gains later is not written until Setup runs again.
 */
#include "ui/view/Ui3dMeshPopulator.h"

#include "engine/lang/Registry.h"

namespace Kestrune::Ui {

bool Ui3dMeshPopulator::Setup() {
    if (!meshRenderer) return MissingReference("meshRenderer");
    if (!meshData) return MissingReference("meshData");
    const Engine::Ref<Engine::Material> own = meshRenderer->material();
    // Drops names left from an earlier set-up that the present node may not list.
    shaderColourValueMap.clear();
    const Engine::Ref<UiDataStorageNode> node(meshData.TryGet());
    for (const auto& [id, value] : meshData->ShaderColourMap()) {
        // Without a material there is no colour to read, so clear becomes the fallback.
        const Engine::Colour authored = own ? own->GetColor(id) : Engine::Colour::clear();
        shaderColourValueMap.insert_or_assign(id, std::make_unique<ColourValue>(node, value, authored));
    }
    return true;
}

void Ui3dMeshPopulator::Refresh() {
    Engine::MeshRenderer* renderer = meshRenderer.TryGet();
    if (renderer == nullptr) return;
    const Engine::Ref<Engine::Material> own = renderer->material();
    if (!own) return;
    for (const auto& [id, value] : shaderColourValueMap) own->SetColor(id, value->Value());
}

void Ui3dMeshPopulator::Reflect(Engine::TypeBuilder<Ui3dMeshPopulator>& builder) {
    builder.Field("meshRenderer", &Ui3dMeshPopulator::meshRenderer);
    builder.Field("meshData", &Ui3dMeshPopulator::meshData);
}

} // namespace Kestrune::Ui
