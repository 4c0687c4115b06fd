/*
 * Checks where the engine looks for its data, streaming, persistent and cache folders, which of
 * them appear on disk, and how overrides and defaults interact. The chosen paths and the
 * environment variables belong to the whole process, so the fixture undoes both after each test. A
 * test arranges the environment or calls a setter, then reads the path back. Where
 * PersistentDataPath or TemporaryCachePath is read, the path lies inside a temporary folder,
 * because that read makes the directory.
 */
#include "engine/resources/ApplicationFolders.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/lang/Text.h"
#include "support/TemporaryFolder.h"

namespace {

namespace fs = std::filesystem;
using Engine::ApplicationFolders;

/// Sets environment variables for one test and puts the old values back afterwards.
class ApplicationFoldersTest : public ::testing::Test {
protected:
    TestSupport::TemporaryFolder folder;

    void SetEnvironment(const char* name, const char* value) {
        const char* old = getenv(name);
        // The old value is copied into a string before the change, since setenv may invalidate the
        // pointer getenv returned. An unset variable is saved as nullopt, which keeps it apart
        // from one set to an empty text.
        saved_.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
        if (value) setenv(name, value, 1);
        else unsetenv(name);
    }

    void TearDown() override {
        // Undone newest first, because a name can be saved more than once. After the XDG test the
        // list holds the original XDG_DATA_HOME, then /srv/data, then relative/data; going
        // backwards writes the original last.
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
            if (it->second) setenv(it->first.c_str(), it->second->c_str(), 1);
            else unsetenv(it->first.c_str());
        }
        ApplicationFolders::ResetToDefaults();
    }

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST_F(ApplicationFoldersTest, PersistentDataFollowsTheXdgRules) {
    SetEnvironment("HOME", "/home/player");
    SetEnvironment("XDG_DATA_HOME", "/srv/data");
    EXPECT_EQ(ApplicationFolders::DefaultPersistentDataPath(), "/srv/data/airport");
    SetEnvironment("XDG_DATA_HOME", "relative/data"); // ignored, as the XDG rules say
    EXPECT_EQ(ApplicationFolders::DefaultPersistentDataPath(), "/home/player/.local/share/airport");
    SetEnvironment("XDG_DATA_HOME", nullptr);
    EXPECT_EQ(ApplicationFolders::DefaultPersistentDataPath(), "/home/player/.local/share/airport");
}

TEST_F(ApplicationFoldersTest, PersistentDataAndCacheAreMadeWhenRead) {
    // Two missing levels, so the read has to make the parent too.
    const fs::path data = folder / "a" / "b";
    const fs::path cache = folder / "cache";
    ApplicationFolders::SetPersistentDataPath(data.string());
    ApplicationFolders::SetTemporaryCachePath(cache.string());
    EXPECT_FALSE(fs::exists(data));
    EXPECT_EQ(ApplicationFolders::PersistentDataPath(), data.string());
    EXPECT_EQ(ApplicationFolders::TemporaryCachePath(), cache.string());
    EXPECT_TRUE(fs::is_directory(data));
    EXPECT_TRUE(fs::is_directory(cache));
}

TEST_F(ApplicationFoldersTest, DataAndStreamingAssetsAreNeverMade) {
    const fs::path data = folder / "assets";
    ApplicationFolders::SetDataPath(data.string());
    EXPECT_EQ(ApplicationFolders::DataPath(), data.string());
    EXPECT_EQ(ApplicationFolders::StreamingAssetsPath(), (data / "streaming").string());
    EXPECT_FALSE(fs::exists(data));
}

TEST_F(ApplicationFoldersTest, StreamingAssetsFollowTheDataPathUntilSet) {
    ApplicationFolders::SetDataPath("/game/assets");
    EXPECT_EQ(ApplicationFolders::StreamingAssetsPath(), "/game/assets/streaming");
    ApplicationFolders::SetDataPath("/other/assets");
    EXPECT_EQ(ApplicationFolders::StreamingAssetsPath(), "/other/assets/streaming");
    ApplicationFolders::SetStreamingAssetsPath("/media/streaming");
    ApplicationFolders::SetDataPath("/third/assets");
    EXPECT_EQ(ApplicationFolders::StreamingAssetsPath(), "/media/streaming");
}

TEST_F(ApplicationFoldersTest, DataPathComesFromTheEnvironmentFirst) {
    SetEnvironment("AIRPORT_ASSETS", "/opt/airport/assets");
    EXPECT_EQ(ApplicationFolders::DataPath(), "/opt/airport/assets");
    SetEnvironment("AIRPORT_ASSETS", nullptr);
    // The folder found depends on the machine and the build, so only the form of the path is
    // checked.
    const fs::path found = ApplicationFolders::DefaultDataPath();
    EXPECT_TRUE(found.is_absolute());
    EXPECT_EQ(found.filename(), "assets");
}

TEST_F(ApplicationFoldersTest, TemporaryCacheIsPerUserUnderTheSystemTempFolder) {
    const std::string expected =
        (fs::temp_directory_path() / ("airport-" + Engine::Text::ToString(static_cast<std::uint64_t>(getuid())))).string();
    EXPECT_EQ(ApplicationFolders::DefaultTemporaryCachePath(), expected);
}

TEST_F(ApplicationFoldersTest, ResetBringsTheDefaultsBack) {
    // Points the default into the temporary folder, so the directory made by the read below stays
    // inside it.
    SetEnvironment("XDG_DATA_HOME", folder.Path().c_str());
    ApplicationFolders::SetPersistentDataPath((folder / "custom").string());
    ApplicationFolders::ResetToDefaults();
    EXPECT_EQ(ApplicationFolders::PersistentDataPath(), (folder / "airport").string());
}

} // namespace
