#pragma once
// The base of the template's game managers. Its members (save game, analytics, adverts, consent)
// come with the template's game managers.

#include "engine/lang/Reflected.h"
#include "framework/core/managers/Manager.h"

namespace Template {

/// The base of the template's game managers (abstract).
class BaseTemplateGameManager : public Kestrune::Manager {
    ENGINE_COMPONENT(BaseTemplateGameManager, Kestrune::Manager)

protected:
    BaseTemplateGameManager() = default;
};

} // namespace Template
