#pragma once
// The level-based flavour's game manager of the game. This game runs the idle flavour, so nothing
// creates it; each hook refuses with a not-implemented error saying what a game would do there.
//
// The flavour's base manager does not declare these hooks yet, so they are this class's own
// members; they keep the hooks' names and arguments. The start reason is the flavour's start-reason
// value as an integer until the flavour's manager brings its enumeration.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/lang/Reflected.h"
#include "engine/object/Ref.h"
#include "template/level/TemplateGameManager.h"

namespace Kestrune::AssetManagement {
class IAssetManagerHandle;
}
namespace Kestrune::SceneManagement {
class IScene;
}

namespace Game {

/// The level-based game manager of the game (see the top of this header).
class GameManager : public Template::TemplateGameManager {
    ENGINE_COMPONENT(GameManager, Template::TemplateGameManager)

public:
    using HandlePtr = std::shared_ptr<Kestrune::AssetManagement::IAssetManagerHandle>;
    using ScenePtr = std::shared_ptr<Kestrune::SceneManagement::IScene>;

    GameManager() = default;

    /// The initialiser's template UI manager.
    Engine::Ref<Kestrune::Ui::UiManager> UiManager() const override;

    void LoadAssets(const HandlePtr& parentHandle);
    void LoadAssetsAfterScene(const ScenePtr& scene, const HandlePtr& parentHandle);
    void SetupScene(const ScenePtr& scene);
    void StartGame(std::int32_t reason);
    /// The flavour's own stop step first, then the refusal.
    void StopGame(StopGameReason reason, const std::string& reasonDescription);
    void ResetGame(std::int32_t reason);
    bool ContinueGameAllowed() const;
    void AddExtraLife();
};

} // namespace Game
