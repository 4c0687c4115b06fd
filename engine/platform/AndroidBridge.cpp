/*
 * Answers the game's Android calls from one process-wide state instead of a device. Calls that
 * tests can script pass through Enter, which counts them and may throw, inside the same With as
 * the read that follows, so count, failure and answer belong to one moment. Activity objects carry
 * no data: their methods go back to the shared state, so a changed answer also shows through an
 * activity obtained earlier.
 */
#include "engine/platform/AndroidBridge.h"

#include <array>
#include <utility>

#include "engine/lang/Exception.h"
#include "engine/platform/StandInState.h"

namespace Engine {

namespace {

// Must match the number of enumerators in AndroidBridge::Call, whose values index both arrays in
// State; a sixth call would index past their end until this is raised.
constexpr std::size_t kCallCount = 5;

struct State {
    std::string packageName = "com.kestrune.airport";
    std::string applicationVersion = "1.0";
    std::int64_t versionCode = 1;
    std::string release = "14";
    std::array<bool, kCallCount> failing{};
    std::array<int, kCallCount> counts{};
    std::vector<AndroidIntent> intents;
    std::string intentData;
};

StandInState<State>& Bridge() {
    static StandInState<State> shared;
    return shared;
}

std::size_t Index(AndroidBridge::Call call) { return static_cast<std::size_t>(call); }

/// Counts the call and throws when it is scripted to fail. The caller holds the lock.
void Enter(State& state, AndroidBridge::Call call, const char* what) {
    // Counting comes before the check because the throw leaves at once; the other order would lose
    // failed calls.
    ++state.counts[Index(call)];
    if (state.failing[Index(call)]) throw InvalidOperationException(std::string(what) + " failed.");
}

} // namespace

std::string AndroidBridge::Activity::PackageName() const {
    return Bridge().With([](State& state) {
        Enter(state, Call::PackageName, "getPackageName");
        return state.packageName;
    });
}

std::int64_t AndroidBridge::Activity::LongVersionCode(std::string_view packageName) const {
    return Bridge().With([&](State& state) {
        Enter(state, Call::VersionCode, "getPackageInfo");
        // The name is compared with the scripted one, after Enter, so asking for an unknown
        // package still counts as a VersionCode call.
        if (packageName != state.packageName)
            throw InvalidOperationException("Package not found: " + std::string(packageName));
        return state.versionCode;
    });
}

void AndroidBridge::Activity::StartActivity(const AndroidIntent& intent) const {
    Bridge().With([&](State& state) {
        // Stored before Enter, whose throw would otherwise lose the intent.
        state.intents.push_back(intent);
        Enter(state, Call::StartActivity, "startActivity");
    });
}

std::string AndroidBridge::ApplicationProductName() { return "Airport"; }

std::string AndroidBridge::Activity::IntentData() const { return Bridge().Get(&State::intentData); }

void AndroidBridge::SetIntentData(std::string data) { Bridge().Set(&State::intentData, std::move(data)); }

AndroidBridge::Activity AndroidBridge::CurrentActivity() {
    // The failure script is consulted only here, so an activity already held keeps working when
    // CurrentActivity is set to fail later.
    Bridge().With([](State& state) { Enter(state, Call::CurrentActivity, "currentActivity"); });
    return Activity();
}

std::string AndroidBridge::BuildVersionRelease() {
    return Bridge().With([](State& state) {
        Enter(state, Call::BuildVersionRelease, "Build.VERSION.RELEASE");
        return state.release;
    });
}

std::string AndroidBridge::UriFromParts(std::string_view scheme, std::string_view ssp,
                                        std::optional<std::string_view> fragment) {
    // Package names, the only parts used, need no escaping.
    std::string uri = std::string(scheme) + ":" + std::string(ssp);
    // A present but empty fragment still adds the mark: "package", "a.b" and "" give
    // "package:a.b#", while no fragment gives "package:a.b".
    if (fragment) uri.append("#").append(*fragment);
    return uri;
}

// Reads the same field as Activity::PackageName but bypasses Enter, so it is neither counted nor
// affected by SetFailing.
std::string AndroidBridge::ApplicationIdentifier() { return Bridge().Get(&State::packageName); }

std::string AndroidBridge::ApplicationVersion() { return Bridge().Get(&State::applicationVersion); }

void AndroidBridge::SetPackageName(std::string packageName) { Bridge().Set(&State::packageName, std::move(packageName)); }

void AndroidBridge::SetApplicationVersion(std::string version) {
    Bridge().Set(&State::applicationVersion, std::move(version));
}

void AndroidBridge::SetVersionCode(std::int64_t versionCode) { Bridge().Set(&State::versionCode, versionCode); }

void AndroidBridge::SetBuildVersionRelease(std::string release) { Bridge().Set(&State::release, std::move(release)); }

void AndroidBridge::SetFailing(Call call, bool failing) {
    Bridge().With([&](State& state) { state.failing[Index(call)] = failing; });
}

int AndroidBridge::CallCount(Call call) {
    return Bridge().With([&](State& state) { return state.counts[Index(call)]; });
}

std::vector<AndroidIntent> AndroidBridge::RequestedIntents() { return Bridge().Get(&State::intents); }

void AndroidBridge::ResetToDefaults() { Bridge().Reset(); }

} // namespace Engine
