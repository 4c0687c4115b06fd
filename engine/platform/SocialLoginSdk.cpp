/*
 * Plays a login SDK from one locked state. A request first records its call under the lock, then
 * wraps its effect and callback in a closure that goes to Answer, which runs it at once or holds
 * it for DeliverPending. State changes made by Init and by a login therefore happen at delivery,
 * not at the request. The scripting methods write the state directly and record no call.
 */
#include "engine/platform/SocialLoginSdk.h"

#include <map>
#include <utility>

#include "engine/platform/StandInState.h"
#include "engine/render/Texture.h"

namespace Engine {

namespace {

struct State {
    bool initialized = false;
    // True from the first Init until its answer is delivered, so that a second Init in between
    // starts nothing.
    bool initialising = false;
    bool loggedIn = false;
    std::string accessToken;
    bool advertiserTracking = false;
    bool answerAtOnce = true;
    SocialLoginSdk::ScriptedLogin login;
    std::map<std::string, SocialLoginSdk::GraphResult> graph;
    std::vector<std::function<void()>> pending;
    std::vector<SocialLoginSdk::Call> calls;
};

StandInState<State>& Shared() {
    static StandInState<State> state;
    return state;
}

const char* Flag(bool value) { return value ? "True" : "False"; }

/// Runs `answer` now, outside the lock, or holds it until DeliverPending.
void Answer(std::function<void()> answer) {
    // The choice and the queuing share one lock. The closure is moved away only when it is held,
    // so it is still whole when it runs below.
    const bool atOnce = Shared().With([&](State& state) {
        if (!state.answerAtOnce) state.pending.push_back(std::move(answer));
        return state.answerAtOnce;
    });
    if (atOnce) answer();
}

} // namespace

bool SocialLoginSdk::IsInitialized() { return Shared().Get(&State::initialized); }
bool SocialLoginSdk::IsLoggedIn() { return Shared().Get(&State::loggedIn); }

void SocialLoginSdk::Init(InitCallback onInitComplete, HideCallback onHideUnity) {
    (void)onHideUnity;  // the headless game is never hidden behind the SDK's own views
    const bool start = Shared().With([](State& state) {
        state.calls.push_back({"Init", {}});
        // On the first Init the exchange sets the flag and returns false, so start is true. A
        // repeat while the answer is held gets true back, so start is false. Once initialised, the
        // exchange is not reached.
        return !state.initialized && !std::exchange(state.initialising, true);
    });
    // The callback of such a repeated Init is dropped, not queued.
    if (!start) return;
    // Initialised only once the set-up has finished, as the SDK reports it.
    Answer([onInitComplete = std::move(onInitComplete)] {
        Shared().With([](State& state) {
            state.initialized = true;
            state.initialising = false;
        });
        if (onInitComplete) onInitComplete();
    });
}

void SocialLoginSdk::LogInWithReadPermissions(const std::vector<std::string>& permissions, LoginCallback callback) {
    // The script is copied at the time of the request, so a later ScriptLogin does not alter an
    // answer already held. Only the permissions go into the record, not the token.
    const ScriptedLogin login = Shared().With([&](State& state) {
        state.calls.push_back({"LogInWithReadPermissions", permissions});
        return state.login;
    });
    Answer([login, callback = std::move(callback)] {
        // A failed or cancelled login leaves an earlier login and its token as they were.
        if (login.result.error.empty() && !login.result.cancelled)
            Shared().With([&](State& state) {
                state.loggedIn = true;
                state.accessToken = login.accessToken;
            });
        // Called after the state is updated and the lock released, so the callback can already
        // read the new token.
        if (callback) callback(login.result);
    });
}

void SocialLoginSdk::API(const std::string& path, const std::string& method, GraphCallback callback) {
    const GraphResult result = Shared().With([&](State& state) {
        state.calls.push_back({"API", {path, method}});
        // Only the path selects the answer, by exact match; the method is recorded but plays no
        // part.
        const auto found = state.graph.find(path);
        if (found != state.graph.end()) return found->second;
        GraphResult missing;
        missing.error = "No answer for the graph path " + path;
        return missing;
    });
    Answer([result, callback = std::move(callback)] {
        if (callback) callback(result);
    });
}

void SocialLoginSdk::SetAdvertiserTrackingEnabled(bool enabled) {
    Shared().With([&](State& state) {
        state.advertiserTracking = enabled;
        state.calls.push_back({"SetAdvertiserTrackingEnabled", {Flag(enabled)}});
    });
}

bool SocialLoginSdk::AdvertiserTrackingEnabled() { return Shared().Get(&State::advertiserTracking); }

void SocialLoginSdk::FetchDeferredAppLinkData(AppLinkCallback callback) {
    Shared().With([](State& state) { state.calls.push_back({"FetchDeferredAppLinkData", {}}); });
    Answer([callback = std::move(callback)] {
        if (callback) callback(std::string());
    });
}

void SocialLoginSdk::SetDataProcessingOptions(const std::vector<std::string>& options, int country, int state) {
    // Flattens everything into texts: options {"A"} with country 1 and state 2 are recorded as
    // "A", "country 1", "state 2".
    std::vector<std::string> arguments = options;
    arguments.push_back("country " + std::to_string(country));
    arguments.push_back("state " + std::to_string(state));
    Shared().With([&](State& shared) { shared.calls.push_back({"SetDataProcessingOptions", std::move(arguments)}); });
}

std::string SocialLoginSdk::CurrentAccessToken() {
    return Shared().With([](State& state) { return state.loggedIn ? state.accessToken : std::string(); });
}

void SocialLoginSdk::SetAnswerAtOnce(bool atOnce) { Shared().Set(&State::answerAtOnce, atOnce); }

std::size_t SocialLoginSdk::DeliverPending() {
    std::size_t delivered = 0;
    // An answer may ask for more; those are delivered in the same call.
    for (;;) {
        // Takes the whole list and leaves an empty one, so answers run unlocked and can queue more
        // without disturbing this batch. If two are held and the first asks for one more, the
        // passes deliver 2, then 1, and the next finds none and returns 3.
        std::vector<std::function<void()>> batch = Shared().With([](State& state) { return std::exchange(state.pending, {}); });
        if (batch.empty()) return delivered;
        for (auto& answer : batch) {
            answer();
            ++delivered;
        }
    }
}

void SocialLoginSdk::ScriptLogin(ScriptedLogin login) { Shared().Set(&State::login, std::move(login)); }

void SocialLoginSdk::ScriptGraph(const std::string& path, GraphResult result) {
    Shared().With([&](State& state) { state.graph[path] = std::move(result); });
}

void SocialLoginSdk::SetLoggedIn(bool loggedIn, const std::string& accessToken) {
    Shared().With([&](State& state) {
        state.loggedIn = loggedIn;
        // Logging out discards the token passed in, so none is stored without a login.
        state.accessToken = loggedIn ? accessToken : std::string();
    });
}

// Changes this flag alone: a held Init answer stays queued and still calls back when delivered.
void SocialLoginSdk::SetInitialized(bool initialized) { Shared().Set(&State::initialized, initialized); }
std::vector<SocialLoginSdk::Call> SocialLoginSdk::Calls() { return Shared().Get(&State::calls); }
// Held answers are part of the state, so they are discarded without running.
void SocialLoginSdk::ResetToDefaults() { Shared().Reset(); }

} // namespace Engine
