#pragma once

#include <string>

namespace Kestrune {

/// Holds the log category reserved for asynchronous operations.
class OperationLog {
public:
    OperationLog() = delete;
    /// "Kestrune.AsynchronousOperation".
    static inline const std::string Category = "Kestrune.AsynchronousOperation";
};

} // namespace Kestrune
