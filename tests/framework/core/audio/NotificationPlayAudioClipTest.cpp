#include <gtest/gtest.h>

#include <memory>

#include "framework/core/audio/AudioClipProperties.h"
#include "framework/core/audio/NotificationPlayAudioClip.h"
#include "framework/core/enginewrapper/NotificationObjectFixture.h"
#include "framework/core/notifications/NotificationManager.h"

namespace {

using Kestrune::AudioManagement::AudioClipProperties;
using Kestrune::AudioManagement::NotificationPlayAudioClip;
using NotificationObjectTesting::NotificationObjectTest;

TEST(AudioClipProperties, KeepsTheAuthoringDefaultsBesideTheConstructorsArguments) {
    const AudioClipProperties defaults;
    EXPECT_EQ(defaults.clipName, "");
    EXPECT_TRUE(defaults.playOnAwake);
    EXPECT_FALSE(defaults.looped);
    EXPECT_EQ(defaults.volume, 1.0f);
    EXPECT_EQ(defaults.spatialBlend, 1.0f);
    EXPECT_FALSE(defaults.releaseClipOnCancel);

    const AudioClipProperties given("ui_click", 0.0f, true);
    EXPECT_EQ(given.clipName, "ui_click");
    EXPECT_EQ(given.spatialBlend, 0.0f);
    EXPECT_TRUE(given.looped);
    EXPECT_TRUE(given.playOnAwake);
}

using PlayAudioClip = NotificationObjectTest;

TEST_F(PlayAudioClip, ReachesItsListenersWithTheCallersPropertiesParentAndDelay) {
    const auto properties = std::make_shared<AudioClipProperties>("ui_click");
    const Engine::Ref<Engine::SceneObject> parent = Engine::SceneObject::Create("Speaker");
    ManagerTesting::TestListener audio;
    std::shared_ptr<AudioClipProperties> received;
    Engine::Ref<Engine::SceneObject> receivedParent;
    float receivedDelay = -1.0f;
    Hub()->Listen<NotificationPlayAudioClip>(&audio, [&](NotificationPlayAudioClip& notification) {
        received = notification.properties;
        receivedParent = notification.parent;
        receivedDelay = notification.delay;
    });

    Hub()->Trigger(NotificationPlayAudioClip(properties, parent, 0.5f));
    EXPECT_EQ(received, properties) << "the author's own settings, not a copy";
    EXPECT_EQ(receivedParent, parent);
    EXPECT_EQ(receivedDelay, 0.5f);

    Hub()->Trigger(NotificationPlayAudioClip(properties, nullptr, 0.0f));
    EXPECT_FALSE(receivedParent);
    EXPECT_EQ(receivedDelay, 0.0f);
}

TEST_F(PlayAudioClip, DebugStringsNameTheirClass) {
    const auto properties = std::make_shared<AudioClipProperties>("ui_click", 0.0f);
    const NotificationPlayAudioClip notification(properties, nullptr, 0.25f);
    EXPECT_EQ(properties->ToString(), "[AudioClipProperties]");
    EXPECT_EQ(notification.ToString(), "[NotificationPlayAudioClip]");
}

} // namespace
