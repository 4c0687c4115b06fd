#pragma once
// Opens the operating system's settings screens through Android intents: the application's details
// page or the advertising-privacy page. Never throws: a failure on the platform side is written to
// the engine's log as an exception.

#include <string>

namespace Engine {
template <typename>
class TypeBuilder;
} // namespace Engine

namespace Kestrune {

/// The system's settings screens (static; see the top of this header).
class DeviceSettings {
public:
    static void Reflect(Engine::TypeBuilder<DeviceSettings>& builder);

    DeviceSettings() = delete;

    /// The settings screens that can be opened.
    enum class Category { Application = 0, Advertising = 1 };

    /// The class's logging category.
    static inline const std::string LogCategory = "Kestrune.DeviceSettings";

    /// Opens the settings screen of that category; any other value does nothing.
    static void OpenSettings(Category category);
};

} // namespace Kestrune
