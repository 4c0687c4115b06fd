// Image, material, mesh and video nodes: sprites loaded by reference name, textures read from a
// URL through the file cache (hits, misses, failures, cancels and a new URL mid-download), shader
// lookups by name, the mesh's colour map, the video events, and the nodes read from a data file.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/render/VideoClip.h"
#include "engine/resources/ApplicationFolders.h"
#include "engine/resources/Resources.h"
#include "framework/services/cache/CacheManager.h"
#include "framework/services/paths/FilenameHelper.h"
#include "framework/services/paths/SystemPath.h"
#include "support/ExpectThrow.h"
#include "support/RecordingLogHandler.h"
#include "support/TemporaryFolder.h"
#include "support/TestData.h"
#include "ui/data/SpriteReference.h"
#include "ui/data/UiDataFixture.h"
#include "ui/data/UiDataStorageNodeImage.h"
#include "ui/data/UiDataStorageNodeImageReference.h"
#include "ui/data/UiDataStorageNodeImageUrl.h"
#include "ui/data/UiDataStorageNodeMaterial.h"
#include "ui/data/UiDataStorageNodeMesh.h"
#include "ui/data/UiDataStorageNodeVideoClipValue.h"
#include "ui/data/UiDataStorageNodeVideoPlayer.h"

namespace {

using namespace UiDataTesting;
using namespace Kestrune::Ui;

// Binary mode keeps the bytes as they are on disk, with no line-end conversion, so two files can
// be compared exactly. A file that cannot be opened gives an empty string, not an error.
std::string Contents(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

/// A running UI manager (with its asset and cache managers) over the media fixture data, its
/// persistent data in a temporary folder, and one initialised asset for the test's nodes.
class MediaNodeTest : public UiDataTest {
protected:
    void SetUp() override {
        // OpenSSL starts on the main thread, as in the game (whose start-up computes digests first),
        // not in the first download's worker, whose thread state it would then never release.
        static_cast<void>(Kestrune::CacheManager::GetFilename("https://example.com/", ""));
        // Set before the initialiser starts the cache manager, so that cache files land in the
        // temporary folder. The path is a process-wide setting, which is why TearDown resets it.
        Engine::ApplicationFolders::SetPersistentDataPath((folder.Path() / "persistent").string());
        Engine::Resources::Initialise(Data());
        initialiser = Engine::SceneObject::Create("Initialiser")->AddComponent<UiTestInitialiser>();
        Frame();
        Frame();
        manager = initialiser->GetManager<TestUiManager>();
        ASSERT_TRUE(manager);
        ASSERT_TRUE(manager->CacheManager());
    }
    void TearDown() override {
        // The asset gets its manager from the first call to Initialised. Tests that only read the
        // panel file never make that call, and then there is nothing to shut down.
        if (asset->Manager()) asset->Shutdown();
        Engine::ApplicationFolders::ResetToDefaults();
    }

    static std::filesystem::path Data() { return TestSupport::TestData() / "ui" / "media"; }
    // Gives a file URL of a fixture image, so the download path is exercised without a network.
    // The file need not exist: "gone.png" is used for a failing address.
    static std::string ImageUrl(const std::string& file) {
        return Kestrune::FilenameHelper::GetFileUrl(Kestrune::SystemPath((Data() / "images" / file).string()));
    }
    static void Frame() { Engine::Application::Step(0.02); }
    /// Steps frames until `done`, at most 3000 of them a millisecond apart (downloads finish on a
    /// worker thread); whether it happened.
    static bool FramesUntil(const std::function<bool()>& done) {
        // The condition is tested before each step, so no frame runs if it already holds. It is
        // evaluated once more after the loop, so a predicate should have no side effects. When the
        // limit is reached the result is false and the caller's ASSERT stops the test.
        for (int frame = 0; frame < 3000 && !done(); ++frame) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            Frame();
        }
        return done();
    }
    /// The cache file of `url` in the folder "avatars".
    static std::filesystem::path CacheFile(const std::string& url) {
        return Kestrune::BasePath::Manipulator::GetAsString(Kestrune::CacheManager::GetPath("avatars", url, ""));
    }
    // The node is authored before the asset is initialised, so it is already part of the asset
    // when Initialise runs. Later calls in the same test find a manager set and do not initialise
    // a second time.
    template <typename T>
    Engine::Ref<T> Initialised(const std::string& identifier) {
        Engine::Ref<T> node = asset->Author<T>(identifier);
        if (!asset->Manager()) asset->Initialise(Engine::Ref<UiManager>(manager.TryGet()));
        return node;
    }
    Engine::Ref<UiDataStorageNodeImageUrl> CachedUrlNode() {
        Engine::Ref<UiDataStorageNodeImageUrl> node = Initialised<UiDataStorageNodeImageUrl>("avatar");
        // The folder name must be set before the first SetUrl, because it decides whether a
        // download goes through the file cache; it matches the folder that CacheFile looks in.
        node->cacheFolder.SetValue("avatars");
        return node;
    }

    // Declared before the asset and the managers, and so destroyed after them: the folder is still
    // there while they are released.
    TestSupport::TemporaryFolder folder;
    TestSupport::LoggerStateGuard logger;
    Engine::Ref<TestAsset> asset = Engine::DataObject::CreateInstance<TestAsset>();
    Engine::Ref<UiTestInitialiser> initialiser;
    Engine::Ref<TestUiManager> manager;
};

TEST_F(MediaNodeTest, ImageReferenceLoadsTheSpriteOnceAndClearsItWhenTheLoadFails) {
    const auto image = Initialised<UiDataStorageNodeImageReference>("badge");
    image->SetReference("Media/coin");
    // The handle is kept so that the second SetReference can be shown to leave the running load
    // alone instead of replacing it with an equal one.
    const auto firstLoad = image->handle;
    ASSERT_TRUE(firstLoad);
    image->SetReference("Media/coin");
    EXPECT_EQ(image->handle, firstLoad) << "the same name starts no second load";
    ASSERT_TRUE(FramesUntil([&] { return !image->Loading(); }));
    ASSERT_TRUE(image->sprite.Assigned());
    EXPECT_TRUE(image->sprite.Value() == Engine::Resources::Load<SpriteReference>("Media/coin")->sprite);
    // Needed beside the comparison above, which would also hold if both sprites were null.
    EXPECT_TRUE(image->sprite.Value());

    // A name with no asset: the name and the sprite are cleared, and the same name may be tried again.
    image->SetReference("Media/nothing");
    ASSERT_TRUE(FramesUntil([&] { return !image->Loading(); }));
    EXPECT_FALSE(image->imageReference.Assigned());
    EXPECT_FALSE(image->sprite.Assigned());
    image->SetReference("Media/nothing");
    // The failure cleared the stored name, so this request is not taken for a repeat of the same
    // name and a new load starts.
    EXPECT_TRUE(image->Loading());
}

TEST_F(MediaNodeTest, ImageReferenceNewNameOrUnsetCancelsTheRunningLoad) {
    const auto image = Initialised<UiDataStorageNodeImageReference>("badge");
    // The failing name goes first on purpose: if its load were left running, its failure would
    // arrive later and clear "Media/coin".
    image->SetReference("Media/nothing");
    image->SetReference("Media/coin");
    ASSERT_TRUE(FramesUntil([&] { return !image->Loading(); }));
    EXPECT_EQ(image->imageReference.Value(), "Media/coin") << "the cancelled load's failure must not clear the new name";
    EXPECT_TRUE(image->sprite.Assigned());

    image->Unset();
    image->SetReference("Media/coinsprite");
    // Unset both clears the node and cancels the load, and it does so at once: Loading is false
    // before any frame. The five frames then give a late delivery the chance to show itself.
    image->Unset();
    EXPECT_FALSE(image->Loading());
    for (int frame = 0; frame < 5; ++frame) Frame();
    EXPECT_FALSE(image->sprite.Assigned()) << "a cancelled load delivers nothing";
    EXPECT_FALSE(image->imageReference.Assigned());

    // This node belongs to a second asset that is never initialised, so it has no manager to load
    // through. SetReference throws straight away, naming the node and the reference.
    const auto loose = Engine::DataObject::CreateInstance<TestAsset>()->Author<UiDataStorageNodeImageReference>("loose");
    TestSupport::ExpectThrows<Engine::InvalidOperationException>([&] { loose->SetReference("Media/coin"); },
                                                                 "The image reference 'loose' has no UI manager to load 'Media/coin' with");
}

TEST_F(MediaNodeTest, ImageUrlWithoutCacheFolderDownloadsDirectly) {
    const auto node = Initialised<UiDataStorageNodeImageUrl>("avatar");
    node->SetUrl(ImageUrl("wide.png"));
    ASSERT_TRUE(FramesUntil([&] { return node->texture.Assigned(); }));
    // The fixture images differ in size, wide.png being 4 by 2 and tall.png 2 by 6, so the tests
    // tell from the size which file a texture came from.
    EXPECT_EQ(node->texture.Value()->width, 4);
    EXPECT_EQ(node->texture.Value()->height, 2);
    EXPECT_FALSE(node->Busy());
    // Without a cache folder on the node the cache is bypassed, and not even the directory is
    // created.
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "persistent" / "Data" / "avatars"));
}

