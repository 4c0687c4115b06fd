#pragma once
// The game manager of the template's live flavour: the idle economy manager derives from it. It
// runs the start-up wait after the scene's assets have loaded and gates the adverts.

#include "engine/lang/Reflected.h"
#include "template/idle/BaseTemplateGameManager.h"

namespace Template {

/// The live flavour's game manager (abstract; see the top of this header).
class BasicTemplateGameManager : public BaseTemplateGameManager {
    ENGINE_COMPONENT(BasicTemplateGameManager, BaseTemplateGameManager)

protected:
    BasicTemplateGameManager() = default;
};

} // namespace Template
