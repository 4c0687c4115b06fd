/*
 * Checks the Android intents that sharing produces by reading those the bridge has recorded. A
 * test calls Share or ShareImage and then compares the action, extras and streams of the recorded
 * intent. The bridge's state is static, so the fixture resets it around each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/lang/Exception.h"
#include "engine/platform/AndroidBridge.h"
#include "framework/services/paths/SystemPath.h"
#include "framework/services/sharing/SocialSharingHelper.h"
#include "support/ExpectThrow.h"

namespace {

using Engine::AndroidBridge;
using Engine::AndroidIntent;
using Kestrune::SocialSharingHelper;
using Strings = std::vector<std::string>;

class SocialSharingHelperTest : public ::testing::Test {
protected:
    void SetUp() override { AndroidBridge::ResetToDefaults(); }
    // Also clears the failure that the last test switches on, which would otherwise reach later
    // users of the bridge.
    void TearDown() override { AndroidBridge::ResetToDefaults(); }
};

TEST_F(SocialSharingHelperTest, AUrlGoesAsTheOneStreamAndWinsOverFiles) {
    // A file is passed along with the URL, so the single stream below shows that the URL replaces
    // the files and does not join them.
    SocialSharingHelper::Share("body", "subject", false, "", "https://example.com/a", Strings{"/tmp/x.png"});
    ASSERT_EQ(AndroidBridge::RequestedIntents().size(), 1u);
    const AndroidIntent intent = AndroidBridge::RequestedIntents()[0];
    EXPECT_EQ(intent.action, AndroidIntent::ACTION_SEND_MULTIPLE);
    EXPECT_EQ(intent.type, "*/*");
    // The whole list is compared, so an additional extra or a different order fails as well.
    EXPECT_EQ(intent.extras, (std::vector<std::pair<std::string, std::string>>{{AndroidIntent::EXTRA_SUBJECT, "subject"},
                                                                                {AndroidIntent::EXTRA_TEXT, "body"}}));
    EXPECT_EQ(intent.streams, Strings{"https://example.com/a"});
}

TEST_F(SocialSharingHelperTest, ShareImageWrapsTheFileInAChooser) {
    SocialSharingHelper::ShareImage("look", "My airport", Kestrune::SystemPath("/data/Screenshot/shot.png"));
    // One intent is requested, the chooser; the intent that carries the image is nested in its
    // chooserTarget.
    ASSERT_EQ(AndroidBridge::RequestedIntents().size(), 1u);
    const AndroidIntent chooser = AndroidBridge::RequestedIntents()[0];
    EXPECT_EQ(chooser.action, AndroidIntent::ACTION_CHOOSER);
    EXPECT_EQ(chooser.Extra(AndroidIntent::EXTRA_TITLE), "Select app to share with");
    ASSERT_EQ(chooser.chooserTarget.size(), 1u);
    // The path begins with a slash of its own, which gives three slashes after "file:".
    EXPECT_EQ(chooser.chooserTarget[0].streams, Strings{"file:///data/Screenshot/shot.png"});
    EXPECT_EQ(chooser.chooserTarget[0].Extra(AndroidIntent::EXTRA_TEXT), "look");
}

TEST_F(SocialSharingHelperTest, FilesInOrderWithoutAUrlAndErrorsReachTheCaller) {
    SocialSharingHelper::Share("b", "s", false, "", "", Strings{"/a.png", "/b.png"});
    // Having neither a URL nor files is allowed: the intent is still sent, with no streams.
    SocialSharingHelper::Share("b", "s", false, "", "", std::nullopt);
    const std::vector<AndroidIntent> intents = AndroidBridge::RequestedIntents();
    ASSERT_EQ(intents.size(), 2u);
    EXPECT_EQ(intents[0].streams, (Strings{"file:///a.png", "file:///b.png"}));
    EXPECT_TRUE(intents[1].streams.empty());
    // Set after the two good calls, so that just the next one fails. The exception has to pass
    // through Share, since the caller has no other sign of the failure.
    AndroidBridge::SetFailing(AndroidBridge::Call::StartActivity);
    TestSupport::ExpectThrows<Engine::InvalidOperationException>([] { SocialSharingHelper::Share("b", "s", true, "t", "", std::nullopt); },
                                                                 "startActivity failed.");
}

} // namespace
