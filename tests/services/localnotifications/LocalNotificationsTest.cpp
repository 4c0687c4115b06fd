// The local-notification hand-offs: each notification carries its title to the listeners of its own
// class only, synchronously, and is a registered notification class of the framework's namespace.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/lang/Registry.h"
#include "engine/object/SceneObject.h"
#include "framework/core/notifications/INotificationListener.h"
#include "framework/core/notifications/NotificationManager.h"
#include "services/localnotifications/NotificationLocalNotificationOpened.h"
#include "services/localnotifications/NotificationLocalNotificationScheduled.h"
#include "support/TestEngine.h"

namespace {

using Kestrune::LocalNotifications::NotificationLocalNotificationOpened;
using Kestrune::LocalNotifications::NotificationLocalNotificationScheduled;
using Kestrune::NotificationManagement::NotificationManager;
using Strings = std::vector<std::string>;

// Adds nothing to the interface: what happens on a notification is decided by the callback given
// to Listen, and an instance only serves as the listener passed along with it.
class Listener : public virtual Kestrune::NotificationManagement::INotificationListener {};

TEST(LocalNotifications, EachHandOffReachesTheListenersOfItsOwnClassWithItsTitleAtOnce) {
    Engine::TestEngine engine;
    const Engine::Ref<NotificationManager> hub = Engine::SceneObject::Create("Notifications")->AddComponent<NotificationManager>();
    Listener scheduledListener, openedListener;
    // Both callbacks append to this one list, so it shows the order of the deliveries as well as
    // the class each came through. They hold it by reference, so it has to outlive the triggers.
    Strings heard;
    hub->Listen<NotificationLocalNotificationScheduled>(
        &scheduledListener, Engine::Action<NotificationLocalNotificationScheduled&>([&heard](NotificationLocalNotificationScheduled& n) {
            heard.push_back("scheduled " + n.title);
        }));
    hub->Listen<NotificationLocalNotificationOpened>(
        &openedListener,
        Engine::Action<NotificationLocalNotificationOpened&>([&heard](NotificationLocalNotificationOpened& n) { heard.push_back("opened " + n.title); }));

    hub->Trigger(NotificationLocalNotificationScheduled("Your planes are waiting"));
    // Nothing runs between Trigger and this check, so a delivery put off until later would leave
    // the list empty, and one to the wrong class would add an "opened" entry.
    EXPECT_EQ(heard, (Strings{"scheduled Your planes are waiting"})) << "delivered inside Trigger, to its class only";
    hub->Trigger(NotificationLocalNotificationOpened("Come back"));
    // An empty title is still delivered; the entry is then the bare prefix "scheduled " with its
    // trailing space.
    hub->Trigger(NotificationLocalNotificationScheduled(""));
    EXPECT_EQ(heard, (Strings{"scheduled Your planes are waiting", "opened Come back", "scheduled "}));

    // The registry knows the classes by dotted names, not by the C++ form with double colons.
    const Engine::Type* scheduled = Engine::Registry::Current().FindByName("Kestrune.LocalNotifications.NotificationLocalNotificationScheduled");
    const Engine::Type* opened = Engine::Registry::Current().FindByName("Kestrune.LocalNotifications.NotificationLocalNotificationOpened");
    // Stops the test here on a missing registration, since the next check goes through the
    // pointer.
    ASSERT_TRUE(scheduled && opened);
    EXPECT_TRUE(scheduled->IsSubclassOf(Engine::TypeOf<Kestrune::NotificationManagement::BaseNotification>()));
    EXPECT_EQ(NotificationLocalNotificationOpened().title, "");
}

} // namespace
