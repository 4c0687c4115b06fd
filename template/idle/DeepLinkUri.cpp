/*
 * Checks and normalises an address, then reads or extends its query. TryParse fills both stored
 * strings; Query and AppendQuery search the whole address afresh on each call, so no offsets have
 * to be kept in step with it. Both cut at the first "#" before they look for "?".
 */
#include "template/idle/DeepLinkUri.h"

namespace Template {

namespace {

bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }

} // namespace

bool DeepLinkUri::TryParse(std::string_view text, DeepLinkUri& uri) {
    if (text.empty() || text.size() > MaximumLength) return false;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // Without the cast, bytes from 0x80 up would be negative where char is signed and fail
        // here; with it, UTF-8 text passes.
        if (byte <= 0x20 || byte == 0x7F) return false;
    }
    const std::size_t colon = text.find(':');
    if (colon == std::string_view::npos || colon == 0 || colon + 1 == text.size()) return false;
    if (!IsAsciiLetter(text[0])) return false;
    std::string scheme;
    for (const char c : text.substr(0, colon)) {
        if (!IsAsciiLetter(c) && !IsAsciiDigit(c) && c != '+' && c != '-' && c != '.') return false;
        scheme.push_back(c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c);
    }
    uri.scheme_ = scheme;
    uri.absoluteUri_ = scheme + std::string(text.substr(colon));
    return true;
}

std::string DeepLinkUri::Query() const {
    const std::size_t fragment = absoluteUri_.find('#');
    const std::string_view beforeFragment = std::string_view(absoluteUri_).substr(0, fragment);
    const std::size_t question = beforeFragment.find('?');
    return question == std::string_view::npos ? std::string() : std::string(beforeFragment.substr(question));
}

void DeepLinkUri::AppendQuery(std::string_view prefix, std::string_view value) {
    const std::size_t fragmentStart = absoluteUri_.find('#');
    std::string fragment = fragmentStart == std::string::npos ? std::string() : absoluteUri_.substr(fragmentStart);
    std::string head = absoluteUri_.substr(0, fragmentStart);
    const std::string parameter = std::string(prefix) + "=" + EscapeDataString(value);
    const std::size_t question = head.find('?');
    if (question == std::string::npos) head += "?" + parameter;
    else if (head.size() - question > 1) head += "&" + parameter;
    else head += parameter;
    absoluteUri_ = head + fragment;
}

std::string DeepLinkUri::EscapeDataString(std::string_view text) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string escaped;
    for (const char c : text) {
        if (IsAsciiLetter(c) || IsAsciiDigit(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            escaped.push_back(c);
        } else {
            const auto byte = static_cast<unsigned char>(c);
            escaped.push_back('%');
            escaped.push_back(hex[byte >> 4]);
            escaped.push_back(hex[byte & 0x0F]);
        }
    }
    return escaped;
}

} // namespace Template
