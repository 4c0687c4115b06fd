/*
 * Joins query text onto a builder's query; the prefix form builds one pair and delegates.
 */
#include "framework/services/uri/UriBuilderExtensions.h"

#include "engine/platform/Uri.h"

namespace Kestrune {

void UriBuilderExtensions::AppendQuery(Engine::UriBuilder& builder, const std::string& query) {
    const std::string& current = builder.Query();
    // SetQuery gets text without the "?": "?a=1" plus "b=2" gives "a=1&b=2".
    if (current.size() > 1) builder.SetQuery(current.substr(1) + "&" + query);
    else builder.SetQuery(query);
}

void UriBuilderExtensions::AppendQuery(Engine::UriBuilder& builder, const std::string& prefix, const std::string& value) {
    AppendQuery(builder, prefix + "=" + value);
}

} // namespace Kestrune
