/*
 * Checks which URLs the launcher hands over, how it escapes text, and how Uri and UriBuilder take
 * an address apart and rebuild it. The launcher keeps a static list of opened URLs, which the
 * fixture resets around each test, while the other tests use only values they build. Refusals are
 * checked by exception type and message, since callers can see both.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/lang/Exception.h"
#include "engine/platform/Uri.h"
#include "engine/platform/UrlLauncher.h"
#include "support/ExpectThrow.h"

namespace {

using Engine::UrlLauncher;
using Strings = std::vector<std::string>;

class UrlLauncherTest : public ::testing::Test {
protected:
    void SetUp() override { UrlLauncher::ResetToDefaults(); }
    void TearDown() override { UrlLauncher::ResetToDefaults(); }
};

TEST_F(UrlLauncherTest, OpensOnlyMailAndWebUrls) {
    // The scheme is compared without regard to case, but the URL is recorded exactly as it was
    // given.
    for (const std::string url : {"mailto:a@b.c", "https://example.com", "HTTP://example.com/x", "MailTo:a@b.c"}) UrlLauncher::OpenURL(url);
    EXPECT_EQ(UrlLauncher::OpenedUrls(), (Strings{"mailto:a@b.c", "https://example.com", "HTTP://example.com/x", "MailTo:a@b.c"}));
    struct Row {
        std::string url;
        std::string message;
    };
    // A refused scheme is named in the message, while a text without one gets a message of its
    // own. A leading space also counts as having no scheme, because the text is not trimmed.
    for (const Row& row : {Row{"intent://scan/#Intent;scheme=zxing;end", "The URL scheme 'intent' is not allowed; only mailto, https and http URLs are opened."},
                           Row{"file:///data/data/secret", "The URL scheme 'file' is not allowed; only mailto, https and http URLs are opened."},
                           Row{"javascript:alert(1)", "The URL scheme 'javascript' is not allowed; only mailto, https and http URLs are opened."},
                           Row{"market://details?id=x", "The URL scheme 'market' is not allowed; only mailto, https and http URLs are opened."},
                           Row{"//example.com", "The URL has no scheme; only mailto, https and http URLs are opened."},
                           Row{" https://example.com", "The URL has no scheme; only mailto, https and http URLs are opened."},
                           Row{"", "The URL has no scheme; only mailto, https and http URLs are opened."}}) {
        SCOPED_TRACE(row.url);
        TestSupport::ExpectThrows<Engine::ArgumentException>([&] { UrlLauncher::OpenURL(row.url); }, row.message, "url");
    }
    // Still the four URLs of the first loop: a refused one throws and leaves no record.
    EXPECT_EQ(UrlLauncher::OpenedUrls().size(), 4u);
}

TEST_F(UrlLauncherTest, AFailingHandOverIsRecordedAndReported) {
    UrlLauncher::SetFailing(true);
    TestSupport::ExpectThrows<Engine::InvalidOperationException>([] { UrlLauncher::OpenURL("https://x.test"); }, "OpenURL failed.");
    // The URL is recorded even though the call threw, so this list shows attempts, not successes.
    EXPECT_EQ(UrlLauncher::OpenedUrls(), Strings{"https://x.test"});
}

TEST(UrlEscaping, IsUtf8FormEncoding) {
    EXPECT_EQ(UrlLauncher::EscapeURL("Az09-_.*"), "Az09-_.*");
    // Form encoding writes a space as a plus, so a real plus has to become %2B. The tilde is
    // escaped too, unlike in HttpRestClient::Escape.
    EXPECT_EQ(UrlLauncher::EscapeURL("a b+c&d=e/f~"), "a+b%2Bc%26d%3De%2Ff%7E");
    // Escaping goes byte by byte: the three UTF-8 bytes of one character give three escapes.
    EXPECT_EQ(UrlLauncher::EscapeURL("\xe2\x9c\x88\n"), "%E2%9C%88%0A");
}

TEST(Uri, SplitsTheTextIntoItsParts) {
    const Engine::Uri uri("https://user@example.com:8443/a/b?x=1&y=2#frag");
    EXPECT_EQ(uri.Scheme(), "https");
    EXPECT_EQ(uri.Authority(), "user@example.com:8443");
    EXPECT_EQ(uri.AbsolutePath(), "/a/b");
    // Query and fragment keep their leading marks, so the parts can be joined again without adding
    // any.
    EXPECT_EQ(uri.Query(), "?x=1&y=2");
    EXPECT_EQ(uri.Fragment(), "#frag");
    EXPECT_EQ(uri.ToString(), "https://user@example.com:8443/a/b?x=1&y=2#frag");
    const Engine::Uri mail("mailto:a@b.c?subject=hi");
    // Without "//" after the scheme there is no authority, and everything up to the question mark
    // is the path.
    EXPECT_FALSE(mail.HasAuthority());
    EXPECT_EQ(mail.AbsolutePath(), "a@b.c");
    EXPECT_EQ(mail.Query(), "?subject=hi");
    EXPECT_EQ(Engine::Uri("app://open#x?y").Query(), "") << "a question mark in the fragment is not a query";
    // A scheme must be present, must not be empty and must start with a letter, which is why
    // "1abc:x" fails.
    for (const char* bad : {"", "no-scheme", "1abc:x", ":x"}) {
        SCOPED_TRACE(bad);
        TestSupport::ExpectThrows<Engine::FormatException>([&] { Engine::Uri{bad}; }, "Invalid URI: The format of the URI could not be determined.");
    }
}

TEST(UriBuilder, AddsTheQueryMarkAndKeepsTheOtherParts) {
    Engine::UriBuilder builder("https://example.com/p#f");
    EXPECT_EQ(builder.Query(), "");
    builder.SetQuery("a=1");
    EXPECT_EQ(builder.Query(), "?a=1");
    // A mark already given is not doubled, and the new query replaces the old one instead of being
    // added to it.
    builder.SetQuery("?b=2");
    EXPECT_EQ(builder.ToString(), "https://example.com/p?b=2#f");
    // An empty query removes its mark as well, so no "?" is left in front of "#f".
    builder.SetQuery("");
    EXPECT_EQ(builder.ToString(), "https://example.com/p#f");
}

} // namespace
