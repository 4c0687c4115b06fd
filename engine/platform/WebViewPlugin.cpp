/*
 * Records what is asked of the web view and answers with engine messages to TargetObject. Show and
 * Close first update the shared state and take what they need out of it, then send the messages
 * from their own copies. Report sends a message without touching the state.
 */
#include "engine/platform/WebViewPlugin.h"

#include <utility>

#include "engine/platform/EngineMessages.h"
#include "engine/platform/StandInState.h"

namespace Engine {

namespace {

struct State {
    // Until a test sets other answers, a show is answered once, with the page's own address as the
    // argument.
    std::vector<PluginAnswer> showAnswers{PluginAnswer{"OnOpen", WebViewPlugin::UrlPlaceholder}};
    std::vector<WebViewPlugin::ShowCall> shows;
    int closes = 0;
};

StandInState<State>& Plugin() {
    static StandInState<State> state;
    return state;
}

std::string Filled(const std::string& argument, const std::string& url) {
    std::string text = argument;
    const std::string placeholder = WebViewPlugin::UrlPlaceholder;
    // The search goes on behind the inserted address, so an address that itself holds the
    // placeholder is not filled again and the loop ends.
    for (std::size_t at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at + url.size()))
        text.replace(at, placeholder.size(), url);
    return text;
}

} // namespace

void WebViewPlugin::Show(const AndroidBridge::Activity&, const std::string& url, const std::string& title, const std::string& closeButtonText,
                         const std::string& titleStyle, std::int32_t orientation, bool interceptMailTo, const std::string& deepLinkScheme) {
    // The answers are copied out so that the messages are sent after With has returned, not from
    // inside the state's callback.
    const std::vector<PluginAnswer> answers = Plugin().With([&](State& state) {
        state.shows.push_back(ShowCall{url, title, closeButtonText, titleStyle, orientation, interceptMailTo, deepLinkScheme});
        return state.showAnswers;
    });
    for (const PluginAnswer& answer : answers) EngineMessages::SendMessageToObject(TargetObject, answer.method, Filled(answer.argument, url));
}

void WebViewPlugin::Close() {
    const std::string url = Plugin().With([](State& state) {
        ++state.closes;
        // The last show stays in the list, so a second close reports the same address again. A
        // close without a show reports an empty text.
        return state.shows.empty() ? std::string() : state.shows.back().url;
    });
    EngineMessages::SendMessageToObject(TargetObject, "OnClose", url);
}

std::vector<WebViewPlugin::ShowCall> WebViewPlugin::ShowCalls() { return Plugin().Get(&State::shows); }

int WebViewPlugin::CloseCount() { return Plugin().Get(&State::closes); }

void WebViewPlugin::SetShowAnswers(std::vector<PluginAnswer> answers) { Plugin().Set(&State::showAnswers, std::move(answers)); }

void WebViewPlugin::Report(const std::string& method, const std::string& argument) {
    EngineMessages::SendMessageToObject(TargetObject, method, argument);
}

void WebViewPlugin::ResetToDefaults() { Plugin().Reset(); }

} // namespace Engine
