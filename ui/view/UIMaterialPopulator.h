#pragma once
// Carries a material node's named colours and floats into a UI graphic's material. Set-up gives
// the graphic a private copy of its material, so elements sharing one material asset each change
// only their own; every frame each assigned colour, then each assigned float, is set on the copy
// by its property name (unassigned entries leave the property as it was). Shutdown gives the
// graphic back the material it had, when it still shows the copy, and destroys the copy.

#include "engine/lang/Reflected.h"
#include "engine/object/Ref.h"
#include "engine/render/Material.h"
#include "engine/ui/graphics/Graphic.h"
#include "ui/data/UiDataStorageNodeMaterial.h"
#include "ui/view/UiPopulator.h"

namespace Kestrune::Ui {

/// A UI graphic's own material from a material node (see the top of this header).
class UIMaterialPopulator : public UiPopulator {
    ENGINE_COMPONENT(UIMaterialPopulator, UiPopulator)

public:
    Engine::Ref<Engine::UI::Graphic> graphics;
    Engine::Ref<UiDataStorageNodeMaterial> graphicsData;

    Engine::Ref<UiDataStorageNode> Node() const override { return graphicsData; }
    void Register(const Engine::Ref<UiDataStorageNode>& node) override { graphicsData = node.As<UiDataStorageNodeMaterial>(); }
    /// Needs the graphic, a material on it and the node; assigns the private copy.
    bool Setup() override;
    void Refresh() override;
    /// Restores the graphic's material and destroys the copy.
    void Shutdown() override;

    /// The private copy, while set up.
    const Engine::Ref<Engine::Material>& Material() const { return material; }

private:
    static void Reflect(Engine::TypeBuilder<UIMaterialPopulator>& builder);

    Engine::Ref<Engine::Material> material;
    /// The material assigned to the graphic before the copy (none: the graphic's default).
    Engine::Ref<Engine::Material> originalMaterial;
};

} // namespace Kestrune::Ui
