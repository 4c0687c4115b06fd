#pragma once
// Which addresses a web request may fetch: https to any host (certificates verified), plain http only
// to this machine's loopback names (127.0.0.1, [::1], localhost), and file: URLs for local files.
// Anything else is refused before any connection is made. URLs are parsed with the transfer
// library's own parser, and the request fetches the URL in the form that parser gave, so the host
// checked here is the host that is contacted. Safe on any thread.

#include <string>
#include <string_view>

namespace Engine {

/// The address rules of web requests (see the top of this header).
class UrlPolicy {
public:
    /// A URL as the parser read it.
    struct Parsed {
        /// The whole URL, normalised by the parser; the form that is fetched.
        std::string url;
        /// Lower case: "https", "http" or "file".
        std::string scheme;
        /// The host as written in the URL ("[::1]" for an IPv6 address); empty for file: URLs.
        std::string host;
        /// Whether the host is one of the loopback names.
        bool loopback = false;
    };

    /// Checks a URL. Returns the refusal text, or empty when the URL may be fetched (then `parsed`
    /// describes it).
    static std::string Check(std::string_view url, Parsed& parsed);
    /// Whether a host is 127.0.0.1, ::1 (with or without brackets) or localhost (case ignored).
    static bool IsLoopbackHost(std::string_view host);
};

} // namespace Engine
