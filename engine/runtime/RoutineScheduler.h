#pragma once
// Runs the routines that behaviours start. Each running routine is an entry with a stack of
// routines, innermost on top: a yielded Routine is pushed and its first part runs at once; when the
// top ends it is popped and the one below continues in the same step.
//
// When a wait ends:
// - NextFrame: in the routine pass of a later frame than the one it was yielded in.
// - WaitForSeconds(s): in the first routine pass of a later frame where Time::time has reached the
//   time at the yield plus s.
// - WaitForSecondsRealtime, WaitUntil, WaitWhile, AsyncOperation: checked at once when yielded (a
//   condition already met continues the routine there and then), afterwards in the routine pass of
//   each later frame (realtime against Time::realtimeSinceStartup).
// - WaitForEndOfFrame: in the end-of-frame pass (the next one that begins after the yield).
// - WaitForFixedUpdate: right after the next physics step that begins after the yield.
// An exception escaping a routine is reported and ends that routine (its whole stack). A routine
// that is stopped while it runs (it deactivated or destroyed its own object, say) ends as soon as
// it yields. Main thread only.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/object/Object.h"
#include "engine/runtime/Routine.h"
#include "engine/runtime/RoutineHandle.h"

namespace Engine {

class Behaviour;

namespace Detail {

/// One running routine (see the top of this header).
struct RoutineEntry {
    enum class Wait : std::uint8_t { None, Frame, Seconds, Condition, EndOfFrame, Fixed };

    std::uint64_t id = 0;
    Behaviour* owner = nullptr;
    std::vector<Routine> stack;
    Wait wait = Wait::None;
    /// The frame in which the current wait began.
    std::int64_t yieldFrame = 0;
    /// For Seconds: the scaled time to reach; for realtime conditions: the realtime to reach.
    double until = 0.0;
    /// For conditions: the instruction (predicate, operation or realtime wait).
    YieldInstruction condition;
    bool running = false;
    bool stopped = false;
};

/// The routines of all behaviours (see the top of this header).
class RoutineScheduler {
public:
    /// Starts a routine for a behaviour and runs its first part.
    static RoutineHandle Start(Behaviour& owner, Routine routine);
    /// Stops one routine of a behaviour; nothing when the handle names none of its routines.
    static void Stop(Behaviour& owner, std::uint64_t id);
    /// Stops every routine of a behaviour.
    static void StopAll(Behaviour& owner);
    /// Whether the routine of that number is still running.
    static bool IsRunning(std::uint64_t id);

    /// The routine pass: frame, time and condition waits.
    static void ResumeFrameWaits();
    /// The end-of-frame pass.
    static void ResumeEndOfFrameWaits();
    /// After one physics step.
    static void ResumeFixedWaits();

    /// The number of running routines.
    static std::size_t Count() { return entries_.size(); }
    /// Ends every routine without running any of them (engine reset).
    static void Reset();

private:
    static void Advance(RoutineEntry& entry);
    static bool ConditionMet(RoutineEntry& entry);
    static void Finish(RoutineEntry& entry);
    static bool Ready(RoutineEntry& entry, std::int64_t frame);
    static void Resume(std::vector<std::uint64_t>& waiters);

    static inline std::unordered_map<std::uint64_t, std::unique_ptr<RoutineEntry>> entries_;
    // The running routines of each behaviour that has any. Kept here rather than in the behaviour,
    // which stays small enough for the frame pass to touch one cache line per behaviour.
    static inline std::unordered_map<const Behaviour*, std::vector<RoutineEntry*>> owned_;
    static inline std::vector<std::uint64_t> frameWaiters_;
    static inline std::vector<std::uint64_t> endOfFrameWaiters_;
    static inline std::vector<std::uint64_t> fixedWaiters_;
    static inline std::uint64_t nextId_ = 1;
};

} // namespace Detail
} // namespace Engine
