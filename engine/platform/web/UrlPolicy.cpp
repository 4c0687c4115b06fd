/*
 * Parses an address with libcurl's URL parser, decides by scheme and host whether it may be
 * fetched, and hands back the parser's own form of it. The caller's struct is filled only on the
 * accepting returns, so a refused address leaves it untouched. Nothing is kept between calls.
 */
#include "engine/platform/web/UrlPolicy.h"

#include <curl/curl.h>

#include <memory>

namespace Engine {

namespace {

struct UrlDeleter {
    void operator()(CURLU* url) const { curl_url_cleanup(url); }
};

struct TextDeleter {
    void operator()(char* text) const { curl_free(text); }
};

// One part of a parsed URL; empty when the URL has none.
std::string Part(CURLU* url, CURLUPart part) {
    char* raw = nullptr;
    if (curl_url_get(url, part, &raw, 0) != CURLUE_OK || raw == nullptr) return {};
    const std::unique_ptr<char, TextDeleter> owned(raw);
    return std::string(raw);
}

// Changes ASCII letters only, whatever the locale: "LOCALHOST" becomes "localhost", other bytes
// pass through.
std::string Lower(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

} // namespace

bool UrlPolicy::IsLoopbackHost(std::string_view host) {
    const std::string lower = Lower(std::string(host));
    return lower == "127.0.0.1" || lower == "[::1]" || lower == "::1" || lower == "localhost";
}

std::string UrlPolicy::Check(std::string_view url, Parsed& parsed) {
    std::string quoted = "'";
    quoted.append(url).append("'");
    // This must precede the parse: a NUL inside the view would end the text at c_str() below, and
    // a shorter address than the given one would be checked.
    for (const char c : url)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return "The URL " + quoted + " cannot be parsed.";
    const std::unique_ptr<CURLU, UrlDeleter> handle(curl_url());
    if (!handle) return "The URL " + quoted + " cannot be parsed.";
    const std::string text(url);
    // With no flags set the parser guesses no scheme, so "example.org/a" fails here.
    if (curl_url_set(handle.get(), CURLUPART_URL, text.c_str(), 0) != CURLUE_OK) return "The URL " + quoted + " cannot be parsed.";

    Parsed result;
    result.scheme = Lower(Part(handle.get(), CURLUPART_SCHEME));
    result.url = Part(handle.get(), CURLUPART_URL);
    if (result.url.empty()) return "The URL " + quoted + " cannot be parsed.";
    if (result.scheme == "file") {
        parsed = std::move(result);
        return {};
    }
    if (result.scheme != "https" && result.scheme != "http")
        return "The URL " + quoted + " is refused: only https, http to 127.0.0.1, ::1 or localhost, and file URLs are allowed.";
    result.host = Part(handle.get(), CURLUPART_HOST);
    if (result.host.empty()) return "The URL " + quoted + " cannot be parsed.";
    result.loopback = IsLoopbackHost(result.host);
    if (result.scheme == "http" && !result.loopback)
        return "Insecure connection refused: plain http is allowed only to 127.0.0.1, ::1 and localhost, not to '" + result.host + "'.";
    parsed = std::move(result);
    return {};
}

} // namespace Engine
