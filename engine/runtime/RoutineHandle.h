#pragma once

#include <cstdint>

namespace Engine {

namespace Detail {
struct RoutineHandleAccess;
}

/// Names a routine started with Behaviour::StartRoutine, to stop it or ask whether it still runs.
class RoutineHandle {
public:
    /// The handle of no routine.
    RoutineHandle() = default;

    /// Whether the routine has neither ended nor been stopped.
    bool IsRunning() const;
    /// False for the handle of no routine.
    explicit operator bool() const { return id_ != 0; }
    friend bool operator==(const RoutineHandle& a, const RoutineHandle& b) { return a.id_ == b.id_; }

private:
    friend struct Detail::RoutineHandleAccess;
    explicit RoutineHandle(std::uint64_t id) : id_(id) {}

    std::uint64_t id_ = 0;
};

namespace Detail {
/// Engine access to a handle's number.
struct RoutineHandleAccess {
    static RoutineHandle Make(std::uint64_t id) { return RoutineHandle(id); }
    static std::uint64_t Id(const RoutineHandle& handle) { return handle.id_; }
};
} // namespace Detail

} // namespace Engine
