#pragma once
// The advertising-identifier plug-in (the Android class
// com.kestrune.advertisingidentifier.AdvertisingIdentifier): its argument-less static Request()
// answers with one engine message to the object "AdvertisingIdentifier": OnAvailable(id),
// OnLimited(id) or OnUnavailable(error); it may also send Log(message).
//
// The stand-in answers OnAvailable with DefaultIdentifier. Tests script other answers (none: the
// plug-in never answers), count the calls and go back with ResetToDefaults(). Safe from any thread.

#include <vector>

#include "engine/platform/ScriptedPlugin.h"

namespace Engine {

/// The advertising-identifier plug-in (see the top of this header).
class AdvertisingIdentifierPlugin {
public:
    AdvertisingIdentifierPlugin() = delete;

    /// The Android class the plug-in is reached through.
    static constexpr const char* ClassName = "com.kestrune.advertisingidentifier.AdvertisingIdentifier";
    /// The object the answers go to.
    static constexpr const char* TargetObject = "AdvertisingIdentifier";
    /// The identifier of the default answer.
    static constexpr const char* DefaultIdentifier = "6f1c2a9e-0b7d-4c3e-9a51-2d8e7f104b6a";

    /// Request(): the answer arrives in a later frame.
    static void Request();
    /// How often Request was called since the last reset.
    static int RequestCount();
    /// Test: the answers to every later Request.
    static void SetAnswers(std::vector<PluginAnswer> answers);
    /// The default answer, no calls.
    static void ResetToDefaults();
};

} // namespace Engine
