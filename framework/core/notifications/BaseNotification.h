#pragma once

#include <string>

#include "engine/lang/Reflected.h"
#include "framework/core/notifications/INotification.h"

namespace Kestrune::NotificationManagement {

/// Base of most notification classes.
class BaseNotification : public Engine::Reflected, public INotification {
    ENGINE_REFLECTED(BaseNotification, Engine::Reflected)
    ENGINE_INTERFACES(INotification);

public:
    /// The notification's debug string.
    std::string ToString() const override;

protected:
    BaseNotification() = default;
};

} // namespace Kestrune::NotificationManagement
