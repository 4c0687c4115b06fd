/*
 * Keeps an initialiser and a ready-made notification from Setup until the clip starts, when the
 * manager is looked up.
 */
#pragma once

#include <memory>

#include "engine/animation/timeline/PlayableBehaviour.h"
#include "engine/object/Ref.h"
#include "framework/core/initialisation/Initialiser.h"
#include "framework/core/notifications/INotification.h"

namespace Kestrune::Timeline {

/// Triggers its notification through the initialiser's notification manager when the clip starts.
class NotificationTriggerPlayable : public Engine::PlayableBehaviour {
public:
    void Setup(Engine::Ref<Kestrune::Initialiser> setInitialiser, std::shared_ptr<NotificationManagement::INotification> setNotification) {
        initialiser = setInitialiser;
        notification = std::move(setNotification);
    }
    void OnClipStart(const Engine::ClipFrameInfo& info) override;

    Engine::Ref<Kestrune::Initialiser> initialiser;
    // Built once by the asset and kept after triggering, so a clip that starts twice triggers the
    // same object twice.
    std::shared_ptr<NotificationManagement::INotification> notification;
};

} // namespace Kestrune::Timeline
