#pragma once
// The badge of a side button (the worlds button): a number on an animated badge with the booleans
// "show" and "jiggle". A number is written only while the badge shows; a changed number jiggles it,
// and 0 hides it.

#include <cstdint>

#include "engine/lang/Reflected.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Routine.h"

namespace Engine {
class Animator;
}
namespace Engine::UI {
class Text;
}

namespace Game {

/// A side button's badge (see the top of this header).
class CS_SideTab : public Engine::Behaviour {
    ENGINE_COMPONENT(CS_SideTab, Engine::Behaviour)
    static void Reflect(Engine::TypeBuilder<CS_SideTab>& builder);

public:
    Engine::Ref<Engine::UI::Text> Number;
    /// The first animator on the object or its children.
    Engine::Ref<Engine::Animator> anim;
    bool bBeenClicked = false;
    std::int32_t iJiggleHash = 0;
    std::int32_t iShowHash = 0;

    void SetNumber(std::int32_t a_iNum);
    void SetJiggle(bool a_b);
    void Show(bool a_b);
    void Reset();

protected:
    Engine::Routine FirstFrameStep() override;

private:
    /// The animator and the ids, taken on first use when the first frame has not come yet.
    bool EnsureAnimator();
};

} // namespace Game
