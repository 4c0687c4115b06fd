#pragma once
// A notification of the view binding, kept with the UI data model until the view binding has a
// folder of its own: the button node's press sends it when no press event has a subscriber.

#include "engine/lang/Reflected.h"
#include "engine/object/Ref.h"
#include "framework/core/notifications/BaseNotification.h"

namespace Kestrune::Ui {

class UiDataStorageNodeButton;

/// A button node was pressed and nothing subscribed to its press.
class UiButtonNotification : public NotificationManagement::BaseNotification {
    ENGINE_REFLECTED(UiButtonNotification, NotificationManagement::BaseNotification)

public:
    explicit UiButtonNotification(Engine::Ref<UiDataStorageNodeButton> data) : Data(std::move(data)) {}

    /// The button pressed.
    Engine::Ref<UiDataStorageNodeButton> Data;
};

} // namespace Kestrune::Ui