TEST_F(MediaNodeTest, ImageUrlCacheMissDownloadsAndWritesTheBytes) {
    const auto node = CachedUrlNode();
    const std::string url = ImageUrl("wide.png");
    node->SetUrl(url);
    // Waits for the release of the cache file as well as for the texture, so that the comparison
    // below does not read a file that is still in use.
    ASSERT_TRUE(FramesUntil([&] { return node->texture.Assigned() && manager->CacheManager()->HeldCount() == 0; }));
    EXPECT_EQ(node->texture.Value()->width, 4);
    EXPECT_EQ(Contents(CacheFile(url)), Contents(Data() / "images" / "wide.png"));
}

TEST_F(MediaNodeTest, ImageUrlCacheHitReadsTheFileAndWritesNothing) {
    const auto node = CachedUrlNode();
    // The address itself serves nothing: only the cached file can give the image.
    const std::string url = ImageUrl("gone.png");
    // The cache is filled by hand before the URL is set. The directories have to be made first
    // because copy_file does not create missing parents.
    std::filesystem::create_directories(CacheFile(url).parent_path());
    std::filesystem::copy_file(Data() / "images" / "tall.png", CacheFile(url));
    // Taken after the copy and compared after the load: an unchanged write time shows that a hit
    // does not write the file again.
    const auto written = std::filesystem::last_write_time(CacheFile(url));
    node->SetUrl(url);
    ASSERT_TRUE(FramesUntil([&] { return node->texture.Assigned(); }));
    EXPECT_EQ(node->texture.Value()->width, 2);
    EXPECT_EQ(node->texture.Value()->height, 6);
    EXPECT_EQ(std::filesystem::last_write_time(CacheFile(url)), written);
    EXPECT_EQ(manager->CacheManager()->HeldCount(), 0u);
}

