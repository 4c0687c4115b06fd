#pragma once
// Steps a routine that may yield nested routines, one step per Update, for a caller that drives it
// itself. A step advances the innermost routine: one that ends is popped and the one below goes on
// in the same step; a yielded routine is pushed and its first part runs in the same step; a wait
// instruction is handed back for the caller to wait for; a yield of nothing (or NextFrame) ends the
// step, to be continued in the next frame. After a wait the same innermost routine goes on.
// RoutineExecutor steps its routine the same way. Main thread only.

#include <optional>
#include <vector>

#include "engine/runtime/Routine.h"

namespace Kestrune::Execution {

/// A stack of nested routines stepped by its caller (see the top of this header).
class RoutineWrapper {
public:
    /// The stack holds that routine (nothing for an empty one).
    explicit RoutineWrapper(Engine::Routine enumerator);
    RoutineWrapper(const RoutineWrapper&) = delete;
    RoutineWrapper& operator=(const RoutineWrapper&) = delete;

    /// Runs one step: the wait instruction to wait for, or nothing (call again in the next frame).
    /// An exception of a routine leaves through here.
    std::optional<Engine::YieldInstruction> Update();
    /// The stack is empty.
    bool isFinished() const { return currentEnumerators.empty(); }
    /// The stack is not empty.
    bool isUpdating() const { return !currentEnumerators.empty(); }
    /// Drops the stack; the wrapper is not used afterwards.
    void Dispose() { currentEnumerators.clear(); }

private:
    /// Innermost on top (at the back).
    std::vector<Engine::Routine> currentEnumerators;
};

} // namespace Kestrune::Execution
