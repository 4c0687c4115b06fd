#pragma once

#include <string>

namespace Engine {
class UriBuilder;
} // namespace Engine

namespace Kestrune {

/// Query appending on a URI builder. Nothing is escaped: the caller passes query text.
class UriBuilderExtensions {
public:
    UriBuilderExtensions() = delete;

    /// The builder's query becomes its current one (without "?") + "&" + `query` when it has more
    /// than the "?", else `query`.
    static void AppendQuery(Engine::UriBuilder& builder, const std::string& query);
    /// AppendQuery(builder, prefix + "=" + value).
    static void AppendQuery(Engine::UriBuilder& builder, const std::string& prefix, const std::string& value);
};

} // namespace Kestrune
