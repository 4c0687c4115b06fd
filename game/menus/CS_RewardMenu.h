#pragma once
// A reward pop-up (the new world, the plane reward): a title, a body and a picture over an animator
// whose boolean "show" plays its show and hide animations. Hiding a shown pop-up only clears "show",
// so the hide animation plays on the still active object; a second hide deactivates it.

#include <cstdint>
#include <string>

#include "engine/lang/Reflected.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Routine.h"

namespace Engine {
class Animator;
class ParticleSystem;
} // namespace Engine
namespace Engine::UI {
class Image;
class Sprite;
class Text;
} // namespace Engine::UI

namespace Game {

/// A reward pop-up (see the top of this header).
class CS_RewardMenu : public Engine::Behaviour {
    ENGINE_COMPONENT(CS_RewardMenu, Engine::Behaviour)
    static void Reflect(Engine::TypeBuilder<CS_RewardMenu>& builder);

public:
    Engine::Ref<Engine::UI::Image> Image;
    Engine::Ref<Engine::UI::Text> BodyText;
    Engine::Ref<Engine::UI::Text> Title;
    /// The animator on the pop-up's object.
    Engine::Ref<Engine::Animator> Anim;
    Engine::Ref<Engine::ParticleSystem> ConfettiCollect;
    std::int32_t iShowHash = 0;

    void ShowMenu(bool a_bShow);
    void SetUpText(const std::string& a_sTitle, const std::string& a_sBody);
    void SetImage(const Engine::Ref<Engine::UI::Sprite>& sprite);
    /// The confetti burst at the pointer (the first touch, else the mouse).
    void Confetti();

protected:
    Engine::Routine FirstFrameStep() override;

private:
    bool EnsureAnimator();
};

} // namespace Game
