#include "ui/view/UiParticlesPopulator.h"

#include "engine/lang/Registry.h"

namespace Kestrune::Ui {

bool UiParticlesPopulator::Setup() {
    if (!particles) return MissingReference("particles");
    if (!particlesData) return MissingReference("particlesData");
    const Engine::Ref<Engine::ParticleSystem> system = particles->system();
    colorValue = std::make_unique<ColourValue>(particlesData, &UiDataStorageNodeParticles::colour,
                                               system ? system->startColor : Engine::Colour::white());
    return true;
}

void UiParticlesPopulator::Refresh() {
    const Engine::UI::ParticleSystemGraphic* graphic = particles.TryGet();
    if (graphic == nullptr || !colorValue) return;
    if (const Engine::Ref<Engine::ParticleSystem> system = graphic->system()) system->startColor = colorValue->Value();
}

void UiParticlesPopulator::Reflect(Engine::TypeBuilder<UiParticlesPopulator>& builder) {
    builder.Field("particles", &UiParticlesPopulator::particles);
    builder.Field("particlesData", &UiParticlesPopulator::particlesData);
}

} // namespace Kestrune::Ui
