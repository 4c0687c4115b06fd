/*
 * Drives a behaviour's lifecycle from a few flags. Attaching, activity changes, the enabled flag
 * and destruction all end in SyncLiveState, which compares the wanted state with live_ and, on a
 * difference, updates the step lists and runs the enable or disable step. EnsureCreated must have
 * run first, and the first-frame pass later moves the behaviour on to its per-frame lists. User
 * steps run through Detail::Guarded.
 */
#include "engine/object/Behaviour.h"

#include "engine/lang/Exception.h"
#include "engine/object/SceneObject.h"
#include "engine/runtime/EngineError.h"
#include "engine/runtime/RoutineScheduler.h"
#include "engine/runtime/StepLists.h"

namespace Engine {

using Detail::StepLists;

Behaviour::Behaviour() = default;

void Behaviour::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Before creation only the flag is stored; EnsureCreated applies it once the creation step has
    // run.
    if (created_) SyncLiveState();
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    if (!routine) throw ArgumentNullException("routine");
    if (destroying_ || IsDestroyed())
        throw InvalidOperationException("The routine cannot be started because the behaviour is being destroyed.");
    // The behaviour's own enabled flag is not tested, so a disabled behaviour on an active object
    // can start routines.
    if (sceneObject_ == nullptr || !sceneObject_->activeInHierarchy())
        throw InvalidOperationException("The routine cannot be started because the scene object '" + name() + "' is inactive.");
    return Detail::RoutineScheduler::Start(*this, std::move(routine));
}

void Behaviour::StopRoutine(const RoutineHandle& handle) {
    Detail::RoutineScheduler::Stop(*this, Detail::RoutineHandleAccess::Id(handle));
}

void Behaviour::StopAllRoutines() { Detail::RoutineScheduler::StopAll(*this); }

void Behaviour::Attached(const Detail::ComponentTraits& traits) {
    steps_ = traits.steps;
    EnsureCreated();
}

void Behaviour::ObjectActivityChanged() {
    if (sceneObject_ == nullptr) return;
    if (!sceneObject_->activeInHierarchy()) {
        // Stopped here rather than in SyncLiveState, which also serves plain disabling, where
        // routines must go on.
        StopAllRoutines();
        SyncLiveState();
    } else {
        EnsureCreated();
        // Needed for a behaviour created earlier, for which EnsureCreated returns at once; after a
        // fresh creation it normally finds nothing to change.
        SyncLiveState();
    }
}

void Behaviour::EnsureCreated() {
    if (created_ || destroying_ || sceneObject_ == nullptr || !sceneObject_->activeInHierarchy()) return;
    // Set before the step runs, so a step that toggles its object's activity cannot cause a second
    // creation.
    created_ = true;
    Detail::Guarded(this, "CreationStep", [this] { CreationStep(); });
    SyncLiveState();
}

void Behaviour::SyncLiveState() {
    const bool desired = created_ && enabled_ && !destroying_ && sceneObject_ != nullptr && sceneObject_->activeInHierarchy();
    if (desired == live_) return;
    live_ = desired;
    // Lists first: a step that changes the state again finds the lists consistent.
    if (desired) {
        // Until its first-frame step has run, a behaviour waits in the FirstFrame list alone, so
        // no per-frame step can come before it.
        if (started_) JoinFrameLists();
        else StepLists::Join(*this, StepLists::FirstFrame);
        Detail::Guarded(this, "EnableStep", [this] { EnableStep(); });
    } else {
        StepLists::LeaveAll(*this);
        Detail::Guarded(this, "DisableStep", [this] { DisableStep(); });
    }
}

void Behaviour::JoinFrameLists() {
    if (steps_ & Detail::kPhysicsStepBit) StepLists::Join(*this, StepLists::Physics);
    if (steps_ & Detail::kFrameStepBit) StepLists::Join(*this, StepLists::Frame);
    if (steps_ & Detail::kAfterFrameStepBit) StepLists::Join(*this, StepLists::AfterFrame);
}

void Behaviour::RunFirstFrameStep() {
    if (!live_ || started_) return;
    // Set even when the class has no first-frame step, since SyncLiveState reads it to choose the
    // lists on re-enabling.
    started_ = true;
    if (steps_ & Detail::kFirstFrameStepBit) {
        Routine routine;
        Detail::Guarded(this, "FirstFrameStep", [&] { routine = FirstFrameStep(); });
        // Guarded separately because StartRoutine throws if the step has just deactivated the
        // object.
        if (routine) Detail::Guarded(this, "FirstFrameStep", [&] { StartRoutine(std::move(routine)); });
    }
    // The step may have disabled or destroyed this behaviour; if merely disabled, it joins these
    // lists when next enabled.
    if (live_) JoinFrameLists();
}

void Behaviour::BeginDestruction() {
    // Must come first: it makes SyncLiveState choose the disable branch and StartRoutine refuse
    // new routines from the disable step.
    destroying_ = true;
    StopAllRoutines();
    SyncLiveState();
}

void Behaviour::RunDestructionStep() {
    if (created_) Detail::Guarded(this, "DestructionStep", [this] { DestructionStep(); });
}

} // namespace Engine
