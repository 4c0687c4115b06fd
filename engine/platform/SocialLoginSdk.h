#pragma once
// The social login SDK: initialisation with an init-complete and a hide callback, the logged-in state
// and its access token, login with read permissions, graph requests by path, the advertiser-tracking
// flag, deferred app-link data and the data processing options. Only the vendor's SDK can answer, so
// this stand-in answers as scripted and records every call in order for tests to read. The access
// token is a secret: no call record, log line or error text ever carries it.
//
// Answers come at once on the caller's thread, or are held (SetAnswerAtOnce(false)) until a test calls
// DeliverPending, the way the SDK answers later from the network. A graph path without a scripted
// answer gets an error result naming the path. Callbacks run outside the lock, so one may call the SDK
// again; everything is safe from any thread.

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "engine/object/Ref.h"

namespace Engine {

class Texture;

/// The social login SDK (see the top of this header).
class SocialLoginSdk {
public:
    SocialLoginSdk() = delete;

    /// A login's answer.
    struct LoginResult {
        /// Empty on success.
        std::string error;
        bool cancelled = false;
    };
    /// A graph request's answer.
    struct GraphResult {
        /// Empty on success.
        std::string error;
        bool cancelled = false;
        /// The answer's JSON text as it came from the network: anything, including not JSON at all.
        std::string rawResult;
        /// The picture, for a picture path.
        Ref<Texture> texture;
    };
    /// What a scripted login does besides answering.
    struct ScriptedLogin {
        LoginResult result;
        /// On success: the token the SDK then holds.
        std::string accessToken = "scripted-token";
    };
    /// One recorded call: its name and its arguments as texts.
    struct Call {
        std::string name;
        std::vector<std::string> arguments;
        bool operator==(const Call&) const = default;
    };

    using InitCallback = std::function<void()>;
    using HideCallback = std::function<void(bool isGameShown)>;
    using LoginCallback = std::function<void(const LoginResult&)>;
    using GraphCallback = std::function<void(const GraphResult&)>;
    using AppLinkCallback = std::function<void(const std::string& targetUrl)>;

    static bool IsInitialized();
    static bool IsLoggedIn();
    /// Starts the set-up: once it has finished (at once, or when held answers are delivered) the SDK
    /// is initialised and calls `onInitComplete`. A call while initialised or initialising only records
    /// itself.
    static void Init(InitCallback onInitComplete, HideCallback onHideUnity);
    /// Answers with the scripted login; a success logs in with the scripted token.
    static void LogInWithReadPermissions(const std::vector<std::string>& permissions, LoginCallback callback);
    /// Answers with the result scripted for `path`.
    static void API(const std::string& path, const std::string& method, GraphCallback callback);
    static void SetAdvertiserTrackingEnabled(bool enabled);
    static bool AdvertiserTrackingEnabled();
    /// Answers with an empty target address.
    static void FetchDeferredAppLinkData(AppLinkCallback callback);
    static void SetDataProcessingOptions(const std::vector<std::string>& options, int country, int state);
    /// The token of the logged-in user; empty when logged out.
    static std::string CurrentAccessToken();

    /// Test: answer at once (the default) or hold answers until DeliverPending.
    static void SetAnswerAtOnce(bool atOnce);
    /// Test: delivers the held answers in the order they were asked for (and those they cause);
    /// returns how many.
    static std::size_t DeliverPending();
    /// Test: the answer to every later login (default: a success).
    static void ScriptLogin(ScriptedLogin login);
    /// Test: the answer to every later request for `path`.
    static void ScriptGraph(const std::string& path, GraphResult result);
    /// Test: as if a user were (or were not) already logged in from an earlier launch.
    static void SetLoggedIn(bool loggedIn, const std::string& accessToken = "scripted-token");
    /// Test: as if another part of the app had initialised the SDK already.
    static void SetInitialized(bool initialized);
    /// Test: every call since the last reset, in order.
    static std::vector<Call> Calls();
    /// Test: not initialised, logged out, answers at once, logins succeed, no graph answers, nothing recorded.
    static void ResetToDefaults();
};

} // namespace Engine
