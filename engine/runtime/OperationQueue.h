#pragma once
// The work of engine operations that runs in the frame's operations pass (scene loads and unloads).
// Work queued during the pass runs in the next frame's pass. Main thread only.

#include <functional>
#include <vector>

namespace Engine::Detail {

/// Engine operations' pending work (see the top of this header).
class OperationQueue {
public:
    /// Queues work for the next operations pass.
    static void Enqueue(std::function<void()> work);
    /// The operations pass: runs the work queued before it began (exceptions are reported).
    static void Run();
    /// Drops all pending work (engine reset).
    static void Reset();

private:
    static inline std::vector<std::function<void()>> pending_;
};

} // namespace Engine::Detail
