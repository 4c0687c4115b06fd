#pragma once

#include "framework/core/notifications/BaseNotification.h"

namespace Kestrune::AssetManagement {

/// Raised when a download of an asset bundle has failed; carries no data.
class NotificationDownloadOfAssetBundlesFailed : public NotificationManagement::BaseNotification {
    ENGINE_REFLECTED(NotificationDownloadOfAssetBundlesFailed, NotificationManagement::BaseNotification)

public:
    /// The notification (it has no fields).
    NotificationDownloadOfAssetBundlesFailed() = default;
};

} // namespace Kestrune::AssetManagement
