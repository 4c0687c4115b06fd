/*
 * Reads the package's version code through the Android bridge and keeps its decimal text for later
 * calls. BuildNumberSuffix builds on BuildNumber, so either of them may trigger the first read.
 */
#include "framework/services/application/ApplicationInfo.h"

#include <cstdint>

#include "engine/lang/Text.h"
#include "engine/platform/AndroidBridge.h"

namespace Kestrune {

namespace {

std::string ReadBuildNumber() {
    try {
        const Engine::AndroidBridge::Activity activity = Engine::AndroidBridge::CurrentActivity();
        // A code of 4294967301, which is 2^32 + 5, is cut to 5 below.
        const std::int64_t versionCode = activity.LongVersionCode(Engine::AndroidBridge::ApplicationIdentifier());
        // The high half holds the version code's major part, which the build number leaves out.
        return Engine::Text::ToString(static_cast<std::uint64_t>(static_cast<std::uint32_t>(versionCode)));
    } catch (...) {
        // A failure of whatever type becomes the empty text, which BuildNumber then keeps like a
        // result.
        return {};
    }
}

} // namespace

std::string ApplicationInfo::BuildNumber() {
    if (!buildNumber) buildNumber = ReadBuildNumber();
    return *buildNumber;
}

std::string ApplicationInfo::BuildNumberSuffix() {
    const std::string number = BuildNumber();
    return number.empty() ? std::string() : "." + number;
}

void ApplicationInfo::ResetForTesting() { buildNumber.reset(); }

} // namespace Kestrune
