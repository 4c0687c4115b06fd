#include "engine/platform/AndroidBridge.h"

#include <array>
#include <mutex>
#include <utility>

#include "engine/lang/Exception.h"

namespace Engine {

namespace {

constexpr std::size_t kCallCount = 5;

struct State {
    std::string packageName = "com.kestrune.airport";
    std::string applicationVersion = "1.0";
    std::int64_t versionCode = 1;
    std::string release = "14";
    std::array<bool, kCallCount> failing{};
    std::array<int, kCallCount> counts{};
    std::vector<AndroidIntent> intents;
};

struct Shared {
    std::mutex mutex;
    State state;
};

Shared& Bridge() {
    static Shared shared;
    return shared;
}

std::size_t Index(AndroidBridge::Call call) { return static_cast<std::size_t>(call); }

/// Counts the call and throws when it is scripted to fail. The caller holds the lock.
void Enter(State& state, AndroidBridge::Call call, const char* what) {
    ++state.counts[Index(call)];
    if (state.failing[Index(call)]) throw InvalidOperationException(std::string(what) + " failed.");
}

} // namespace

std::string AndroidBridge::Activity::PackageName() const {
    Shared& shared = Bridge();
    std::lock_guard lock(shared.mutex);
    Enter(shared.state, Call::PackageName, "getPackageName");
    return shared.state.packageName;
}

std::int64_t AndroidBridge::Activity::LongVersionCode(std::string_view packageName) const {
    Shared& shared = Bridge();
    std::lock_guard lock(shared.mutex);
    Enter(shared.state, Call::VersionCode, "getPackageInfo");
    if (packageName != shared.state.packageName)
        throw InvalidOperationException("Package not found: " + std::string(packageName));
    return shared.state.versionCode;
}

void AndroidBridge::Activity::StartActivity(const AndroidIntent& intent) const {
    Shared& shared = Bridge();
    std::lock_guard lock(shared.mutex);
    shared.state.intents.push_back(intent);
    Enter(shared.state, Call::StartActivity, "startActivity");
}

AndroidBridge::Activity AndroidBridge::CurrentActivity() {
    Shared& shared = Bridge();
    std::lock_guard lock(shared.mutex);
    Enter(shared.state, Call::CurrentActivity, "currentActivity");
    return Activity();
}

std::string AndroidBridge::BuildVersionRelease() {
    Shared& shared = Bridge();
    std::lock_guard lock(shared.mutex);
    Enter(shared.state, Call::BuildVersionRelease, "Build.VERSION.RELEASE");
    return shared.state.release;
}

std::string AndroidBridge::UriFromParts(std::string_view scheme, std::string_view ssp,
                                        std::optional<std::string_view> fragment) {
    // Package names, the only parts used, need no escaping.
    std::string uri = std::string(scheme) + ":" + std::string(ssp);
    if (fragment) uri += "#" + std::string(*fragment);
    return uri;
}

std::string AndroidBridge::ApplicationIdentifier() {
    Shared& shared = Bridge();
    std::lock_guard lock(shared.mutex);
    return shared.state.packageName;
}

std::string AndroidBridge::ApplicationVersion() {
    Shared& shared = Bridge();
    std::lock_guard lock(shared.mutex);
    return shared.state.applicationVersion;
}

void AndroidBridge::SetPackageName(std::string packageName) {
    Shared& shared = Bridge();
    std::lock_guard lock(shared.mutex);
    shared.state.packageName = std::move(packageName);
}

void AndroidBridge::SetApplicationVersion(std::string version) {
    Shared& shared = Bridge();
    std::lock_guard lock(shared.mutex);
    shared.state.applicationVersion = std::move(version);
}

void AndroidBridge::SetVersionCode(std::int64_t versionCode) {
    Shared& shared = Bridge();
    std::lock_guard lock(shared.mutex);
    shared.state.versionCode = versionCode;
}

void AndroidBridge::SetBuildVersionRelease(std::string release) {
    Shared& shared = Bridge();
    std::lock_guard lock(shared.mutex);
    shared.state.release = std::move(release);
}

void AndroidBridge::SetFailing(Call call, bool failing) {
    Shared& shared = Bridge();
    std::lock_guard lock(shared.mutex);
    shared.state.failing[Index(call)] = failing;
}

int AndroidBridge::CallCount(Call call) {
    Shared& shared = Bridge();
    std::lock_guard lock(shared.mutex);
    return shared.state.counts[Index(call)];
}

std::vector<AndroidIntent> AndroidBridge::RequestedIntents() {
    Shared& shared = Bridge();
    std::lock_guard lock(shared.mutex);
    return shared.state.intents;
}

void AndroidBridge::ResetToDefaults() {
    Shared& shared = Bridge();
    std::lock_guard lock(shared.mutex);
    shared.state = State();
}

} // namespace Engine
