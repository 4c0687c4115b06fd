#pragma once
// Plays the clip of the matching state (single state, on change) on a legacy animation component,
// or hands it to a single-clip animate view when there is no component. Events: state started when
// a state with an entry becomes current; state complete when its clip has played out (component),
// or at the next state change of the single-clip view's animate node. Only one completion is ever
// pending: a new state replaces the one still waiting. A state applied without playing anything (the
// first one with animateAtStartup off, or an entry without a clip) completes at once. A string
// without an entry changes nothing, and a clip still playing then ends without a completion.

#include <cstddef>
#include <string>
#include <vector>

#include "engine/animation/clips/Animation.h"
#include "engine/animation/clips/AnimationClip.h"
#include "engine/lang/Delegate.h"
#include "engine/lang/Reflected.h"
#include "engine/object/Ref.h"
#include "ui/data/UiDataStorageNodeAnimate.h"
#include "ui/view/UiAnimatePopulatorSingleClip.h"
#include "ui/view/UiSelectorPopulator.h"

namespace Kestrune::Ui {

/// A state's clip, played (see the top of this header).
class UiSelectorPopulatorAnimation : public UiSelectorPopulator {
    ENGINE_COMPONENT(UiSelectorPopulatorAnimation, UiSelectorPopulator)

public:
    class StateEntry {
    public:
        std::string state;
        Engine::Ref<Engine::AnimationClip> animation;
        static void Reflect(Engine::TypeBuilder<StateEntry>& builder);
    };

    std::vector<StateEntry> stateList;
    Engine::Ref<Engine::Animation> animationObject;
    Engine::Ref<UiAnimatePopulatorSingleClip> animateSingleClip;
    bool animateAtStartup = true;

    /// Needs the node, a state list and one of the two players; adds every entry's clip under its
    /// own name to the player.
    bool Setup() override;
    void Refresh() override;
    void Shutdown() override;

    /// Whether a clip started on the component still plays.
    bool Playing() const { return playing; }
    /// The name of the current entry; empty without one.
    std::string CurrentStateName() const { return current != None ? stateList[current].state : std::string(); }

private:
    static constexpr std::size_t None = static_cast<std::size_t>(-1);
    static void Reflect(Engine::TypeBuilder<UiSelectorPopulatorAnimation>& builder);

    void OnClipStateChanged(bool inconsequential);
    void RemovePendingCompletion();
    void Complete();

    std::size_t current = None;
    bool playing = false;
    /// The one-shot completion handler waiting on the single-clip view's node, and that node.
    Engine::Action<bool> pendingCompletion;
    Engine::Ref<UiDataStorageNodeAnimate> pendingNode;
};

} // namespace Kestrune::Ui
