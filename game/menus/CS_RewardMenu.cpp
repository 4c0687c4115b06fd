/*
 * Fills a small animated panel with text and a picture, switches it on and off, and fires a
 * particle burst at the pointer. The animator is fetched on first need, so ShowMenu works even
 * when it is called before the first frame.
 */
#include "game/menus/CS_RewardMenu.h"

#include "engine/animation/animator/Animator.h"
#include "engine/animation/particles/ParticleSystem.h"
#include "engine/input/Input.h"
#include "engine/lang/Registry.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/ui/sprites/Image.h"
#include "engine/ui/text/Text.h"

namespace Game {

void CS_RewardMenu::Reflect(Engine::TypeBuilder<CS_RewardMenu>& builder) {
    builder.Field("Image", &CS_RewardMenu::Image);
    builder.Field("BodyText", &CS_RewardMenu::BodyText);
    builder.Field("Title", &CS_RewardMenu::Title);
    builder.Field("ConfettiCollect", &CS_RewardMenu::ConfettiCollect);
}

bool CS_RewardMenu::EnsureAnimator() {
    if (!Anim) {
        Anim = GetComponent<Engine::Animator>();
        iShowHash = Engine::Animator::StringToHash("show");
    }
    return static_cast<bool>(Anim);
}

Engine::Routine CS_RewardMenu::FirstFrameStep() {
    EnsureAnimator();
    return {};
}

void CS_RewardMenu::ShowMenu(bool a_bShow) {
    const bool hasAnimator = EnsureAnimator();
    // The flag is read before the next statement writes it. In the other order, the first hide
    // would already find false and switch the object off before its animation could play. Without
    // an animator, the object is switched directly.
    if (a_bShow || !hasAnimator || !Anim->GetBool(iShowHash)) sceneObject()->SetActive(a_bShow);
    if (hasAnimator) Anim->SetBool(iShowHash, a_bShow);
}

void CS_RewardMenu::SetUpText(const std::string& a_sTitle, const std::string& a_sBody) {
    if (BodyText) BodyText->SetText(a_sBody);
    if (Title) Title->SetText(a_sTitle);
}

void CS_RewardMenu::SetImage(const Engine::Ref<Engine::UI::Sprite>& sprite) {
    if (Image) Image->SetSprite(sprite);
}

void CS_RewardMenu::Confetti() {
    if (!ConfettiCollect) return;
    Engine::Vector3 at = Engine::Input::mousePosition();
    // A touch takes precedence over the mouse position, and its two coordinates are given a depth
    // of 0.
    if (Engine::Input::touchCount() > 0) {
        const Engine::Vector2 touch = Engine::Input::GetTouch(0).position;
        at = Engine::Vector3(touch.x, touch.y, 0.0f);
    }
    ConfettiCollect->transform()->SetPosition(at);
    ConfettiCollect->Play();
}

} // namespace Game
