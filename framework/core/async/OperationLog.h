#pragma once

#include <string>

namespace Engine {
template <typename>
class TypeBuilder;
} // namespace Engine

namespace Kestrune {

/// Holds the log category reserved for asynchronous operations.
class OperationLog {
public:
    static void Reflect(Engine::TypeBuilder<OperationLog>& builder);

    OperationLog() = delete;
    /// "Kestrune.AsynchronousOperation".
    static inline const std::string Category = "Kestrune.AsynchronousOperation";
};

} // namespace Kestrune
