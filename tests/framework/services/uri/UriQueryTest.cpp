/*
 * Checks two helpers for URI queries: one appends text to a builder's query, the other reads a
 * value back out of a finished URI. Neither escapes nor unescapes, so a value passes through
 * exactly as written.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/Uri.h"
#include "framework/services/uri/UriBuilderExtensions.h"
#include "framework/services/uri/UriExtensions.h"

namespace {

using Kestrune::UriBuilderExtensions;
using Kestrune::UriExtensions;

TEST(UriBuilderExtensions, AppendsPairsWithAnAmpersandOnlyAfterARealQuery) {
    Engine::UriBuilder builder("https://example.com/link");
    UriBuilderExtensions::AppendQuery(builder, "a", "1");
    EXPECT_EQ(builder.Query(), "?a=1");
    UriBuilderExtensions::AppendQuery(builder, "b", "2");
    EXPECT_EQ(builder.ToString(), "https://example.com/link?a=1&b=2");

    Engine::UriBuilder onlyMark("https://example.com/?#top");
    EXPECT_EQ(onlyMark.Query(), "?");
    // A bare "?" makes the query non-empty, yet no ampersand may follow it. This overload takes
    // the finished pair, which lands ahead of the fragment.
    UriBuilderExtensions::AppendQuery(onlyMark, "c=3");
    EXPECT_EQ(onlyMark.ToString(), "https://example.com/?c=3#top");

    Engine::UriBuilder unescaped("app://open");
    UriBuilderExtensions::AppendQuery(unescaped, "q", "a b&c");
    EXPECT_EQ(unescaped.Query(), "?q=a b&c") << "nothing is escaped";
}

TEST(UriExtensions, GetQueryMatchesPiecesFromTheirStart) {
    struct Row {
        std::string uri;
        std::string prefix;
        bool found;
        std::string value;
    };
    // "xid=1" contains "id" but does not start with it, so the walk goes on to "id=7". The first
    // match wins, letter case counts, the fragment is no part of the query, and a piece without
    // "=" is not found.
    for (const Row& row : {Row{"https://x.test/?xid=1&id=7", "id", true, "7"}, Row{"https://x.test/?id=", "id", true, ""},
                           Row{"https://x.test/", "id", false, ""}, Row{"https://x.test/?id=1&id=2", "id", true, "1"},
                           Row{"https://x.test/?id", "id", false, ""}, Row{"https://x.test/?a=%20b#id=9", "a", true, "%20b"},
                           Row{"https://x.test/?ID=1", "id", false, ""}}) {
        SCOPED_TRACE(row.uri);
        // A failed lookup must overwrite the old text with an empty value.
        std::string value = "stale";
        EXPECT_EQ(UriExtensions::GetQuery(Engine::Uri(row.uri), row.prefix, value), row.found);
        EXPECT_EQ(value, row.value);
    }
}

} // namespace
