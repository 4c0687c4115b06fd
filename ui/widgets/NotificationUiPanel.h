#pragma once
// Sent by the UI manager after a panel has loaded (Opened) and when it closes (Closed).

#include <cstdint>
#include <memory>

#include "engine/lang/Reflected.h"
#include "framework/core/notifications/INotification.h"
#include "ui/data/UiManager.h"

namespace Kestrune::Ui {

/// A panel opened or closed.
class NotificationUiPanel : public NotificationManagement::INotification {
    ENGINE_INTERFACES(NotificationManagement::INotification);

public:
    enum class State : std::int32_t { Opened = 0, Closed = 1 };

    NotificationUiPanel(std::shared_ptr<UiManager::Panel> panel, State state) : Panel(std::move(panel)), PanelState(state) {}

    const std::shared_ptr<UiManager::Panel> Panel;
    const State PanelState;
};

} // namespace Kestrune::Ui
