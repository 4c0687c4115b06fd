#pragma once
// The device's secure settings: the per-device, per-signing-key id that the template uses as the
// player id. Only the device can answer, so this stand-in answers a scripted id (a fixed sixteen
// hexadecimal digits by default). Safe from any thread.

#include <string>

namespace Engine {

/// The device's secure settings (see the top of this header).
class SecureSettings {
public:
    SecureSettings() = delete;

    /// The device id of the secure settings.
    static std::string AndroidId();

    /// Test: the id the device answers.
    static void SetAndroidId(std::string id);
    /// Test: the default id.
    static void ResetToDefaults();
};

} // namespace Engine
