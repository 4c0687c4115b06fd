/*
 * Puts static functions in front of one shared ScriptedPlugin, giving it the target object and
 * default answers and passing calls straight on to it.
 */
#include "engine/platform/InstallReferrerPlugin.h"
#include <utility>

namespace Engine {

namespace {

ScriptedPlugin& Plugin() {
    // Built on first use, which C++ makes safe across threads. The list holds the setup answer
    // before the referrer text, the order in which they are to arrive.
    static ScriptedPlugin plugin(InstallReferrerPlugin::TargetObject,
                                 {PluginAnswer{"OnSetup", "0"}, PluginAnswer{"OnGet", InstallReferrerPlugin::DefaultAnswer()}});
    return plugin;
}

} // namespace

std::string InstallReferrerPlugin::DefaultAnswer() {
    return R"({"referrerUrl":"utm_source=google-play&utm_medium=organic","referrerClickTime":0,"appInstallTime":1767225600,"instantExperienceLaunched":false})";
}

void InstallReferrerPlugin::Activate() { Plugin().Call(); }

int InstallReferrerPlugin::ActivateCount() { return Plugin().CallCount(); }

void InstallReferrerPlugin::SetAnswers(std::vector<PluginAnswer> answers) { Plugin().SetAnswers(std::move(answers)); }

void InstallReferrerPlugin::ResetToDefaults() { Plugin().Reset(); }

} // namespace Engine
