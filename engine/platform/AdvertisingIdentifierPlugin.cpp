/*
 * Forwards each static call to one process-wide ScriptedPlugin, which holds the scripted answers
 * and the call count.
 */
#include "engine/platform/AdvertisingIdentifierPlugin.h"

#include <utility>

namespace Engine {

namespace {

// Built on first use with the default answer; C++ runs the initialiser once even if threads race
// here.
ScriptedPlugin& Plugin() {
    static ScriptedPlugin plugin(AdvertisingIdentifierPlugin::TargetObject,
                                 {PluginAnswer{"OnAvailable", AdvertisingIdentifierPlugin::DefaultIdentifier}});
    return plugin;
}

} // namespace

void AdvertisingIdentifierPlugin::Request() { Plugin().Call(); }

int AdvertisingIdentifierPlugin::RequestCount() { return Plugin().CallCount(); }

void AdvertisingIdentifierPlugin::SetAnswers(std::vector<PluginAnswer> answers) { Plugin().SetAnswers(std::move(answers)); }

void AdvertisingIdentifierPlugin::ResetToDefaults() { Plugin().Reset(); }

} // namespace Engine
