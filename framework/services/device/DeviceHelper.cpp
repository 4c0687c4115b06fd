/*
 * Answers questions about the device by asking the engine's screen, system information and Android
 * bridge anew at each call, with no state of its own. Data() gathers the answers into one ordered
 * list. PhysicalScreenSize() is the base of both tablet decisions, and OsVersion() parses the text
 * that OsVersionString() returns.
 */
#include "framework/services/device/DeviceHelper.h"

#include <cstdint>
#include <limits>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/platform/AndroidBridge.h"
#include "engine/platform/Screen.h"
#include "engine/platform/SystemInfo.h"

namespace Kestrune::Helper {

DeviceHelper::Dictionary DeviceHelper::Data() {
    // Measured once, so that "ScreenSize" and "Tablet" agree within one dictionary.
    const float screenSize = PhysicalScreenSize();
    const Engine::Rect safeArea = Engine::Screen::safeArea();
    Dictionary data;
    data.reserve(10);
    data.emplace_back("Platform", Engine::Value(Platform()));
    data.emplace_back("Model", Engine::Value(Engine::SystemInfo::deviceModel()));
    // The status as the name of its value.
    const std::string batteryStatus = Engine::Value::From(Engine::SystemInfo::batteryStatus()).ToString();
    data.emplace_back("BatteryStatus", Engine::Value(batteryStatus));
    data.emplace_back("BatteryLevel", Engine::Value(Engine::SystemInfo::batteryLevel()));
    data.emplace_back("ScreenSize", Engine::Value(screenSize));
    // The same inclusive test as IsTablet(): exactly 6.5 inches is a tablet. An unknown density
    // gives size 0 and therefore false.
    data.emplace_back("Tablet", Engine::Value(screenSize >= MaximumPhoneScreenSize));
    data.emplace_back("ScreenWidth", Engine::Value(static_cast<std::int32_t>(Engine::Screen::width())));
    data.emplace_back("ScreenHeight", Engine::Value(static_cast<std::int32_t>(Engine::Screen::height())));
    data.emplace_back("ScreenSafeWidth", Engine::Value(safeArea.width()));
    data.emplace_back("ScreenSafeHeight", Engine::Value(safeArea.height()));
    return data;
}

std::string DeviceHelper::Platform() { return "Android"; }

bool DeviceHelper::IsIos() { return false; }

bool DeviceHelper::IsAndroid() { return true; }

std::string DeviceHelper::OsVersionString() {
    try {
        return Engine::AndroidBridge::BuildVersionRelease();
    } catch (...) {
        return {};
    }
}

VersionNumber DeviceHelper::OsVersion() {
    VersionNumber version;
    // Returns a fresh 0 instead of `version`, so the result does not depend on what a failed parse
    // left in it.
    if (!VersionNumber::TryParse(OsVersionString(), version)) return VersionNumber(0);
    return version;
}

float DeviceHelper::PhysicalScreenSize() {
    const float dpi = Engine::Screen::dpi();
    // The negated comparison also catches NaN, besides zero and negative densities, so the
    // divisions below get a positive divisor.
    if (!(dpi > std::numeric_limits<float>::denorm_min())) return 0.0f;
    // For example, 1080 x 2400 pixels at 400 dpi are 2.7 x 6.0 inches, a diagonal of about 6.58,
    // which IsTablet() accepts.
    const Engine::Vector2 inches(static_cast<float>(Engine::Screen::width()) / dpi,
                                 static_cast<float>(Engine::Screen::height()) / dpi);
    return inches.magnitude();
}

bool DeviceHelper::IsTablet() { return PhysicalScreenSize() >= MaximumPhoneScreenSize; }

float DeviceHelper::ScreenDpi() { return Engine::Screen::dpi(); }

float DeviceHelper::PointDpi() { return 160.0f; }

bool DeviceHelper::IsIPhoneX() { return false; }

} // namespace Kestrune::Helper
