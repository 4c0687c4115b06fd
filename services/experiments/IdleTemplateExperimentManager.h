#pragma once
// The idle flavour's experiment manager, the first manager its initialiser acquires: the advert
// variables, then one "noex_" + hash variable per experiment mode of the initialiser's list (true
// withdraws the experiment), then the unlock block time.

#include <map>
#include <memory>

#include "engine/lang/Reflected.h"
#include "engine/object/Ref.h"
#include "services/experiments/BaseTemplateExperimentManager.h"
#include "template/idle/IdleTemplateInitialiser.h"

namespace Template {

/// The idle flavour's experiment manager (see the top of this header).
class IdleTemplateExperimentManager : public BaseTemplateExperimentManager {
    ENGINE_COMPONENT(IdleTemplateExperimentManager, BaseTemplateExperimentManager)

public:
    /// The idle flavour's own defaults.
    class Defaults : public Engine::Reflected {
        ENGINE_REFLECTED(Defaults, Engine::Reflected)
        static void Reflect(Engine::TypeBuilder<Defaults>& builder);

    public:
        /// Seconds from the start of play, and between two unlock offers.
        double unlocksBlockTime = 60;
    };

    using Experiment = IdleTemplateInitialiser::Experiment;

    /// The value of the entry's withdrawal variable; false for an entry without one.
    bool ExperimentDisabled(const std::shared_ptr<Experiment>& experiment) const;
    /// Seconds from the start of play, and between two unlock offers ("unlks_blktme").
    const std::shared_ptr<IVariable<double>>& UnlocksBlockTime() const { return unlocksBlockTime; }
    /// The manager's initialiser seen as the idle initialiser.
    Engine::Ref<IdleTemplateInitialiser> Initialiser() const;

protected:
    /// The advert variables, one withdrawal variable per mode, then "unlks_blktme".
    /// InvalidOperationException when the initialiser is not an idle one.
    void CreateVariables(const TemplateExperimentDefaults& defaults) override;

    /// Each experiment entry's withdrawal variable.
    std::map<std::shared_ptr<Experiment>, std::shared_ptr<IVariable<bool>>> experimentDisabledMap;

private:
    std::shared_ptr<IVariable<double>> unlocksBlockTime;
};

} // namespace Template