TEST_F(MediaNodeTest, ImageUrlFailedDownloadWritesNothingAndMayBeRetried) {
    TestSupport::RecordingLogHandler recorded;
    const auto installed = recorded.Install();
    const auto node = CachedUrlNode();
    struct Row {
        const char* name;
        std::string url;
        bool cached;
    };
    // The rows fail at different points: nothing to download, downloaded bytes that are no image,
    // and a cached file that cannot be decoded. Each must end in the same state, with no texture,
    // no URL, no cache file and nothing held.
    for (const Row& row : {Row{"missing file", ImageUrl("gone.png"), false}, Row{"not an image", ImageUrl("broken.png"), false},
                           Row{"unreadable cached file", ImageUrl("other.png"), true}}) {
        SCOPED_TRACE(row.name);
        if (row.cached) {
            std::filesystem::create_directories(CacheFile(row.url).parent_path());
            // The stream is a temporary, so it is flushed and closed at the end of this statement,
            // before SetUrl makes the node read the file. For this row the later check on the
            // cache file means that the bad file was deleted.
            std::ofstream(CacheFile(row.url)) << "garbage";
        }
        node->SetUrl(row.url);
        ASSERT_TRUE(FramesUntil([&] { return !node->Busy(); }));
        EXPECT_FALSE(node->texture.Assigned());
        EXPECT_FALSE(node->imageUrl.Assigned()) << "the URL is forgotten, so setting it again retries";
        EXPECT_FALSE(std::filesystem::exists(CacheFile(row.url))) << "a failure leaves no cache file to serve later";
        EXPECT_EQ(manager->CacheManager()->HeldCount(), 0u);
        // Setting the same URL again must start a new request. Its end is awaited too, so that the
        // next row starts with an idle node.
        node->SetUrl(row.url);
        EXPECT_TRUE(node->Busy());
        ASSERT_TRUE(FramesUntil([&] { return !node->Busy(); }));
    }
    ASSERT_FALSE(recorded.Texts().empty());
    // rfind with position 0 tests for a prefix: it returns 0 only if the text starts with it. The
    // reason after the last colon is left open, and front() is the warning from the first attempt
    // of the first row.
    EXPECT_EQ(recorded.Texts().front().rfind("Warning: The image of 'avatar' could not be read from " + ImageUrl("gone.png") + ": ", 0), 0u)
        << recorded.Texts().front();
}

