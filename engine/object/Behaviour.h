#pragma once
// A component with an enabled flag whose steps the engine calls. An override calls the base step.
//
// Lifecycle of one behaviour:
// - Creation step: when it is added to an object that is active in the hierarchy, otherwise when
//   the object first becomes active (also when the behaviour itself is disabled). Once only.
// - Enable step: whenever it becomes active and enabled (created, enabled, object active);
//   disable step: whenever that ends, also on the way to destruction.
// - First-frame step: once, in the first first-frame pass of a frame (see Application) that begins
//   after the behaviour first became active and enabled, before any of its per-frame steps. So a
//   behaviour added between frames or during a frame's physics steps starts in that frame's
//   first-frame pass; one added during the first-frame pass or any later pass of a frame starts in
//   the next frame. It may return a Routine, which is then started
//   as a routine of the behaviour. Moving the object to another scene or deactivating and
//   re-activating it never repeats the step.
// - Per-frame steps (physics, frame, after-frame): only while active and enabled, only after the
//   first-frame step, and only for classes that override them (ENGINE_COMPONENT records which).
//   A behaviour that joins a step's list while that step's pass runs is first called in the next
//   pass of that kind.
// - Destruction step: when destroyed, after the disable step; only for a behaviour whose creation
//   step ran (a behaviour that never became active has nothing to clean up).
// - Pause and quit steps: for every behaviour that is active and enabled at the time.
// An exception escaping any step is caught by the engine and reported (Application::Errors()).
//
// Routines belong to their behaviour. They end when the behaviour is destroyed and when its object
// becomes inactive in the hierarchy; disabling only the behaviour leaves them running. Disabling a
// behaviour is how code pauses its per-frame work while what it started carries on (a fade it
// launched, a wait for a load); an inactive object is out of the world and nothing of it may run.
// StartRoutine on a behaviour whose object is inactive, or that is being destroyed, throws.

#include <cstdint>
#include <vector>

#include "engine/object/Component.h"
#include "engine/runtime/Routine.h"
#include "engine/runtime/RoutineHandle.h"

namespace Engine {

namespace Detail {
class RoutineScheduler;
class StepLists;
struct RoutineEntry;
} // namespace Detail

/// A component with an enabled flag and engine steps (see the top of this header).
class Behaviour : public Component {
    ENGINE_COMPONENT(Behaviour, Component)
    static void Reflect(::Engine::TypeBuilder<Behaviour>& builder);

public:
    /// Read by ENGINE_COMPONENT: classes from here down have steps.
    static constexpr bool IsBehaviourClass = true;

    /// The behaviour's own enabled flag.
    bool enabled() const { return enabled_; }
    /// Sets the flag; enable or disable steps run when that changes whether it is active and enabled.
    void SetEnabled(bool enabled);
    /// Created, enabled and on an object active in the hierarchy (between enable and disable steps).
    bool isActiveAndEnabled() const { return live_; }

    /// Starts a routine of this behaviour: its first part runs now. ArgumentNullException for an
    /// empty routine; InvalidOperationException when the object is inactive or the behaviour is
    /// being destroyed.
    RoutineHandle StartRoutine(Routine routine);
    /// Stops a routine of this behaviour (nothing for another behaviour's or an ended one).
    void StopRoutine(const RoutineHandle& handle);
    /// Stops every routine of this behaviour.
    void StopAllRoutines();

protected:
    Behaviour();

    /// Creation step (once, when first on an active object).
    virtual void CreationStep() {}
    /// Enable step (became active and enabled).
    virtual void EnableStep() {}
    /// First-frame step (once, before the first per-frame step); a non-empty result is started as a routine.
    virtual Routine FirstFrameStep() { return Routine(); }
    /// Frame step (every frame).
    virtual void FrameStep() {}
    /// After-frame step (every frame, after all frame steps and routines).
    virtual void AfterFrameStep() {}
    /// Physics step (every fixed step of physics time).
    virtual void PhysicsStep() {}
    /// Disable step (no longer active and enabled).
    virtual void DisableStep() {}
    /// Destruction step (destroyed, after the disable step).
    virtual void DestructionStep() {}
    /// Pause step: the application was paused (true) or resumed (false).
    virtual void PauseStep(bool paused) { (void)paused; }
    /// Quit step: the application is quitting.
    virtual void QuitStep() {}

private:
    friend class Application;
    friend class Detail::RoutineScheduler;
    friend class Detail::StepLists;

    void Attached(const Detail::ComponentTraits& traits) override;
    void ObjectActivityChanged() override;
    void BeginDestruction() override;
    void RunDestructionStep() override;

    /// Runs the creation step when due.
    void EnsureCreated();
    /// Brings the enable state in line with the flags: enable or disable step and list membership.
    void SyncLiveState();
    /// Joins the per-frame lists of the overridden steps.
    void JoinFrameLists();
    /// Runs the first-frame step (the first-frame pass).
    void RunFirstFrameStep();

    bool enabled_ = true;
    bool created_ = false;
    bool live_ = false;
    bool started_ = false;
    std::uint8_t steps_ = 0;
    /// The place in each step list (-1 when not in it), indexed by Detail::StepLists::Kind.
    std::int32_t listIndex_[4] = {-1, -1, -1, -1};
};

} // namespace Engine
