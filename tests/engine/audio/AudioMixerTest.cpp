/*
 * Checks the audio mixer's exposed parameters and group tree, and how clips and mixers are read
 * from JSON descriptors. Most mixer tests parse one small descriptor held in the source, finish
 * its loading by hand and query the result. A table of broken descriptors pins the exact error
 * texts, and the last test goes through real files and the resource loader to see what keeps an
 * asset loaded.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioSource.h"
#include "engine/object/SceneObject.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/Application.h"
#include "engine/scene/DataFileException.h"
#include "engine/scene/DataFileReader.h"
#include "support/ExpectThrow.h"
#include "support/TemporaryFolder.h"
#include "support/TestEngine.h"

namespace {

using namespace Engine;

// Shared by the fixture and the file-loading test. The parent group is listed before its children,
// as the reader demands, and -6 differs from the other values so that a reset to the authored
// value can be told from a reset to 0.
constexpr const char* kMixer = R"({"class": "Engine.AudioMixer", "fields": {
    "groups": ["Master", "Master/MasterSfx", "Master/MasterMusic"],
    "exposedParameters": {"MasterVolume": 0, "MasterSfxVolume": -6, "MasterMusicVolume": 0}}})";

/// A data asset read from text, its enable steps run.
Ref<DataObject> ReadAsset(const std::string& text, const std::string& file) {
    const DataFileReader::LoadedData loaded = DataFileReader::ReadDataAsset(DataFileReader::Parse(text, file), "Asset", {});
    // Reading only creates the objects; loading is finished in a second pass, once the whole set
    // exists. An exception from parsing or reading passes straight to the caller, which the error
    // tests rely on.
    for (const Ref<DataObject>& made : loaded.made) DataObject::FinishLoading(made);
    return loaded.asset;
}

class AudioMixerTest : public ::testing::Test {
protected:
    void SetUp() override { mixer_ = ReadAsset(kMixer, "MasterMixer.json").As<AudioMixer>(); }

    // Declared before mixer_, so the engine is constructed first and destroyed last, after the
    // mixer reference is gone.
    TestEngine engine_;
    Ref<AudioMixer> mixer_;
};

TEST_F(AudioMixerTest, ParameterRoundTripsInDecibelsAndAnUnknownOneIsRefused) {
    EXPECT_EQ(mixer_->GetFloat("MasterSfxVolume"), -6.0f);
    EXPECT_TRUE(mixer_->SetFloat("MasterMusicVolume", -80.0f));
    EXPECT_EQ(mixer_->GetFloat("MasterMusicVolume"), -80.0f);
    EXPECT_TRUE(mixer_->SetFloat("MasterMusicVolume", 0.0f));
    EXPECT_EQ(mixer_->GetFloat("MasterMusicVolume"), 0.0f);

    EXPECT_FALSE(mixer_->SetFloat("MasterVoiceVolume", -80.0f));
    // An unknown name yields an empty optional, which keeps it apart from a parameter that is
    // really 0 dB.
    EXPECT_EQ(mixer_->GetFloat("MasterVoiceVolume"), std::nullopt);
    // Names are exact.
    EXPECT_FALSE(mixer_->SetFloat("mastervolume", -80.0f));
    // The miss in letter case must not have changed the real parameter.
    EXPECT_EQ(mixer_->GetFloat("MasterVolume"), 0.0f);
}

TEST_F(AudioMixerTest, RefusesAValueThatIsNotFiniteAndClearsBackToTheAuthoredOne) {
    EXPECT_FALSE(mixer_->SetFloat("MasterVolume", std::numeric_limits<float>::quiet_NaN()));
    // A refused value leaves the earlier one in place.
    EXPECT_EQ(mixer_->GetFloat("MasterVolume"), 0.0f);
    mixer_->SetFloat("MasterSfxVolume", -80.0f);
    EXPECT_TRUE(mixer_->ClearFloat("MasterSfxVolume"));
    // Clearing goes back to the -6 of the descriptor, not to 0.
    EXPECT_EQ(mixer_->GetFloat("MasterSfxVolume"), -6.0f);
    EXPECT_FALSE(mixer_->ClearFloat("Unknown"));
}

TEST_F(AudioMixerTest, GroupsAreFoundByPathAndKnowTheirMixer) {
    std::vector<std::string> names;
    for (const Ref<AudioMixerGroup>& group : mixer_->FindMatchingGroups("Master")) names.push_back(group->name());
    // "Master" occurs in all three paths, and the matches come in the order the descriptor lists
    // them. A group's name is the last part of its path: "Master/MasterSfx" is named "MasterSfx".
    EXPECT_EQ(names, (std::vector<std::string>{"Master", "MasterSfx", "MasterMusic"}));

    const std::vector<Ref<AudioMixerGroup>> sfx = mixer_->FindMatchingGroups("MasterSfx");
    // An assertion rather than an expectation, since the next lines index the first element.
    ASSERT_EQ(sfx.size(), 1u);
    EXPECT_EQ(sfx[0]->path(), "Master/MasterSfx");
    EXPECT_EQ(sfx[0]->audioMixer(), mixer_);
    EXPECT_TRUE(mixer_->FindMatchingGroups("Voice").empty());
    EXPECT_EQ(mixer_->outputAudioMixerGroup()->name(), "Master");
    // The same objects each time, so a source's Ref stays valid.
    EXPECT_EQ(mixer_->FindMatchingGroups("MasterSfx")[0], sfx[0]);
}

TEST_F(AudioMixerTest, DestroyingTheMixerTakesItsGroupsAlong) {
    Ref<AudioSource> source = SceneObject::Create("Speaker")->AddComponent<AudioSource>();
    source->SetOutputAudioMixerGroup(mixer_->FindMatchingGroups("MasterMusic")[0]);
    Object::DestroyImmediate(mixer_);
    // The source still holds its reference, but the group behind it died with the mixer, so the
    // reference tests false.
    EXPECT_FALSE(source->outputAudioMixerGroup());
}

// One row of the error table: the test's name suffix, the descriptor and the full message
// expected. GoogleTest needs the suffixes unique and made of letters, digits or underscores.
struct BrokenDescriptor {
    const char* name;
    const char* text;
    const char* message;
};

class AudioDescriptorErrors : public ::testing::TestWithParam<BrokenDescriptor> {
protected:
    TestEngine engine_;
};

TEST_P(AudioDescriptorErrors, NameTheFileAndTheMember) {
    // The file name is just a label handed to the parser; nothing is read from disk, and the label
    // must lead the message.
    TestSupport::ExpectThrows<DataFileException>([] { ReadAsset(GetParam().text, "audio/Broken.json"); }, GetParam().message);
}

// Two message shapes are pinned. A value of the wrong type is reported at the joined member path
// ("Engine.AudioClip.length: expected a number"), while one that has the right type but breaks a
// rule gets the class, then the member, then the rule. List indices count from 0, so groups[1] is
// the second entry.
INSTANTIATE_TEST_SUITE_P(
    Audio, AudioDescriptorErrors,
    ::testing::Values(
        BrokenDescriptor{"NegativeClipLength", R"({"class": "Engine.AudioClip", "fields": {"length": -2}})",
                         "audio/Broken.json: Engine.AudioClip: length: a clip lasts a finite number of seconds, 0 or more, not -2"},
        BrokenDescriptor{"ClipLengthNotANumber", R"({"class": "Engine.AudioClip", "fields": {"length": "long"}})",
                         "audio/Broken.json: Engine.AudioClip.length: expected a number"},
        BrokenDescriptor{"GroupWithoutItsParent", R"({"class": "Engine.AudioMixer", "fields": {"groups": ["Master", "Music/Loud"]}})",
                         "audio/Broken.json: Engine.AudioMixer: groups[1]: \"Music/Loud\" needs its parent group \"Music\" listed before it"},
        BrokenDescriptor{"RepeatedGroup", R"({"class": "Engine.AudioMixer", "fields": {"groups": ["Master", "Master"]}})",
                         "audio/Broken.json: Engine.AudioMixer: groups[1]: \"Master\" is listed twice"},
        BrokenDescriptor{"EmptyGroupName", R"({"class": "Engine.AudioMixer", "fields": {"groups": ["Master", "Master/"]}})",
                         "audio/Broken.json: Engine.AudioMixer: groups[1]: \"Master/\" is not a group path (names joined by '/')"},
        BrokenDescriptor{"ParameterNotANumber", R"({"class": "Engine.AudioMixer", "fields": {"exposedParameters": {"Volume": true}}})",
                         "audio/Broken.json: Engine.AudioMixer.exposedParameters[Volume]: expected a number"}),
    [](const ::testing::TestParamInfo<BrokenDescriptor>& info) { return std::string(info.param.name); });

TEST(AudioAssets, ClipsAndMixersLoadFromDescriptorsByPath) {
    TestEngine engine;
    TestSupport::TemporaryFolder folder;
    std::filesystem::create_directories(folder / "resources" / "Audio");
    // The stream is a temporary, destroyed at the end of the statement, so the file is flushed and
    // closed before the loader looks for it.
    std::ofstream(folder / "resources" / "Audio" / "Jingle.json") << R"({"class": "Engine.AudioClip", "fields": {"length": 2.5}})";
    std::ofstream(folder / "resources" / "Audio" / "MasterMixer.json") << kMixer;
    Resources::Initialise(folder.Path());

    // The path ignores letter case and has no extension, yet the clip keeps the file's own
    // spelling, "Jingle".
    const Ref<AudioClip> clip = Resources::Load<AudioClip>("audio/jingle");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name(), "Jingle");
    EXPECT_EQ(clip->length(), 2.5f);
    const Ref<AudioMixer> mixer = Resources::Load<AudioMixer>("Audio/MasterMixer");
    ASSERT_TRUE(mixer);
    EXPECT_EQ(mixer->GetFloat("MasterSfxVolume"), -6.0f);

    // A source's clip and output group keep the clip and the group's mixer loaded.
    Ref<AudioSource> source = SceneObject::Create("Speaker")->AddComponent<AudioSource>();
    source->SetClip(clip);
    // The source refers to the group only; the mixer has to stay loaded through it.
    source->SetOutputAudioMixerGroup(mixer->FindMatchingGroups("MasterSfx")[0]);
    Resources::UnloadUnusedAssets();
    Application::Step(0.1);
    EXPECT_TRUE(clip);
    EXPECT_TRUE(mixer);
    // The same unload and step as before, now without the source. The local references are still
    // in scope but do not keep the assets alive, so both turn false.
    Object::DestroyImmediate(source->sceneObject());
    Resources::UnloadUnusedAssets();
    Application::Step(0.1);
    EXPECT_FALSE(clip);
    EXPECT_FALSE(mixer);
}

} // namespace
