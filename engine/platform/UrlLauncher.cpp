/*
 * Refuses a URL by its scheme before anything else happens, then records it as handed to the
 * system. The shared state holds the recorded URLs and the switch that makes hand-overs fail, so
 * tests set and read the same object that OpenURL uses. EscapeURL works on its argument alone and
 * touches no state.
 */
#include "engine/platform/UrlLauncher.h"

#include <algorithm>
#include <cctype>

#include "engine/lang/Exception.h"
#include "engine/platform/StandInState.h"

namespace Engine {

namespace {

struct State {
    bool failing = false;
    std::vector<std::string> urls;
};

// A function-local static is built at first use, and the language makes that first use safe
// between threads.
StandInState<State>& System() {
    static StandInState<State> shared;
    return shared;
}

/// The scheme in lower case, or empty when the text has none (RFC 3986: a letter, then letters,
/// digits, "+", "-" or "." up to the first ":").
std::string SchemeOf(std::string_view url) {
    const std::size_t colon = url.find(':');
    if (colon == std::string_view::npos || colon == 0) return {};
    std::string scheme;
    for (std::size_t i = 0; i < colon; ++i) {
        const unsigned char c = static_cast<unsigned char>(url[i]);
        // Digits and marks fit only after the first character: "a1:" gives "a1", while "1a:" gives
        // an empty scheme.
        const bool fits = std::isalpha(c) != 0 || (i > 0 && (std::isdigit(c) != 0 || c == '+' || c == '-' || c == '.'));
        if (!fits) return {};
        scheme.push_back(static_cast<char>(std::tolower(c)));
    }
    return scheme;
}

} // namespace

void UrlLauncher::OpenURL(const std::string& url) {
    const std::string scheme = SchemeOf(url);
    // SchemeOf has already lowered the case, so "HTTPS" passes. A refused URL throws here and does
    // not appear in OpenedUrls.
    if (scheme != "mailto" && scheme != "https" && scheme != "http")
        throw ArgumentException(scheme.empty() ? std::string("The URL has no scheme; only mailto, https and http URLs are opened.")
                                               : "The URL scheme '" + scheme + "' is not allowed; only mailto, https and http URLs are opened.",
                                "url");
    System().With([&](State& state) {
        // Recorded before the failure is raised, so that a failed hand-over is listed too.
        state.urls.push_back(url);
        if (state.failing) throw InvalidOperationException("OpenURL failed.");
    });
}

std::string UrlLauncher::EscapeURL(std::string_view text) {
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string escaped;
    escaped.reserve(text.size());
    for (const char ch : text) {
        // Unsigned, so that the shift below gives an index from 0 to 15 for bytes above 0x7F as
        // well.
        const unsigned char c = static_cast<unsigned char>(ch);
        if (std::isalnum(c) != 0 || c == '-' || c == '_' || c == '.' || c == '*') {
            escaped.push_back(ch);
        } else if (c == ' ') {
            escaped.push_back('+');
        } else {
            escaped.push_back('%');
            // The high four bits give the first digit, the low four the second: byte 0xE9 becomes
            // "%E9".
            escaped.push_back(digits[c >> 4]);
            escaped.push_back(digits[c & 0x0F]);
        }
    }
    return escaped;
}

void UrlLauncher::SetFailing(bool failing) { System().Set(&State::failing, failing); }

std::vector<std::string> UrlLauncher::OpenedUrls() { return System().Get(&State::urls); }

void UrlLauncher::ResetToDefaults() { System().Reset(); }

} // namespace Engine
