#pragma once
// One row of the worlds menu: the world's flag, name, earnings factor and purchase button, with a
// shade over a row that cannot be bought yet. The menu decides its look: waiting, next, current or
// sold.

#include <string>

#include "engine/lang/Reflected.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace Engine {
class SceneObject;
}
namespace Engine::UI {
class Image;
class Sprite;
class Text;
} // namespace Engine::UI

namespace Game {

class IdleGameManager;
class WorldButton;

/// A worlds menu row (see the top of this header).
class WorldCell : public Engine::Behaviour {
    ENGINE_COMPONENT(WorldCell, Engine::Behaviour)
    static void Reflect(Engine::TypeBuilder<WorldCell>& builder);

public:
    bool bLocked = false;
    Engine::Ref<WorldButton> UnlockButton;
    Engine::Ref<Engine::UI::Image> Flag;
    Engine::Ref<Engine::UI::Text> Title;
    Engine::Ref<Engine::UI::Text> Earnings;
    /// Shade over a row that cannot be bought yet.
    Engine::Ref<Engine::SceneObject> Panel;
    double Cost = 0.0;
    Engine::Ref<IdleGameManager> im;

    void Initialise(const Engine::Ref<IdleGameManager>& idle);
    void SetToSold(bool a_b);
    void SetToCurrent();
    void CanBuy(bool a_b);
    void SetToUnAvailable(bool a_b, const std::string& a_sPrevious);
    void SetTitle(const std::string& title);
    std::string GetTitle() const;
    void SetFlag(const Engine::Ref<Engine::UI::Sprite>& sprite);
    void SetEarnings(const std::string& a_sEarnings);
    void SetCost(double a_iCost);
    void CheckOnAfford();
    bool CanAffordSomething();

private:
    void SetPanelShown(bool shown);
};

} // namespace Game
