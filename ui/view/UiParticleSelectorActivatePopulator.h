#pragma once
// Plays the particle systems of the matching state (single state, on change) and stops every
// other listed system. Destroyed systems in the lists are skipped.

#include <optional>
#include <string>
#include <vector>

#include "engine/animation/particles/ParticleSystem.h"
#include "engine/lang/Reflected.h"
#include "engine/object/Ref.h"
#include "ui/view/UiSelectorPopulator.h"

namespace Kestrune::Ui {

/// Particle systems played per state (see the top of this header).
class UiParticleSelectorActivatePopulator : public UiSelectorPopulator {
    ENGINE_COMPONENT(UiParticleSelectorActivatePopulator, UiSelectorPopulator)

public:
    class StateEntry {
    public:
        std::string state;
        std::vector<Engine::Ref<Engine::ParticleSystem>> activateParticleSystemList;
        static void Reflect(Engine::TypeBuilder<StateEntry>& builder);
    };

    std::vector<StateEntry> stateList;

    bool Setup() override;
    void Refresh() override;

private:
    static void Reflect(Engine::TypeBuilder<UiParticleSelectorActivatePopulator>& builder);

    std::optional<std::string> previousState;
};

} // namespace Kestrune::Ui
