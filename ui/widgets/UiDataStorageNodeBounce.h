#pragma once
// The data node of a bounce: which animation the bound element plays (unassigned: none), a
// restart pulse that lasts one frame after Trigger, and the event of a started clip stopping.

#include <cstdint>

#include "engine/lang/Event.h"
#include "engine/lang/Reflected.h"
#include "engine/runtime/Routine.h"
#include "engine/runtime/RoutineHandle.h"
#include "ui/data/UiDataStorageNode.h"
#include "ui/data/UiDataStorageNodeDataValue.h"

namespace Template {

/// A bounce's node (see the top of this header).
class UiDataStorageNodeBounce : public Kestrune::Ui::UiDataStorageNode {
    ENGINE_REFLECTED(UiDataStorageNodeBounce, Kestrune::Ui::UiDataStorageNode)
    static void Reflect(Engine::TypeBuilder<UiDataStorageNodeBounce>& builder) { builder.Field("animation", &UiDataStorageNodeBounce::animation); }

public:
    enum class Animation : std::int32_t { None = 0, Default = 1, Alert = 2, Highlight = 3, Attract = 4, Wiggle = 5, SassyWiggle = 6 };

    /// The animation, optionally shared through a UiDataStorageNodeBounceAnimationValue.
    class AnimationValue : public UiDataStorageNode::EnumerationValue<Animation> {};

    /// True for one frame after Trigger.
    bool Restart() const { return restart; }
    /// Raises the restart pulse, which a routine on the node's UI manager ends one frame later;
    /// nothing while a pulse is pending. Without a UI manager the pulse stays up until ClearRestart.
    void Trigger();
    /// Ends the restart pulse.
    void ClearRestart();
    /// Raises finishedAction.
    void OnFinished();

    void RemapReferences(const ReferenceMap& map) override {
        UiDataStorageNode::RemapReferences(map);
        animation.RemapReference(map);
    }

    AnimationValue animation;
    /// The pending end of the restart pulse.
    Engine::RoutineHandle restartRoutine;
    /// Raised when a started clip has stopped playing.
    Engine::Event<> finishedAction;

private:
    static Engine::Routine EndRestart(Engine::Ref<UiDataStorageNodeBounce> node);

    bool restart = false;
    bool pending = false;
};

} // namespace Template
