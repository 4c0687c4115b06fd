#pragma once
// An absolute URI split into its parts by the text alone (RFC 3986 layout):
//     scheme ":" ["//" authority] path ["?" query] ["#" fragment]
// Nothing is escaped or unescaped. Query() and Fragment() keep their leading "?" and "#", and are
// empty when the URI has none.

#include <string>
#include <string_view>

namespace Engine {

/// An absolute URI (see the top of this header).
class Uri {
public:
    /// FormatException ("Invalid URI: The format of the URI could not be determined.") for text
    /// without a scheme.
    explicit Uri(std::string_view text);
    /// The parts as they are; `query` and `fragment` with or without their "?" and "#".
    Uri(std::string scheme, std::string authority, bool hasAuthority, std::string path, std::string query, std::string fragment);

    const std::string& Scheme() const { return scheme_; }
    /// The authority (user, host, port) as written.
    const std::string& Authority() const { return authority_; }
    bool HasAuthority() const { return hasAuthority_; }
    const std::string& AbsolutePath() const { return path_; }
    /// "?..." or empty.
    const std::string& Query() const { return query_; }
    /// "#..." or empty.
    const std::string& Fragment() const { return fragment_; }
    /// The whole text.
    std::string ToString() const;

    friend bool operator==(const Uri&, const Uri&) = default;

private:
    std::string scheme_;
    std::string authority_;
    bool hasAuthority_ = false;
    std::string path_;
    std::string query_;
    std::string fragment_;
};

/// Builds a URI part by part (see Uri). Setting Query adds the leading "?" when missing.
class UriBuilder {
public:
    explicit UriBuilder(const Uri& uri);
    /// FormatException as Uri.
    explicit UriBuilder(std::string_view text);

    /// "?..." or empty.
    const std::string& Query() const { return query_; }
    /// An empty value clears the query; another gets a leading "?" unless it has one.
    void SetQuery(std::string_view value);
    /// The URI built from the parts.
    Engine::Uri Uri() const;
    std::string ToString() const { return Uri().ToString(); }

private:
    std::string scheme_;
    std::string authority_;
    bool hasAuthority_ = false;
    std::string path_;
    std::string query_;
    std::string fragment_;
};

} // namespace Engine
