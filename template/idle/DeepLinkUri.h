#pragma once
// A deep link: an absolute address that arrives from outside the game (the attribution service, the
// operating system). It is parsed strictly before anything keeps it: a scheme of letters, digits,
// "+", "-" and "." after a first letter, then ":", then at least one character; no white space, no
// control characters and at most MaximumLength characters. The scheme is kept in lower case, as the
// absolute form writes it. Nothing here opens, fetches or logs an address.

#include <cstddef>
#include <string>
#include <string_view>

namespace Template {

/// A parsed deep link (see the top of this header).
class DeepLinkUri {
public:
    static constexpr std::size_t MaximumLength = 2048;

    DeepLinkUri() = default;

    /// False, leaving `uri` unchanged, for text that is not an absolute address.
    static bool TryParse(std::string_view text, DeepLinkUri& uri);

    /// The whole address.
    const std::string& AbsoluteUri() const { return absoluteUri_; }
    /// The scheme in lower case, without ":".
    const std::string& Scheme() const { return scheme_; }
    /// The query with its leading "?", or "" when the address has none.
    std::string Query() const;

    /// Appends prefix + "=" + value to the query: behind "&" when the query holds more than the
    /// leading "?", else as the whole query; in front of a fragment. The value is percent-encoded
    /// (all but letters, digits and "-._~"), so it cannot add parameters or a fragment of its own.
    void AppendQuery(std::string_view prefix, std::string_view value);

    bool operator==(const DeepLinkUri&) const = default;

    /// Percent-encodes every byte but letters, digits and "-._~" (upper-case hexadecimal).
    static std::string EscapeDataString(std::string_view text);

private:
    std::string absoluteUri_;
    std::string scheme_;
};

} // namespace Template