TEST_F(MediaNodeTest, ImageUrlNewUrlOrCancelStopsTheRunningDownloadAndReleasesTheFile) {
    const auto node = CachedUrlNode();
    const std::string first = ImageUrl("wide.png");
    node->SetUrl(first);
    // The cache file is claimed inside SetUrl, before any frame, so exactly one is held at this
    // point.
    EXPECT_EQ(manager->CacheManager()->HeldCount(), 1u);
    const std::string second = ImageUrl("tall.png");
    node->SetUrl(second);
    ASSERT_TRUE(FramesUntil([&] { return node->texture.Assigned() && manager->CacheManager()->HeldCount() == 0; }));
    // The first image would give a width of 4. That its cache file is also missing shows that the
    // stopped download did not write either.
    EXPECT_EQ(node->texture.Value()->width, 2) << "the stopped download delivers nothing";
    EXPECT_FALSE(std::filesystem::exists(CacheFile(first)));
    EXPECT_TRUE(std::filesystem::exists(CacheFile(second)));

    // Clears the node first, so that the texture check at the end of this step cannot be met by
    // the image loaded earlier.
    node->Unset();
    node->SetUrl(first);
    node->Cancel();
    EXPECT_FALSE(node->Busy());
    EXPECT_EQ(manager->CacheManager()->HeldCount(), 0u) << "a cancel releases the cache file";
    for (int frame = 0; frame < 5; ++frame) Frame();
    EXPECT_FALSE(std::filesystem::exists(CacheFile(first)));
    EXPECT_FALSE(node->texture.Assigned());

    // A request that waits for a file someone else holds is taken out of the queue by a cancel.
    std::shared_ptr<Kestrune::CacheManager::IFilePath> held;
    // The file is free, so the callback runs within this call and the next line can assert the
    // path without stepping a frame. From here on the test is the holder.
    manager->CacheManager()->GetPath("avatars", first, [&](std::shared_ptr<Kestrune::CacheManager::IFilePath> path) { held = path; }, "");
    ASSERT_TRUE(held);
    node->Unset();
    node->SetUrl(first);
    // The node has a handle even though its request is still queued, and that handle is what lets
    // Cancel withdraw it.
    EXPECT_TRUE(node->handle);
    node->Cancel();
    // Giving the file up would pass it to the next request in the queue. A count of 0 afterwards
    // shows that the cancelled request was no longer there to take it.
    held->Dispose();
    EXPECT_EQ(manager->CacheManager()->HeldCount(), 0u);
    EXPECT_FALSE(node->Busy());
}

