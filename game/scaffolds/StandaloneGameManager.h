#pragma once
// The standalone flavour's game manager of the game. This game does not run that flavour; the
// sound setting, the one thing the flavour asks of a game, refuses.

#include "engine/lang/Reflected.h"
#include "template/idle/StandaloneTemplateGameManager.h"

namespace Game {

/// The standalone game manager of the game (see the top of this header).
class StandaloneGameManager : public Template::StandaloneTemplateGameManager {
    ENGINE_COMPONENT(StandaloneGameManager, Template::StandaloneTemplateGameManager)

public:
    StandaloneGameManager() = default;

    /// NotImplementedException, both ways.
    bool SoundEnabled() const override;
    void SetSoundEnabled(bool enabled) override;
};

} // namespace Game
