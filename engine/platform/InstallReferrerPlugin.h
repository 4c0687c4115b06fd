#pragma once
// The install-referrer plug-in (the Android class com.kestrune.installreferrer.KestruneInstallReferrer):
// its argument-less static Activate() answers with engine messages to the object
// "KestruneInstallReferrer" (OnSetup, then OnGet, OnDisconnect or OnError, each with one text).
//
// The stand-in answers like a store install without a campaign:
//   OnSetup "0", then OnGet {"referrerUrl":"utm_source=google-play&utm_medium=organic",
//   "referrerClickTime":0,"appInstallTime":1767225600,"instantExperienceLaunched":false}
// Tests script other answers (none: the plug-in never answers), count the calls and go back with
// ResetToDefaults(). Safe from any thread.

#include <string>
#include <vector>

#include "engine/platform/ScriptedPlugin.h"

namespace Engine {

/// The install-referrer plug-in (see the top of this header).
class InstallReferrerPlugin {
public:
    InstallReferrerPlugin() = delete;

    /// The Android class the plug-in is reached through.
    static constexpr const char* ClassName = "com.kestrune.installreferrer.KestruneInstallReferrer";
    /// The object the answers go to.
    static constexpr const char* TargetObject = "KestruneInstallReferrer";
    /// The default OnGet text.
    static std::string DefaultAnswer();

    /// Activate(): starts the query; the answers arrive in a later frame.
    static void Activate();
    /// How often Activate was called since the last reset.
    static int ActivateCount();
    /// Test: the answers to every later Activate.
    static void SetAnswers(std::vector<PluginAnswer> answers);
    /// The default answers, no calls.
    static void ResetToDefaults();
};

} // namespace Engine
