/*
 * Triggers a failed-download notification on the hub and checks that it reaches the listener of
 * its own type and not one waiting for a Ping, and that its reflected type name stays as pinned.
 */
#include <gtest/gtest.h>

#include "framework/core/assetmanagement/NotificationDownloadOfAssetBundlesFailed.h"
#include "framework/core/enginewrapper/NotificationObjectFixture.h"
#include "framework/core/notifications/NotificationManager.h"

namespace {

using Kestrune::AssetManagement::NotificationDownloadOfAssetBundlesFailed;

using DownloadOfAssetBundlesFailed = NotificationObjectTesting::NotificationObjectTest;

TEST_F(DownloadOfAssetBundlesFailed, ReachesOnlyItsOwnListenersUnderItsFrameworkName) {
    EXPECT_EQ(Engine::TypeOf<NotificationDownloadOfAssetBundlesFailed>().FullName(),
              "Kestrune.AssetManagement.NotificationDownloadOfAssetBundlesFailed");
    ManagerTesting::TestListener failures, pings;
    int failed = 0;
    int pinged = 0;
    Hub()->Listen<NotificationDownloadOfAssetBundlesFailed>(&failures, [&](NotificationDownloadOfAssetBundlesFailed&) { ++failed; });
    // Registered on the same hub, so a count of zero shows that delivery goes by notification
    // type.
    Hub()->Listen<ManagerTesting::Ping>(&pings, [&](ManagerTesting::Ping&) { ++pinged; });
    Hub()->Trigger(NotificationDownloadOfAssetBundlesFailed());
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(pinged, 0);
}

} // namespace
