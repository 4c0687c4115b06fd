/*
 * Steps a coroutine one yield at a time and exposes the instruction it last yielded; a flag in the
 * promise rejects a step made from inside the routine.
 */
#include "engine/runtime/Routine.h"

#include "engine/lang/Exception.h"

namespace Engine {

bool Routine::MoveNext() {
    if (!handle_ || handle_.done()) return false;
    promise_type& promise = handle_.promise();
    if (promise.running) throw InvalidOperationException("A routine cannot step itself.");
    promise.current = NextFrame{};
    promise.running = true;
    handle_.resume();
    promise.running = false;
    // The exchange clears the stored exception, so it leaves only once; later calls return false
    // because the coroutine is done.
    if (promise.exception) std::rethrow_exception(std::exchange(promise.exception, nullptr));
    return !handle_.done();
}

YieldInstruction& Routine::Current() {
    static YieldInstruction none;
    if (!handle_) {
        none = NextFrame{};
        return none;
    }
    return handle_.promise().current;
}

} // namespace Engine