TEST_F(MediaNodeTest, MaterialFindsTheFirstShaderOfANameAndMeshKeepsTheFirstOfARepeatedId) {
    TestSupport::RecordingLogHandler recorded;
    const auto installed = recorded.Install();
    const auto panel = Engine::Resources::Load<UiDataStorageAsset>("Media/Panel");
    ASSERT_TRUE(panel);
    // The storage list holds nodes by their base type, so the first one is cast to the wanted
    // type. A mismatch gives a null pointer, which the ASSERT below catches.
    const auto material = Engine::Ref<UiDataStorageNodeMaterial>(
        dynamic_cast<UiDataStorageNodeMaterial*>(panel->GetSpecificDataStorage<UiDataStorageNodeMaterial>()->front().TryGet()));
    ASSERT_TRUE(material);
    ASSERT_EQ(material->colourShaderValue.size(), 2u);
    // Compares addresses, not values: FindShader returns a pointer into the list that it is given,
    // here to the second entry, and null when no name matches.
    EXPECT_EQ(UiDataStorageNodeMaterial::FindShader(material->colourShaderValue, "_Edge"), &material->colourShaderValue[1]);
    EXPECT_EQ(UiDataStorageNodeMaterial::FindShader(material->colourShaderValue, "_edge"), nullptr) << "names compare exactly";
    ASSERT_NE(UiDataStorageNodeMaterial::FindShader(material->floatShaderValue, "_Amount"), nullptr);
    EXPECT_EQ(UiDataStorageNodeMaterial::FindShader(material->floatShaderValue, "_Amount")->Value(), 0.5f);
    EXPECT_EQ(UiDataStorageNodeMaterial::FindShader(material->floatShaderValue, "_Tint"), nullptr);

    const auto mesh = Engine::Ref<UiDataStorageNodeMesh>(
        dynamic_cast<UiDataStorageNodeMesh*>(panel->GetSpecificDataStorage<UiDataStorageNodeMesh>()->front().TryGet()));
    ASSERT_TRUE(mesh);
    const auto& map = mesh->ShaderColourMap();
    ASSERT_EQ(map.size(), 2u);
    // The map points at the colours inside shaderColourList and does not copy them. With "_Body"
    // listed twice, the entry must be the one at index 0, and the repeat does not add to the size
    // of 2.
    EXPECT_EQ(map.at("_Body"), &mesh->shaderColourList[0].colour);
    EXPECT_EQ(map.at("_Body")->Value(), Engine::Colour(1.0f, 1.0f, 1.0f, 1.0f));
    // A colour without a value still gets its entry in the map, so callers have to check Assigned
    // and not just whether the name is found.
    EXPECT_FALSE(map.at("_Wing")->Assigned());
    // A second call returns the same map object. The single warning expected below also shows that
    // the unchanged list is not read again.
    EXPECT_EQ(&mesh->ShaderColourMap(), &map);
    EXPECT_EQ(recorded.Texts(), (std::vector<std::string>{"Warning: The mesh node 'plane' lists the shader colour '_Body' more than once: the first is used"}));

    // A list that grows is read again.
    mesh->shaderColourList.push_back({});
    // The name is filled in after the entry is added but before the next ShaderColourMap call,
    // which is when the list is read.
    mesh->shaderColourList.back().id = "_Tail";
    EXPECT_EQ(mesh->ShaderColourMap().count("_Tail"), 1u);
}

