#pragma once
// The game settings block of the runtime configuration, read by the template's game managers.

#include "engine/lang/Reflected.h"

namespace Template {

/// Switches of the game's presentation, authored in the runtime configuration.
class GameSettingsConfiguration : public Engine::Reflected {
    ENGINE_REFLECTED(GameSettingsConfiguration, Engine::Reflected)
    static void Reflect(Engine::TypeBuilder<GameSettingsConfiguration>& builder);

public:
    bool neverDisplayLogo = false;
    bool firstSessionOnlyLogo = false;
    bool disableLogoAfterPlay = false;
    bool disableScoreDisplay = false;
    bool autoStartGame = false;
    bool autoRestartGame = false;
    bool allowBonus = false;
    bool disableReview = false;
    bool showSettings = true;
    bool enableSound = true;
    bool enableMusic = false;
    bool showPlayerName = false;
};

} // namespace Template
