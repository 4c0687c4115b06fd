#pragma once
// Carries a mesh node's shader colours into a mesh renderer's material (the renderer's own
// instance, which the renderer copies on first use and destroys with itself). Set-up makes one
// element value per property name of the node's colour map, by default the colour that property
// had at set-up; every frame each is set on the material, so an unassigned colour shows the
// set-up colour even when something else changed the material since.

#include <map>
#include <memory>
#include <string>

#include "engine/lang/Reflected.h"
#include "engine/object/Ref.h"
#include "engine/render/MeshRenderer.h"
#include "ui/data/UiDataStorageNodeMesh.h"
#include "ui/view/UiPopulator.h"

namespace Kestrune::Ui {

/// A mesh renderer's shader colours from a mesh node (see the top of this header).
class Ui3dMeshPopulator : public UiPopulator {
    ENGINE_COMPONENT(Ui3dMeshPopulator, UiPopulator)

public:
    Engine::Ref<Engine::MeshRenderer> meshRenderer;
    Engine::Ref<UiDataStorageNodeMesh> meshData;

    Engine::Ref<UiDataStorageNode> Node() const override { return meshData; }
    void Register(const Engine::Ref<UiDataStorageNode>& node) override { meshData = node.As<UiDataStorageNodeMesh>(); }
    /// Needs the renderer and the node.
    bool Setup() override;
    void Refresh() override;

    /// Property name -> its colour's element value.
    const std::map<std::string, std::unique_ptr<ColourValue>>& ShaderColourValueMap() const { return shaderColourValueMap; }

private:
    static void Reflect(Engine::TypeBuilder<Ui3dMeshPopulator>& builder);

    std::map<std::string, std::unique_ptr<ColourValue>> shaderColourValueMap;
};

} // namespace Kestrune::Ui
