/*
 * Answers from the scheduler's table; number 0 skips the lookup, since numbering starts at 1.
 */
#include "engine/runtime/RoutineHandle.h"

#include "engine/runtime/RoutineScheduler.h"

namespace Engine {

bool RoutineHandle::IsRunning() const { return id_ != 0 && Detail::RoutineScheduler::IsRunning(id_); }

} // namespace Engine
