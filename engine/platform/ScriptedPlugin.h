#pragma once
// The common part of the native plug-in stand-ins: a call is counted and answered with the
// scripted engine messages to the plug-in's target object, queued (EngineMessages) so that they
// arrive on the main thread at the start of a later frame, never inside the call. Safe from any thread.

#include <string>
#include <vector>

#include "engine/platform/StandInState.h"

namespace Engine {

/// One engine message a plug-in answers with: the method of the target object and its text.
struct PluginAnswer {
    std::string method;
    std::string argument;

    friend bool operator==(const PluginAnswer&, const PluginAnswer&) = default;
};

/// A plug-in's calls and answers (see the top of this header).
class ScriptedPlugin {
public:
    /// `target` is the object the answers go to; `defaults` are the answers until a test sets others.
    ScriptedPlugin(std::string target, std::vector<PluginAnswer> defaults);

    /// Counts the call and queues the answers.
    void Call();
    /// How often the plug-in was called since the last reset.
    int CallCount();
    /// The answers to every later call (an empty list: the plug-in never answers).
    void SetAnswers(std::vector<PluginAnswer> answers);
    /// The default answers, no calls.
    void Reset();

private:
    struct State {
        std::vector<PluginAnswer> answers;
        int calls = 0;
    };
    std::string target_;
    std::vector<PluginAnswer> defaults_;
    StandInState<State> state_;
};

} // namespace Engine
