#pragma once
// The engine's image drawn through the greyscale material ("material_ui_defaultgreyscale", loaded
// once and shared by every greyscale image) unless a material is assigned.

#include "engine/render/Material.h"
#include "engine/ui/sprites/Image.h"

namespace Kestrune::Ui {

/// An image drawn in greys (see the top of this header).
class GreyscaleImage : public Engine::UI::Image {
    ENGINE_COMPONENT(GreyscaleImage, Engine::UI::Image)

public:
    static constexpr const char* kMaterialPath = "material_ui_defaultgreyscale";

    GreyscaleImage() = default;

    /// The shared greyscale material (the engine's default when the resource is missing, logged).
    static Engine::Ref<Engine::Material> defaultMaterial();
    /// The assigned material, else the greyscale one.
    Engine::Ref<Engine::Material> material() const override;

private:
    static Engine::Ref<Engine::Material> cachedDefaultMaterial;
};

} // namespace Kestrune::Ui