TEST_F(MediaNodeTest, AuthoredImageAndVideoNodesLoadWithTheirValues) {
    const auto panel = Engine::Resources::Load<UiDataStorageAsset>("Media/Panel");
    ASSERT_TRUE(panel);
    const auto image = Engine::Ref<UiDataStorageNodeImage>(
        dynamic_cast<UiDataStorageNodeImage*>(panel->GetSpecificDataStorage<UiDataStorageNodeImage>()->front().TryGet()));
    ASSERT_TRUE(image);
    // Compares identity: loading the same path separately gives the very sprite that the panel
    // refers to, not a copy.
    EXPECT_TRUE(image->sprite.Value() == Engine::Resources::Load<Engine::UI::Sprite>("Media/coinsprite"));
    EXPECT_EQ(image->colour.Value(), Engine::Colour(1.0f, 0.8f, 0.0f, 1.0f));
    EXPECT_EQ(image->fillAmount.Value(), 0.25f);
    // Fields that the data file leaves out stay unassigned, which is different from holding a
    // default value.
    EXPECT_FALSE(image->disabled.Assigned());
    EXPECT_FALSE(image->material.Assigned());

    const auto avatar = Engine::Ref<UiDataStorageNodeImageUrl>(
        dynamic_cast<UiDataStorageNodeImageUrl*>(panel->GetSpecificDataStorage<UiDataStorageNodeImageUrl>()->front().TryGet()));
    ASSERT_TRUE(avatar);
    EXPECT_EQ(avatar->cacheFolder.Value(), "avatars");

    const auto video = Engine::Ref<UiDataStorageNodeVideoPlayer>(
        dynamic_cast<UiDataStorageNodeVideoPlayer*>(panel->GetSpecificDataStorage<UiDataStorageNodeVideoPlayer>()->front().TryGet()));
    ASSERT_TRUE(video);
    EXPECT_EQ(video->url.Value(), "https://example.com/intro.mp4");
    ASSERT_TRUE(video->videoClip.Value());
    EXPECT_EQ(video->videoClip.Value()->length(), 4.5);
    EXPECT_FALSE(video->cacheUrl.Assigned());
}

TEST_F(MediaNodeTest, VideoPlayerReadsASharedClipAndRaisesItsEvents) {
    // Authored directly on the asset, before Initialised is called for the video node, so both
    // nodes are there when the asset is initialised.
    const auto shared = asset->Author<UiDataStorageNodeVideoClipValue>("trailer");
    shared->value = Engine::VideoClip::Create("Trailer", 10.0, 640, 360);
    const auto video = Initialised<UiDataStorageNodeVideoPlayer>("intro");
    // The video node has no clip of its own at this point and reads the shared node's value
    // through this reference.
    video->videoClip.referenceValue = Engine::Ref<UiDataStorageNode>(shared.TryGet());
    ASSERT_TRUE(video->videoClip.Assigned());
    EXPECT_EQ(video->videoClip.Value()->name(), "Trailer");
    const auto other = Engine::VideoClip::Create("Other", 1.0, 1, 1);
    // The override is seen through the reference at once, so the video node does not keep a copy
    // of the shared clip.
    shared->Override(other);
    EXPECT_TRUE(video->videoClip.Value() == other);
    // A value set on the node itself takes precedence over the reference. Setting a null clip
    // counts as a value, so it does not fall back to the shared one.
    video->videoClip.SetValue(Engine::Ref<Engine::VideoClip>());
    EXPECT_FALSE(video->videoClip.Value()) << "the current value wins, also when it is none";

    std::vector<std::string> events;
    video->OnVideoClipReady(); // no subscriber: nothing happens
    video->VideoClipIsReady += [&] { events.push_back("ready"); };
    video->VideoClipHasReachedEnd += [&] { events.push_back("end"); };
    video->OnVideoClipReady();
    video->OnVideoEndReached();
    video->OnVideoEndReached();
    // There is one "ready" although OnVideoClipReady ran twice, because the first call came before
    // the subscription and is not replayed. Both "end" entries appear, since repeated calls are
    // not merged.
    EXPECT_EQ(events, (std::vector<std::string>{"ready", "end", "end"}));
}

} // namespace
