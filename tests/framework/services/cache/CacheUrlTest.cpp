// CacheUrl: where a URL's download lives, and that nothing in a URL reaches the path but the
// letters and digits of an extension.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/lang/Exception.h"
#include "engine/resources/ApplicationFolders.h"
#include "framework/services/cache/CacheManager.h"
#include "framework/services/cache/CacheUrl.h"
#include "support/ExpectThrow.h"
#include "support/TemporaryFolder.h"

namespace {

using Kestrune::CacheUrl;

class CacheUrlTest : public ::testing::Test {
protected:
    // Unlike the cache manager's tests, these need no engine: the path folder is all that CacheUrl
    // takes from its surroundings here.
    void SetUp() override { Engine::ApplicationFolders::SetPersistentDataPath(folder_.Path().string()); }
    void TearDown() override { Engine::ApplicationFolders::ResetToDefaults(); }
    // Spells out the expected layout independently, so a change of folder names in CacheUrl fails
    // the path checks.
    std::filesystem::path Folder(const std::string& category) const { return folder_.Path() / "Kestrune" / "CacheUrl" / category; }

    TestSupport::TemporaryFolder folder_;
};

TEST_F(CacheUrlTest, TheUrlsLastPathSegmentAloneGivesALettersAndDigitsExtension) {
    // The extension is whatever follows the last dot of the last path segment, provided it is all
    // letters and digits; otherwise it is empty. The EncodedNul row shows that more than this tail
    // counts: "txt" alone would pass, but the encoded NUL earlier in the segment still leaves no
    // extension.
    struct Row {
        const char* name;
        const char* url;
        const char* extension;
    } rows[] = {
        {"Plain", "https://cdn.example.com/media/movie.mp4", ".mp4"},
        {"LastDotWins", "https://cdn.example.com/a/archive.tar.gz", ".gz"},
        {"QueryIsNotPath", "https://cdn.example.com/a.mp4?name=x.exe", ".mp4"},
        {"FragmentIsNotPath", "https://cdn.example.com/a.mp4#x.exe", ".mp4"},
        {"DotInFolderOnly", "https://cdn.example.com/dir.mp4/file", ""},
        {"TrailingSlash", "https://cdn.example.com/dir.mp4/", ""},
        {"NoPath", "https://cdn.example.com", ""},
        {"EncodedSlashes", "https://cdn.example.com/x.mp4%2F..%2F..%2Fetc", ""},
        {"EncodedBackslashes", "https://cdn.example.com/x.mp4%5C..%5Cevil", ""},
        {"EncodedDots", "https://cdn.example.com/file.%2E%2E", ""},
        {"EncodedNul", "https://cdn.example.com/a.mp4%00.txt", ""},
        {"EncodedSeparatorInExtension", "https://cdn.example.com/a.m%2Fp4", ""},
        {"SpaceInExtension", "https://cdn.example.com/a.m%20p4", ""},
        {"NonAscii", "https://cdn.example.com/a.%C3%A9", ""},
        {"EmptyExtension", "https://cdn.example.com/a.", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const CacheUrl cacheUrl(row.url);
        EXPECT_EQ(cacheUrl.Extension(), row.extension);
        const std::filesystem::path path = cacheUrl.Path();
        // The parent must be the category folder itself, which proves that no encoded slash or dot
        // in the URL moved the file elsewhere.
        EXPECT_EQ(path.parent_path(), Folder("Internal"));
        // Extension() includes its dot, so the name is a plain concatenation, and just the id when
        // the extension is empty.
        EXPECT_EQ(path.filename().string(), cacheUrl.Id() + row.extension);
    }
}

TEST_F(CacheUrlTest, PathsIdsAndValidation) {
    const CacheUrl movie("https://cdn.example.com/media/movie.mp4");
    // Without an explicit id, the id is the cache manager's hashed file name for the whole URL,
    // and the category falls back to "Internal".
    EXPECT_EQ(movie.Id(), Kestrune::CacheManager::GetFilename("https://cdn.example.com/media/movie.mp4", ""));
    EXPECT_EQ(movie.Category(), "Internal");
    EXPECT_EQ(movie.Url(), "https://cdn.example.com/media/movie.mp4");
    EXPECT_EQ(movie.Path(), (Folder("Internal") / (movie.Id() + ".mp4")).string());
    // The suffix goes after the real extension and the folder stays the same, so finishing a
    // download is a move within one folder.
    EXPECT_EQ(movie.DownloadPath(), movie.Path() + ".dl");
    EXPECT_EQ(movie.FileUrl(), "file://" + movie.Path());
    EXPECT_TRUE(CacheUrl::Valid(&movie));

    // An empty URL skips the checks of category and id: both arguments here would be rejected with
    // a real URL. The result is an object that Valid refuses, just as it refuses null.
    const CacheUrl empty("", "not alpha-numeric", "ignored!");
    EXPECT_TRUE(empty.Empty());
    EXPECT_FALSE(CacheUrl::Valid(&empty));
    EXPECT_FALSE(CacheUrl::Valid(nullptr));
    EXPECT_EQ(empty.Url(), "");
    EXPECT_EQ(empty.Extension(), "");

    // Each pair has one bad part, either empty or holding a separator, dots or a space. The URL is
    // valid, so the exception must come from these arguments.
    for (const auto& [category, id] : {std::pair{"", "abc"}, {"abc", ""}, {"a/b", "abc"}, {"abc", "..", }, {"Videos", "a\\b"}, {"Vid eos", "x"}}) {
        SCOPED_TRACE(std::string(category) + "|" + id);
        TestSupport::ExpectThrows<Engine::ArgumentException>([&] { CacheUrl("https://cdn.example.com/a.mp4", category, id); },
                                                             "Parameters 'category' and 'id' must be alpha-numeric strings");
    }
    // Here category and id are valid and the URL is at fault: no scheme, an empty scheme, or a raw
    // line break.
    for (const char* url : {"relative/path.mp4", "://missing", "https://cdn.example.com/a\nb"}) {
        SCOPED_TRACE(url);
        TestSupport::ExpectThrows<Engine::FormatException>([&] { CacheUrl(url, "Videos", "One"); },
                                                           "Invalid URI: The format of the URI could not be determined.");
    }
}

TEST_F(CacheUrlTest, DownloadsBecomeCompleteByMovingTheDownloadFile) {
    const CacheUrl movie("https://cdn.example.com/media/movie.mp4", "Videos", "Intro1");
    // With no download file both calls count as successful, so callers may repeat them. Neither
    // creates anything, which is why Complete() stays false.
    EXPECT_TRUE(movie.MarkComplete()) << "nothing to move";
    EXPECT_TRUE(movie.ClearIncomplete()) << "nothing to delete";
    EXPECT_FALSE(movie.Complete());

    // An output stream does not create missing folders, so the test has to.
    std::filesystem::create_directories(Folder("Videos"));
    std::ofstream(movie.DownloadPath()) << "partial";
    EXPECT_TRUE(movie.Incomplete());
    EXPECT_TRUE(movie.ClearIncomplete());
    EXPECT_FALSE(movie.Incomplete());

    std::ofstream(movie.DownloadPath()) << "whole";
    // The move changes both states at once: the final file appears and the ".dl" file is gone.
    EXPECT_TRUE(movie.MarkComplete());
    EXPECT_TRUE(movie.Complete());
    EXPECT_FALSE(movie.Incomplete());
    EXPECT_EQ(movie.Path(), (Folder("Videos") / "Intro1.mp4").string());

    // A move that cannot happen reports false (the target is a folder that is not empty).
    std::filesystem::remove(movie.Path());
    // Creates a folder at the final path with another inside it. The finished file has to be
    // removed first, because a folder cannot take the place of an existing file.
    std::filesystem::create_directories(std::filesystem::path(movie.Path()) / "occupied");
    std::ofstream(movie.DownloadPath()) << "again";
    // The failure comes back as false and not as an exception, so callers must check the result.
    EXPECT_FALSE(movie.MarkComplete());
}

} // namespace
