#pragma once
// Shared by the asset bundle tests: the bundle sources of tests/data/engine/bundles/, and a fixture
// whose resources come from tests/data/engine/ (the fixture classes of ResourcesFixture.h) and whose
// persistent data folder, where the download cache lives, is a fresh temporary folder.

#include <filesystem>
#include <string>
#include <vector>

#include "engine/resources/ApplicationFolders.h"
#include "engine/resources/ResourcesFixture.h"
#include "engine/resources/bundles/BundleBuilder.h"
#include "support/TemporaryFolder.h"

namespace BundleTesting {

/// tests/data/engine/bundles/<name>.
inline std::filesystem::path Source(const std::string& name) { return ResourcesTesting::TestData() / "engine" / "bundles" / name; }

/// The bytes of the bundle "characters", packed from its source folder.
inline std::string CharactersBundle() { return Engine::BundleBuilder("characters").AddFolder(Source("characters")).Build(); }

/// Every regular file below a folder (none when it does not exist).
inline std::vector<std::filesystem::path> FilesBelow(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    for (auto it = std::filesystem::recursive_directory_iterator(folder, error); !error && it != std::filesystem::recursive_directory_iterator();
         it.increment(error))
        if (it->is_regular_file()) files.push_back(it->path());
    return files;
}

/// A clean engine with the test data's resources and a private persistent data folder.
class BundlesTest : public ResourcesTesting::ResourcesTest {
protected:
    void SetUp() override {
        ResourcesTest::SetUp();
        Engine::ApplicationFolders::SetPersistentDataPath((folder_ / "persistent").string());
    }
    void TearDown() override {
        Engine::ApplicationFolders::ResetToDefaults();
        ResourcesTest::TearDown();
    }

    TestSupport::TemporaryFolder folder_;
};

} // namespace BundleTesting
