#pragma once
// A mail draft in the mail application through a mailto: link:
//     "mailto:" + address + "?subject=" + EscapeText(subject) + "&body=" + EscapeText(body)
// The address is outside input (an entry field), so the characters that would end or change the
// link ("?", "&", "#", "%", spaces and control characters) are percent-encoded in it; everything
// else of the address is kept as typed. Main thread.

#include <string>
#include <string_view>

namespace Kestrune::Helper {

/// Mail drafts (static; see the top of this header).
class EmailHelper {
public:
    EmailHelper() = delete;

    /// The engine's URL escaping with every "+" (a space) then written as "%20".
    static std::string EscapeText(std::string_view text);
    /// The address with "?", "&", "#", "%", spaces and control characters percent-encoded.
    static std::string EscapeAddress(std::string_view address);
    /// False for an empty address (left unchanged); otherwise trims leading and trailing spaces
    /// (U+0020 only) into `address` and tells whether it holds "@", not first, not last, and does
    /// not end with ".".
    static bool ValidateAddress(std::string& address);
    /// False (nothing opened) when the address does not validate; otherwise opens the mail link.
    static bool SendEmail(const std::string& address, const std::string& subject, const std::string& body);
};

} // namespace Kestrune::Helper
