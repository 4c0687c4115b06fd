#pragma once
// The installed package's build number: its version code, read once per process through the Android
// bridge and kept. A read that fails keeps the empty text for the rest of the process; it is not
// retried. Main thread only.

#include <optional>
#include <string>

namespace Engine {
template <typename>
class TypeBuilder;
} // namespace Engine

namespace Kestrune {

/// The installed package's build number (static; see the top of this header).
class ApplicationInfo {
public:
    static void Reflect(Engine::TypeBuilder<ApplicationInfo>& builder);

    ApplicationInfo() = delete;

    /// The class's logging category.
    static inline const std::string LogCategory = "Kestrune.ApplicationInfo";

    /// The kept build number; empty until first read, then always set.
    static inline std::optional<std::string> buildNumber;

    /// The version code's low 32 bits as an unsigned decimal text; empty when it cannot be read.
    static std::string BuildNumber();
    /// "." + BuildNumber(), or empty when BuildNumber() is empty; version texts append it.
    static std::string BuildNumberSuffix();

    /// Test-only: forgets the kept build number, so the next read asks the platform again.
    static void ResetForTesting();
};

} // namespace Kestrune
