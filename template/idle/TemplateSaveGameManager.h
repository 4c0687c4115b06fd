#pragma once
// The template's save game, the one every template and game key goes through (the initialiser hands
// it out as the framework's SaveGameManager). For now it stores each key as the framework's save game
// does, one preference-store entry per key; keeping every key in one saved JSON dictionary comes with
// the rest of the template's save game.

#include "engine/lang/Reflected.h"
#include "framework/core/savegame/SaveGameManager.h"

namespace Template {

/// The template's save game (see the top of this header).
class TemplateSaveGameManager : public Kestrune::SaveGameManager {
    ENGINE_COMPONENT(TemplateSaveGameManager, Kestrune::SaveGameManager)
};

} // namespace Template
