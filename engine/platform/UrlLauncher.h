#pragma once
// Opening a URL in the application the system picks (Application.OpenURL) and the engine's URL
// escaping. A URL reaches the system only with one of the schemes "mailto", "https" or "http"
// (any case): anything else (intent:, file:, javascript:, custom schemes) could start arbitrary
// activities and is refused with an ArgumentException naming the scheme.
//
// The stand-in records every URL it hands over; tests can make the hand-over fail
// (InvalidOperationException) and go back with ResetToDefaults(). Safe from any thread.

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// URL opening and escaping (see the top of this header).
class UrlLauncher {
public:
    UrlLauncher() = delete;

    /// Hands the URL to the system. ArgumentException ("url") for a URL without an allowed scheme.
    static void OpenURL(const std::string& url);
    /// The text percent-encoded as UTF-8 form data: letters, digits and "-_.*" stay, a space
    /// becomes "+", every other byte "%XX" (upper-case hexadecimal).
    static std::string EscapeURL(std::string_view text);

    /// Test: makes the hand-over fail (or succeed again).
    static void SetFailing(bool failing);
    /// The URLs handed over since the last reset, in order (failed hand-overs included).
    static std::vector<std::string> OpenedUrls();
    /// No failures, no URLs.
    static void ResetToDefaults();
};

} // namespace Engine
