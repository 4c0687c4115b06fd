#pragma once

namespace Kestrune::Execution {

/// Work handed to the main thread through the execution queue.
class IExecutable {
public:
    virtual ~IExecutable() = default;

    /// Runs the work (on the main thread).
    virtual void Execute() = 0;
};

} // namespace Kestrune::Execution
