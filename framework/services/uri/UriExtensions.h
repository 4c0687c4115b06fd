#pragma once

#include <string>

namespace Engine {
class Uri;
} // namespace Engine

namespace Kestrune {

/// Query reading on a URI.
class UriExtensions {
public:
    UriExtensions() = delete;

    /// The first "&"-piece of the query that starts with prefix + "=" (ordinal): `value` is the rest
    /// of it, not unescaped and possibly empty, and the result true. Otherwise `value` is empty and
    /// the result false.
    static bool GetQuery(const Engine::Uri& uri, const std::string& prefix, std::string& value);
};

} // namespace Kestrune
