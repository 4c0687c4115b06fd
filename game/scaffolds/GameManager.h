#pragma once
// The level-based flavour's game manager of the game. This game runs the idle flavour, so nothing
// creates it; each hook refuses with a not-implemented error saying what a game would do there.

#include <string>

#include "engine/lang/Reflected.h"
#include "template/level/TemplateGameManager.h"

namespace Game {

/// The level-based game manager of the game (see the top of this header).
class GameManager : public Template::TemplateGameManager {
    ENGINE_COMPONENT(GameManager, Template::TemplateGameManager)

public:
    GameManager() = default;

    void LoadAssets(const HandlePtr& parentHandle) override;
    void LoadAssetsAfterScene(const ScenePtr& scene, const HandlePtr& parentHandle) override;
    void SetupScene(const ScenePtr& scene) override;
    void StartGame(StartGameReason reason) override;
    /// The flavour's own stop step first, then the refusal.
    void StopGame(StopGameReason reason, const std::string& reasonDescription) override;
    void ResetGame(StopGameReason reason) override;
    bool ContinueGameAllowed() const override;
    void AddExtraLife() override;
};

} // namespace Game
