#pragma once
// Tints a particle system drawn inside the UI: every frame the system's start colour is the
// particle node's colour, by default the start colour the system had at set-up.

#include <memory>

#include "engine/animation/particles/ParticleSystemGraphic.h"
#include "engine/lang/Reflected.h"
#include "engine/object/Ref.h"
#include "ui/data/UiDataStorageNodeParticles.h"
#include "ui/view/UiPopulator.h"

namespace Kestrune::Ui {

/// A UI particle system's start colour from its node (see the top of this header).
class UiParticlesPopulator : public UiPopulator {
    ENGINE_COMPONENT(UiParticlesPopulator, UiPopulator)

public:
    Engine::Ref<Engine::UI::ParticleSystemGraphic> particles;
    Engine::Ref<UiDataStorageNodeParticles> particlesData;

    Engine::Ref<UiDataStorageNode> Node() const override { return particlesData; }
    void Register(const Engine::Ref<UiDataStorageNode>& node) override { particlesData = node.As<UiDataStorageNodeParticles>(); }
    /// Needs the particle graphic and the node.
    bool Setup() override;
    void Refresh() override;

private:
    static void Reflect(Engine::TypeBuilder<UiParticlesPopulator>& builder);

    std::unique_ptr<ColourValue> colorValue;
};

} // namespace Kestrune::Ui
