#pragma once
// The Android side of the engine's bridge, as far as the game asks it: the current activity (its
// package name, its package manager's version code of an installed package, starting intents), the
// build's release text (android.os.Build.VERSION.RELEASE), a URI from parts (android.net.Uri), and
// the application's identifier and version text as the engine reports them.
//
// There is no Android on this machine, so the stand-in answers like the installed game would:
//   package name and identifier  "com.kestrune.airport"
//   application version          "1.0"
//   version code                 1
//   release                      "14"
//   product name                 "Airport"
//   intent data                  "" (started from the home screen)
// Values come back as values, not as handles, so nothing needs releasing. Asking for the version
// code of any other package fails, as the package manager does for a name it does not know.
//
// Tests change the answers, make a call fail (while Call::CurrentActivity fails there is no
// activity to make the others on), read how often each call was made and the intents asked to start
// (recorded also when starting fails), and go back to the defaults with ResetToDefaults(). Failures
// are InvalidOperationException. Safe from any thread.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/AndroidIntent.h"

namespace Engine {

/// The Android bridge (see the top of this header).
class AndroidBridge {
public:
    AndroidBridge() = delete;

    /// The calls that tests can count and make fail.
    enum class Call { CurrentActivity, PackageName, VersionCode, BuildVersionRelease, StartActivity };

    /// The activity the game runs in (the engine player's "currentActivity").
    class Activity {
    public:
        /// getPackageName().
        std::string PackageName() const;
        /// getPackageManager().getPackageInfo(packageName, 0), then PackageInfoCompat.getLongVersionCode.
        std::int64_t LongVersionCode(std::string_view packageName) const;
        /// startActivity(intent).
        void StartActivity(const AndroidIntent& intent) const;
        /// getIntent().getDataString(): the address the activity was started with, "" for none.
        std::string IntentData() const;

    private:
        friend class AndroidBridge;
        Activity() = default;
    };

    /// The current activity; fails while Call::CurrentActivity fails.
    static Activity CurrentActivity();
    /// The static field "RELEASE" of android.os.Build$VERSION: the user-visible release text ("14").
    static std::string BuildVersionRelease();
    /// android.net.Uri.fromParts(scheme, ssp, fragment) as text: "scheme:ssp", then "#fragment".
    static std::string UriFromParts(std::string_view scheme, std::string_view ssp,
                                    std::optional<std::string_view> fragment = std::nullopt);

    /// The application's identifier as the engine reports it (the package name); never fails.
    static std::string ApplicationIdentifier();
    /// The application's version text as the engine reports it; never fails.
    static std::string ApplicationVersion();
    /// The application's product name as the engine reports it ("Airport"); never fails.
    static std::string ApplicationProductName();

    /// Test: the installed package's name (also the application identifier).
    static void SetPackageName(std::string packageName);
    /// Test: the application's version text.
    static void SetApplicationVersion(std::string version);
    /// Test: the installed package's version code.
    static void SetVersionCode(std::int64_t versionCode);
    /// Test: the release text.
    static void SetBuildVersionRelease(std::string release);
    /// Test: the address the activity was started with ("" by default: a launch from the home screen).
    static void SetIntentData(std::string data);
    /// Test: makes a call fail (or succeed again).
    static void SetFailing(Call call, bool failing = true);
    /// How often a call was made since the last reset (failed calls included).
    static int CallCount(Call call);
    /// Every intent asked to start since the last reset, in order (failed starts included).
    static std::vector<AndroidIntent> RequestedIntents();
    /// The defaults above, no failures, no counts, no intents.
    static void ResetToDefaults();
};

} // namespace Engine
