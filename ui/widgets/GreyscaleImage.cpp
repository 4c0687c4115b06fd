/*
 * Supplies an image with one greyscale material shared by the whole class, loaded on first use,
 * unless a material is assigned.
 */
#include "ui/widgets/GreyscaleImage.h"

#include <string>
#include <utility>

#include "engine/log/Logger.h"
#include "engine/resources/Resources.h"

namespace Kestrune::Ui {

Engine::Ref<Engine::Material> GreyscaleImage::cachedDefaultMaterial;

Engine::Ref<Engine::Material> GreyscaleImage::defaultMaterial() {
    // A failed load leaves the cache empty, so the next call tries again. The loaded material is
    // handed out without a copy, so a change made to it shows on every image using it.
    if (!cachedDefaultMaterial) {
        cachedDefaultMaterial = Engine::Resources::Load<Engine::Material>(kMaterialPath);
        if (!cachedDefaultMaterial) {
            // Reported once; until it is there the image draws with the engine's material.
            static bool reported = false;
            if (!std::exchange(reported, true))
                Engine::Debug::LogError(std::string("GreyscaleImage: the material resource \"") + kMaterialPath + "\" is missing");
            return Graphic::defaultGraphicMaterial();
        }
    }
    return cachedDefaultMaterial;
}

Engine::Ref<Engine::Material> GreyscaleImage::material() const { return m_Material ? m_Material : defaultMaterial(); }

} // namespace Kestrune::Ui
