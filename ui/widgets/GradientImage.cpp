/*
 * Draws an image through a gradient material and keeps that material's properties in step with the
 * image. Both update overrides run the engine's update first, then write to whatever material()
 * answers, which is the assigned material or a private copy made on demand.
 */
#include "ui/widgets/GradientImage.h"

#include <string>
#include <utility>

#include "engine/lang/Registry.h"
#include "engine/log/Logger.h"
#include "engine/resources/Resources.h"
#include "engine/ui/core/RectTransform.h"

namespace Kestrune::Ui {

Engine::Ref<Engine::Material> GradientImage::cachedDefaultMaterial;

Engine::Ref<Engine::Material> GradientImage::defaultMaterial() const {
    if (m_ClonedMaterial) return m_ClonedMaterial;
    // A failed load leaves the cache empty and the fallback is not stored as the copy, so later
    // calls try the load again.
    if (!cachedDefaultMaterial) cachedDefaultMaterial = Engine::Resources::Load<Engine::Material>(kMaterialPath);
    if (!cachedDefaultMaterial) {
        // Reported once; until it is there the image draws with the engine's material.
        static bool reported = false;
        if (!std::exchange(reported, true))
            Engine::Debug::LogError(std::string("GradientImage: the material resource \"") + kMaterialPath + "\" is missing");
        return Graphic::defaultGraphicMaterial();
    }
    // Each image needs its own copy because its rectangle, colours and orientation are written
    // into the material; in the shared one they would overwrite those of other images.
    m_ClonedMaterial = Engine::Material::Copy(cachedDefaultMaterial);
    return m_ClonedMaterial;
}

Engine::Ref<Engine::Material> GradientImage::material() const { return m_Material ? m_Material : defaultMaterial(); }

// A pixel-adjusted rectangle at (-50, -20) sized 100 by 40, with an anchored position of (200,
// 30), gives (150, 10, 100, 40).
Engine::Vector4 GradientImage::Rectangle() const {
    const Engine::Rect r = GetPixelAdjustedRect();
    const Engine::Ref<Engine::UI::RectTransform> rect = rectTransform();
    const Engine::Vector2 anchored = rect ? rect->anchoredPosition() : Engine::Vector2();
    return {r.x() + anchored.x, r.y() + anchored.y, r.width(), r.height()};
}

void GradientImage::UpdateProperties() {
    UpdateGeometry();
    UpdateMaterial();
}

void GradientImage::UpdateGeometry() {
    Image::UpdateGeometry();
    material()->SetVector("_Rectangle", Rectangle());
}

void GradientImage::UpdateMaterial() {
    Image::UpdateMaterial();
    const Engine::Ref<Engine::Material> used = material();
    // The shader property receives the enum's number, 0 for Vertical and 1 for Horizontal, so
    // those values must stay as they are.
    used->SetFloat("_Orientation", static_cast<float>(orientation));
    used->SetColor("_Color", primaryTint);
    used->SetColor("_SecondaryColor", secondaryTint);
}

void GradientImage::DestructionStep() {
    // The copy is this image's alone: it goes with it.
    if (m_ClonedMaterial) Engine::Object::Destroy(m_ClonedMaterial);
    m_ClonedMaterial = {};
    Image::DestructionStep();
}

void GradientImage::Reflect(Engine::TypeBuilder<GradientImage>& builder) {
    builder.Field("primaryTint", &GradientImage::primaryTint);
    builder.Field("secondaryTint", &GradientImage::secondaryTint);
    builder.Field("orientation", &GradientImage::orientation);
}

} // namespace Kestrune::Ui
