#pragma once
// A notification of the view binding, kept with the UI data model until the view binding has a
// folder of its own: the toggle node sends it on a change when nothing subscribed to tickedAction.

#include "engine/lang/Reflected.h"
#include "engine/object/Ref.h"
#include "framework/core/notifications/BaseNotification.h"

namespace Kestrune::Ui {

class UiDataStorageNodeToggle;

/// A toggle node changed and nothing subscribed to its change.
class UiToggleNotification : public NotificationManagement::BaseNotification {
    ENGINE_REFLECTED(UiToggleNotification, NotificationManagement::BaseNotification)

public:
    UiToggleNotification(Engine::Ref<UiDataStorageNodeToggle> data, bool ticked) : Data(std::move(data)), Ticked(ticked) {}

    /// The toggle that changed.
    Engine::Ref<UiDataStorageNodeToggle> Data;
    /// Its new state.
    bool Ticked;
};

} // namespace Kestrune::Ui
