/*
 * Reads an absolute URI with curl's URL parser and keeps three texts from it, so the parsed object
 * does not depend on the curl handle afterwards. FileUri goes the other way and builds the text of
 * a file URI from a path, without the parser.
 */
#include "engine/platform/web/AbsoluteUri.h"

#include <curl/curl.h>

#include <memory>

#include "engine/lang/Exception.h"

namespace Engine {

namespace {

constexpr const char* kInvalid = "Invalid URI: The format of the URI could not be determined.";

struct UrlDeleter {
    void operator()(CURLU* url) const { curl_url_cleanup(url); }
};

// Copies curl's string into out and frees it. On failure out keeps its old value.
bool Get(CURLU* url, CURLUPart part, unsigned int flags, std::string& out) {
    char* raw = nullptr;
    if (curl_url_get(url, part, &raw, flags) != CURLUE_OK || raw == nullptr) return false;
    out = raw;
    curl_free(raw);
    return true;
}

} // namespace

AbsoluteUri AbsoluteUri::Parse(std::string_view text) {
    // A NUL is refused here too; otherwise c_str() below would end the text early and curl would
    // parse only its beginning.
    for (const char c : text)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) throw FormatException(kInvalid);
    const std::unique_ptr<CURLU, UrlDeleter> handle(curl_url());
    if (!handle) throw FormatException(kInvalid);
    const std::string owned(text);
    // No guessing of a scheme: a relative text is not an absolute URI.
    if (curl_url_set(handle.get(), CURLUPART_URL, owned.c_str(), CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK) throw FormatException(kInvalid);
    AbsoluteUri uri;
    if (!Get(handle.get(), CURLUPART_URL, 0, uri.text_) || !Get(handle.get(), CURLUPART_SCHEME, 0, uri.scheme_)) throw FormatException(kInvalid);
    for (char& c : uri.scheme_)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    // curl refuses to decode a path whose escapes stand for control characters, such as "%0A"; the
    // local path is then empty while the URI stays valid.
    if (!Get(handle.get(), CURLUPART_PATH, CURLU_URLDECODE, uri.localPath_)) uri.localPath_.clear();
    return uri;
}

std::string AbsoluteUri::FileUri(std::string_view absolutePath) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string uri = "file://";
    for (const char c : absolutePath) {
        const auto byte = static_cast<unsigned char>(c);
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '_' || c == '~' || c == '/') {
            uri.push_back(c);
        } else {
            uri.push_back('%');
            uri.push_back(kHex[byte >> 4]);
            uri.push_back(kHex[byte & 0x0f]);
        }
    }
    return uri;
}

} // namespace Engine
