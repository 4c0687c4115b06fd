#pragma once
// A selector reporting the mode of the experiment the game runs: the current experiment's mode
// name, or "default" for a control experiment or one whose mode the game does not know. It asks
// the initialiser of its UI manager, which must be an idle template initialiser. The state comes
// from the experiment, so it cannot be set; assigning the inherited state raises stateSetAction
// and changes nothing reported.

#include <string>
#include <vector>

#include "engine/lang/Reflected.h"
#include "template/idle/IdleTemplateInitialiser.h"
#include "ui/data/UiDataStorageNodeSelectorEnumeration.h"

namespace Template {

/// The experiment selector (see the top of this header).
class UiDataStorageNodeSelectorIdleExperiment
    : public Kestrune::Ui::UiDataStorageNodeSelectorEnumeration<IdleTemplateInitialiser::ExperimentMode> {
    ENGINE_REFLECTED(UiDataStorageNodeSelectorIdleExperiment, Kestrune::Ui::UiDataStorageNodeSelector)
    static void Reflect(Engine::TypeBuilder<UiDataStorageNodeSelectorIdleExperiment>& builder) { ReflectEnumeration(builder); }

public:
    /// The state reported for a control experiment.
    static inline const std::string DefaultState = "default";

    /// "default", then the mode names in order of their values.
    const std::vector<std::string>& StateStringList() const override;
    /// The running experiment's mode name, or "default". InvalidOperationException without a UI
    /// manager; InvalidCastException when its initialiser is not an idle template initialiser.
    const std::string& CurrentStateString() const override;
    /// InvalidOperationException: the value comes from the experiment.
    void SetCurrentStateString(const std::string&) override;

private:
    mutable std::string currentStateString;
};

} // namespace Template
