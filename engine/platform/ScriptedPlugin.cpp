/*
 * Counts each call and answers it by queuing engine messages to one target object. Reset copies
 * the defaults into the locked state, and SetAnswers replaces that copy, leaving the defaults
 * intact for the next reset.
 */
#include "engine/platform/ScriptedPlugin.h"

#include <utility>

#include "engine/platform/EngineMessages.h"

namespace Engine {

ScriptedPlugin::ScriptedPlugin(std::string target, std::vector<PluginAnswer> defaults)
    : target_(std::move(target)), defaults_(std::move(defaults)) {
    // A fresh State has an empty answer list, so the defaults must be copied in here.
    Reset();
}

void ScriptedPlugin::Call() {
    // Works on a copy, so the messages are sent with the lock released.
    const std::vector<PluginAnswer> answers = state_.With([](State& state) {
        ++state.calls;
        return state.answers;
    });
    for (const PluginAnswer& answer : answers) EngineMessages::SendMessageToObject(target_, answer.method, answer.argument);
}

int ScriptedPlugin::CallCount() { return state_.Get(&State::calls); }

void ScriptedPlugin::SetAnswers(std::vector<PluginAnswer> answers) { state_.Set(&State::answers, std::move(answers)); }

void ScriptedPlugin::Reset() {
    state_.With([&](State& state) {
        state.answers = defaults_;
        state.calls = 0;
    });
}

} // namespace Engine
