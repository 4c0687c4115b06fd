#include "framework/services/timeline/SetAnimatorStatePlayable.h"

#include "engine/object/Behaviour.h"

namespace Kestrune::Timeline {

void SetAnimatorStatePlayable::OnClipStart(const Engine::ClipFrameInfo& info) {
    static_cast<void>(info);
    for (const AnimatorState& state : states) {
        if (!state.animator) continue;
        state.animator.Component()->sceneObject()->SetActive(true);
        state.animator->Play(state.stateName, state.layer, 1.0f);
        // One second at once, so the end pose applies now rather than on the animator's next frame.
        state.animator->Update(1.0f);
        if (state.setAndDisable)
            if (auto* behaviour = dynamic_cast<Engine::Behaviour*>(state.animator.Component().TryGet())) behaviour->SetEnabled(false);
    }
}

} // namespace Kestrune::Timeline
