/*
 * Writes a count on an animated badge and turns its two animator booleans on and off, fetching the
 * animator on first need.
 */
#include "game/menus/CS_SideTab.h"

#include <string>

#include "engine/animation/animator/Animator.h"
#include "engine/lang/Registry.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/text/Text.h"

namespace Game {

void CS_SideTab::Reflect(Engine::TypeBuilder<CS_SideTab>& builder) {
    builder.Field("Number", &CS_SideTab::Number);
}

bool CS_SideTab::EnsureAnimator() {
    if (!anim) {
        anim = sceneObject()->GetComponentInChildren<Engine::Animator>(true);
        iJiggleHash = Engine::Animator::StringToHash("jiggle");
        iShowHash = Engine::Animator::StringToHash("show");
    }
    return static_cast<bool>(anim);
}

Engine::Routine CS_SideTab::FirstFrameStep() {
    EnsureAnimator();
    return {};
}

void CS_SideTab::SetNumber(std::int32_t a_iNum) {
    // A number sent to a hidden badge is dropped, so a caller has to call Show(true) before
    // SetNumber.
    if (!EnsureAnimator() || !anim->GetBool(iShowHash)) return;
    const std::string text = std::to_string(a_iNum);
    if (Number) {
        // The old text is compared before it is overwritten: 2 after 2 leaves the jiggle as it
        // was, while 3 after 2 starts it.
        if (Number->text() != text) anim->SetBool(iJiggleHash, true);
        Number->SetText(text);
    }
    if (a_iNum == 0) Show(false);
}

void CS_SideTab::SetJiggle(bool a_b) {
    if (EnsureAnimator()) anim->SetBool(iJiggleHash, a_b);
}

void CS_SideTab::Show(bool a_b) {
    if (EnsureAnimator()) anim->SetBool(iShowHash, a_b);
}

void CS_SideTab::Reset() {
    bBeenClicked = false;
    if (Number) Number->SetText("");
}

} // namespace Game
