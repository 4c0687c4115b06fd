#pragma once
// The experiment manager of initialisers without a flavour of their own: the advert variables only.

#include "engine/lang/Reflected.h"
#include "services/experiments/BaseTemplateExperimentManager.h"

namespace Template {

/// The experiment manager with the advert variables only.
class StandaloneExperimentManager : public BaseTemplateExperimentManager {
    ENGINE_COMPONENT(StandaloneExperimentManager, BaseTemplateExperimentManager)
};

} // namespace Template
