#pragma once
// Facts about the device for analytics and layout, read from the engine's screen, device and
// Android stand-ins on every call. The build runs on Android only, so the platform answers are
// fixed. Sizes in inches need a reported density; without one they read 0 (unlike
// ScreenSizeHelper, which then assumes a 5.5-inch screen).

#include <string>
#include <utility>
#include <vector>

#include "engine/lang/Value.h"
#include "framework/core/versioning/VersionNumber.h"

namespace Kestrune::Helper {

/// Device facts (static; see the top of this header).
class DeviceHelper {
public:
    DeviceHelper() = delete;

    /// Named values in insertion order (the dictionary the analytics first-launch event sends).
    using Dictionary = std::vector<std::pair<std::string, Engine::Value>>;

    /// The screen diagonal in inches from which a device counts as a tablet.
    static constexpr float MaximumPhoneScreenSize = 6.5f;

    /// A new dictionary on every call: "Platform", "Model", "BatteryStatus" (its value's name),
    /// "BatteryLevel" (float), "ScreenSize" (float), "Tablet" (bool), "ScreenWidth", "ScreenHeight"
    /// (int, pixels), "ScreenSafeWidth", "ScreenSafeHeight" (float), in this order.
    static Dictionary Data();
    /// "Android".
    static std::string Platform();
    /// False.
    static bool IsIos();
    /// True.
    static bool IsAndroid();
    /// Android's release text (android.os.Build.VERSION.RELEASE); empty when it cannot be read.
    static std::string OsVersionString();
    /// OsVersionString() as a version number; the version 0 when it is not one (a code name).
    static VersionNumber OsVersion();
    /// The diagonal in inches from the reported density; 0 when the density is unknown.
    static float PhysicalScreenSize();
    /// PhysicalScreenSize() >= MaximumPhoneScreenSize.
    static bool IsTablet();
    /// The reported density, 0 when unknown.
    static float ScreenDpi();
    /// 160: the density at which one layout point is one pixel.
    static float PointDpi();
    /// False (the UI's notch adjustment keys on it).
    static bool IsIPhoneX();
};

} // namespace Kestrune::Helper
