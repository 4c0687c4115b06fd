// The REST client's address building and header checks, and absolute URI parsing: the parts that
// decide what reaches the network and the file system. Calls over sockets are tested with the
// framework's REST manager.

#include <gtest/gtest.h>

#include <string>

#include "engine/lang/Exception.h"
#include "engine/platform/web/AbsoluteUri.h"
#include "engine/platform/web/HttpRestClient.h"
#include "support/ExpectThrow.h"

namespace {

using Engine::HttpRestClient;

// The same request is built on three bases. The segment value "a/../b?c" is escaped as a whole, so
// its slashes cannot climb to another path and its question mark cannot start a query. A slash at
// the end of the base or the start of the resource still gives a single one between them.
TEST(HttpRestClient, BuildsAddressesWithEscapedSegmentsAndQueries) {
    struct Row {
        const char* name;
        const char* base;
        const char* resource;
        const char* expected;
    } rows[] = {
        {"BaseWithoutSlash", "https://api.example.com/v1", "users/{id}", "https://api.example.com/v1/users/a%2F..%2Fb%3Fc?q=1%262%3D3&lang=en"},
        {"BaseWithSlash", "https://api.example.com/v1/", "/users/{id}", "https://api.example.com/v1/users/a%2F..%2Fb%3Fc?q=1%262%3D3&lang=en"},
        {"NoResource", "https://api.example.com/v1", "", "https://api.example.com/v1?q=1%262%3D3&lang=en"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        HttpRestClient client(row.base);
        HttpRestClient::Request request;
        request.resource = row.resource;
        // In the NoResource row there is no {id} to fill, and the unused segment is ignored
        // without an error.
        request.segments.push_back({"id", "a/../b?c"});
        // The value's own "&" and "=" become %26 and %3D; left as they are, they would read as a
        // second parameter.
        request.query.push_back({"q", "1&2=3"});
        request.query.push_back({"lang", "en"});
        EXPECT_EQ(client.BuildUri(request), row.expected);
    }
    // A space becomes %20 here, not the plus of UrlLauncher::EscapeURL, and the tilde stays as it
    // is.
    EXPECT_EQ(HttpRestClient::Escape("a b\r\n\xC3\xA9~-._"), "a%20b%0D%0A%C3%A9~-._");
    HttpRestClient::Request unfilled;
    unfilled.resource = "users/{id}";
    // A placeholder without a value throws, so "{id}" does not end up in an address.
    TestSupport::ExpectThrows<Engine::ArgumentException>([&] { HttpRestClient("https://x").BuildUri(unfilled); },
                                                         "The resource's segment 'id' has no value.", "resource");
}

TEST(HttpRestClient, RefusesHeadersThatCouldSplitTheRequest) {
    // Passing means not throwing. A space is fine in a value, though not in a name.
    HttpRestClient::CheckHeader("X-Token", "abc def");
    // The last value needs its length of 3, because a string made from the bare literal would stop
    // at the NUL and be just "a".
    for (const std::string& value : {std::string("a\r\nX-Injected: 1"), std::string("a\nb"), std::string("a\rb"), std::string("a\0b", 3)}) {
        TestSupport::ExpectThrows<Engine::ArgumentException>([&] { HttpRestClient::CheckHeader("X-Token", value); },
                                                             "A header value must not hold CR, LF or NUL.", "value");
    }
    for (const char* name : {"", "X Token", "X:Token", "X-Token\r\n"}) {
        TestSupport::ExpectThrows<Engine::ArgumentException>([&] { HttpRestClient::CheckHeader(name, "v"); },
                                                             "A header name must be a non-empty HTTP token.", "name");
    }
    EXPECT_STREQ(HttpRestClient::MethodName(HttpRestClient::Method::Merge), "MERGE");
}

TEST(AbsoluteUri, ParsesAbsoluteUrisAndRefusesTheRest) {
    // The scheme comes out in lower case, and the local path is unescaped, without query or
    // fragment.
    const Engine::AbsoluteUri uri = Engine::AbsoluteUri::Parse("HTTPS://cdn.example.com/a%20b/movie.mp4?x=1#y");
    EXPECT_EQ(uri.Scheme(), "https");
    EXPECT_EQ(uri.LocalPath(), "/a b/movie.mp4");
    // A path starting with a slash is refused too: without a scheme it is not absolute here.
    for (const char* text : {"", "relative/path", "/absolute/path", "https://cdn.example.com/a\nb", "http://[bad"}) {
        SCOPED_TRACE(text);
        TestSupport::ExpectThrows<Engine::FormatException>([&] { Engine::AbsoluteUri::Parse(text); },
                                                           "Invalid URI: The format of the URI could not be determined.");
    }
    // The reverse direction escapes the space and the "#", which would otherwise begin a fragment,
    // but keeps the slashes between folders.
    EXPECT_EQ(Engine::AbsoluteUri::FileUri("/data/a b/#1.mp4"), "file:///data/a%20b/%231.mp4");
}

} // namespace
