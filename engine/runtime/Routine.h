#pragma once
// Routines: work written as a C++20 coroutine that yields whenever it has to wait, stepped like an
// enumerator. A function returning Routine becomes one by using co_yield:
//
//     Engine::Routine Blink() {
//         co_yield Engine::WaitForSeconds(0.5f);   // scaled time
//         co_yield nullptr;                        // the next frame
//         co_yield Other();                        // a nested routine, to its end
//     }
//
// A routine does nothing until it is first stepped. Behaviour::StartRoutine runs its first part at
// once and the engine steps it afterwards (see RoutineScheduler for when each wait ends). Framework
// code that drives an enumerator itself steps it with MoveNext() and reads the instruction it
// yielded with Current(); a nested Routine can be moved out of the instruction and stepped in turn.
//
// Wait instructions: NextFrame (also `co_yield nullptr`), WaitForSeconds (scaled time),
// WaitForSecondsRealtime (unscaled), WaitForEndOfFrame, WaitForFixedUpdate (after the next physics
// step), WaitUntil / WaitWhile (a predicate), an AsyncOperation (until it is done), a Routine.
// An exception thrown inside the body leaves through MoveNext(); the routine has then ended.
// A Routine is move-only and owns its coroutine; destroying it destroys the coroutine's frame.

#include <coroutine>
#include <cstdint>
#include <exception>
#include <memory>
#include <type_traits>
#include <utility>
#include <variant>

#include "engine/lang/Delegate.h"

namespace Engine {

class AsyncOperation;

/// Wait for the next frame.
struct NextFrame {};
/// Wait for this many seconds of scaled game time.
struct WaitForSeconds {
    explicit WaitForSeconds(float s) : seconds(s) {}
    float seconds;
};
/// Wait for this many seconds of unscaled time.
struct WaitForSecondsRealtime {
    explicit WaitForSecondsRealtime(float s) : seconds(s) {}
    float seconds;
};
/// Wait for the end of the frame (after the after-frame steps).
struct WaitForEndOfFrame {};
/// Wait until after the next physics step.
struct WaitForFixedUpdate {};
/// Wait until the predicate holds.
struct WaitUntil {
    explicit WaitUntil(Func<bool> p) : predicate(std::move(p)) {}
    Func<bool> predicate;
};
/// Wait while the predicate holds.
struct WaitWhile {
    explicit WaitWhile(Func<bool> p) : predicate(std::move(p)) {}
    Func<bool> predicate;
};

class YieldInstruction;

/// A coroutine that yields wait instructions (see the top of this header).
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    /// The empty routine (nothing to run).
    Routine() noexcept = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    /// False for the empty routine.
    explicit operator bool() const noexcept { return static_cast<bool>(handle_); }
    /// Whether the routine has ended (true for the empty one).
    bool IsDone() const noexcept;
    /// Runs the routine up to its next yield: true when it yielded (see Current()), false when it
    /// has ended. Exceptions of the body propagate. InvalidOperationException when called from
    /// inside the routine itself.
    bool MoveNext();
    /// The instruction of the last yield (NextFrame before the first).
    YieldInstruction& Current();

private:
    explicit Routine(Handle handle) noexcept : handle_(handle) {}
    Handle handle_;
};

/// What a routine yielded: one of the wait instructions, an operation, or a nested routine.
class YieldInstruction {
public:
    /// The alternatives, in the order of the variant.
    enum class Kind : std::uint8_t {
        NextFrame,
        WaitForSeconds,
        WaitForSecondsRealtime,
        WaitForEndOfFrame,
        WaitForFixedUpdate,
        WaitUntil,
        WaitWhile,
        Operation,
        Routine,
    };
    using Variant = std::variant<NextFrame, WaitForSeconds, WaitForSecondsRealtime, WaitForEndOfFrame, WaitForFixedUpdate,
                                 WaitUntil, WaitWhile, std::shared_ptr<AsyncOperation>, Routine>;

    /// NextFrame; each wait instruction, an operation or a routine converts implicitly.
    YieldInstruction() = default;
    YieldInstruction(std::nullptr_t) {}
    YieldInstruction(NextFrame value) : value_(value) {}
    YieldInstruction(WaitForSeconds value) : value_(value) {}
    YieldInstruction(WaitForSecondsRealtime value) : value_(value) {}
    YieldInstruction(WaitForEndOfFrame value) : value_(value) {}
    YieldInstruction(WaitForFixedUpdate value) : value_(value) {}
    YieldInstruction(WaitUntil value) : value_(std::move(value)) {}
    YieldInstruction(WaitWhile value) : value_(std::move(value)) {}
    YieldInstruction(Routine routine) : value_(std::move(routine)) {}
    /// An operation (AsyncOperation or a class derived from it); a null one waits for nothing.
    template <typename Op>
        requires std::is_base_of_v<AsyncOperation, Op>
    YieldInstruction(std::shared_ptr<Op> operation)
        : value_(std::in_place_index<7>, std::static_pointer_cast<AsyncOperation>(std::move(operation))) {}

    /// Which alternative it holds.
    Kind kind() const noexcept { return static_cast<Kind>(value_.index()); }
    /// The alternative of type T, or null.
    template <typename T>
    T* Get() noexcept {
        return std::get_if<T>(&value_);
    }
    template <typename T>
    const T* Get() const noexcept {
        return std::get_if<T>(&value_);
    }
    /// The variant itself (for std::visit).
    Variant& value() noexcept { return value_; }
    const Variant& value() const noexcept { return value_; }

private:
    Variant value_;
};

/// The coroutine state behind a Routine.
struct Routine::promise_type {
    YieldInstruction current;
    std::exception_ptr exception;
    bool running = false;

    Routine get_return_object() noexcept { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    std::suspend_always yield_value(YieldInstruction instruction) noexcept {
        current = std::move(instruction);
        return {};
    }
    std::suspend_always yield_value(std::nullptr_t) noexcept {
        current = NextFrame{};
        return {};
    }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { exception = std::current_exception(); }
};

inline Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(other.handle_, nullptr);
    }
    return *this;
}

inline Routine::~Routine() {
    if (handle_) handle_.destroy();
}

inline bool Routine::IsDone() const noexcept { return !handle_ || handle_.done(); }

} // namespace Engine
