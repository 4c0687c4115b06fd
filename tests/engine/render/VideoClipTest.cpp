/*
 * Checks that video clips get the same validation whether they come from a data file or are
 * created at run time. A bad file raises a DataFileException that says where the file is and which
 * member is wrong, while a bad argument raises an ArgumentOutOfRangeException with the parameter's
 * name. Loads go through Resources, which must first be given its root folder.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "engine/render/VideoClip.h"
#include "engine/resources/Resources.h"
#include "engine/scene/DataFileException.h"
#include "support/ExpectThrow.h"
#include "support/TestData.h"
#include "support/TestEngine.h"

namespace {

using namespace Engine;

TEST(VideoClip, AuthoredClipLoadsFromItsDataFile) {
    TestEngine engine;
    Resources::Initialise(TestSupport::TestData() / "videoclips");
    const Ref<VideoClip> clip = Resources::Load<VideoClip>("videos/intro");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name(), "intro");
    EXPECT_EQ(clip->length(), 12.5);
    EXPECT_EQ(clip->width(), 720);
    EXPECT_EQ(clip->height(), 1280);
    // The path differs from the first in letter case alone and gives the same clip object, so the
    // lookup ignores case and does not load a second copy.
    EXPECT_TRUE(Resources::Load<VideoClip>("Videos/Intro") == clip) << "a file is read once";
}

TEST(VideoClip, LoadOfABadClipNamesTheFileAndTheMember) {
    TestEngine engine;
    Resources::Initialise(TestSupport::TestData() / "videoclips");
    struct Row {
        const char* path;
        const char* message;
    };
    for (const Row& row : {Row{"videos/negative", "length: a clip lasts a finite number of seconds, 0 or more, not -2"},
                           Row{"videos/narrow", "width: a frame is 0 or more pixels wide, not -1"}}) {
        SCOPED_TRACE(row.path);
        try {
            Resources::Load<VideoClip>(row.path);
            // Reached when the load returns normally. The failure is not fatal, so the next row
            // still runs.
            ADD_FAILURE() << "the load did not fail";
        } catch (const DataFileException& error) {
            const std::string text = error.what();
            // The request was in lower case, but the message must show the folder as "Videos". Two
            // parts of the text are searched for, so the rest of it may vary.
            EXPECT_NE(text.find("videoclips/resources/Videos/"), std::string::npos) << text;
            EXPECT_NE(text.find(row.message), std::string::npos) << text;
        }
    }
}

TEST(VideoClip, RunTimeClipRefusesABadLengthOrSize) {
    TestEngine engine;
    const Ref<VideoClip> clip = VideoClip::Create("Advert", 30.0, 1080, 1920);
    EXPECT_EQ(clip->name(), "Advert");
    EXPECT_EQ(clip->length(), 30.0);
    // The text begins with the member name "length", as for a file, while the exception's
    // parameter name is that of the argument, "lengthSeconds".
    TestSupport::ExpectThrows<ArgumentOutOfRangeException>([] { VideoClip::Create("Bad", -0.5, 1, 1); },
                                                           "length: a clip lasts a finite number of seconds, 0 or more, not -0.5",
                                                           "lengthSeconds");
    // The length and width are valid here, so the error can come from the height alone.
    TestSupport::ExpectThrows<ArgumentOutOfRangeException>([] { VideoClip::Create("Bad", 1.0, 4, -3); },
                                                           "height: a frame is 0 or more pixels high, not -3", "height");
}

} // namespace
