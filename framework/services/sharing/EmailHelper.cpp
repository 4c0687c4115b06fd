/*
 * Builds a mailto link from an address, a subject and a body and opens it. SendEmail trims and
 * checks the address first, then escapes it more lightly than the two text parts.
 */
#include "framework/services/sharing/EmailHelper.h"

#include "engine/platform/UrlLauncher.h"

namespace Kestrune::Helper {

std::string EmailHelper::EscapeText(std::string_view text) {
    const std::string escaped = Engine::UrlLauncher::EscapeURL(text);
    std::string result;
    result.reserve(escaped.size());
    for (const char c : escaped) {
        // A mailto link does not read "+" as a space, so "Hi+all" has to become "Hi%20all".
        if (c == '+') result += "%20";
        else result.push_back(c);
    }
    return result;
}

std::string EmailHelper::EscapeAddress(std::string_view address) {
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string result;
    result.reserve(address.size());
    for (const char ch : address) {
        // Plain char may be signed; without the cast a byte from 0x80 up could be negative, pass
        // the c < 0x20 test and index outside digits. As an example, "?" is 0x3F and becomes
        // "%3F".
        const unsigned char c = static_cast<unsigned char>(ch);
        if (c == '?' || c == '&' || c == '#' || c == '%' || c == ' ' || c < 0x20 || c == 0x7F) {
            result.push_back('%');
            result.push_back(digits[c >> 4]);
            result.push_back(digits[c & 0x0F]);
        } else {
            result.push_back(ch);
        }
    }
    return result;
}

bool EmailHelper::ValidateAddress(std::string& address) {
    if (address.empty()) return false;
    const std::size_t first = address.find_first_not_of(' ');
    address = first == std::string::npos ? std::string() : address.substr(first, address.find_last_not_of(' ') - first + 1);
    // An address of spaces alone is empty by now; the "@" search fails first, so front() and
    // back() are not reached.
    return address.find('@') != std::string::npos && address.front() != '@' && address.back() != '@' && address.back() != '.';
}

bool EmailHelper::SendEmail(const std::string& address, const std::string& subject, const std::string& body) {
    std::string trimmed = address;
    if (!ValidateAddress(trimmed)) return false;
    Engine::UrlLauncher::OpenURL("mailto:" + EscapeAddress(trimmed) + "?subject=" + EscapeText(subject) + "&body=" + EscapeText(body));
    return true;
}

} // namespace Kestrune::Helper
