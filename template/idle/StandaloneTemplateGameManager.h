#pragma once
// The game manager of the standalone initialiser: the live flavour's manager under its own consent
// key prefix. The game's standalone manager derives from it and says whether sound is on.

#include <string>

#include "engine/lang/Reflected.h"
#include "engine/object/Ref.h"
#include "template/idle/BasicTemplateGameManager.h"
#include "template/idle/StandaloneTemplateInitialiser.h"

namespace Template {

/// The standalone initialiser's game manager (abstract; see the top of this header).
class StandaloneTemplateGameManager : public BasicTemplateGameManager {
    ENGINE_COMPONENT(StandaloneTemplateGameManager, BasicTemplateGameManager)

public:
    static inline const std::string StandaloneGameManagerKey = "StandaloneGameManager";

    std::string GameManagerKey() const override { return StandaloneGameManagerKey; }
    /// The manager's initialiser as the standalone flavour's; empty under any other initialiser.
    Engine::Ref<StandaloneTemplateInitialiser> TemplateInitialiser() const {
        return BasicTemplateGameManager::TemplateInitialiser().As<StandaloneTemplateInitialiser>();
    }

protected:
    StandaloneTemplateGameManager() = default;
};

} // namespace Template
