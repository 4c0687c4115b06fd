#pragma once

#include "engine/lang/Reflected.h"
#include "engine/object/Ref.h"
#include "framework/core/notifications/BaseNotification.h"

namespace Kestrune::Ui {

class UiDataStorageNodeInput;

/// Declared for listeners of input nodes; neither the input view nor the node sends it.
class UiInputNotification : public NotificationManagement::BaseNotification {
    ENGINE_REFLECTED(UiInputNotification, NotificationManagement::BaseNotification)

public:
    explicit UiInputNotification(Engine::Ref<UiDataStorageNodeInput> data) : Data(std::move(data)) {}

    /// The input node concerned.
    Engine::Ref<UiDataStorageNodeInput> Data;
};

} // namespace Kestrune::Ui
