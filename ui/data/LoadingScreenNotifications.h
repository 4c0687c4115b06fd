#pragma once
// The notifications a loading screen triggers: when it starts to display, when its transition in
// has completed and when its transition out has completed. Each carries the loading screen.

#include <utility>

#include "engine/lang/Reflected.h"
#include "engine/object/Ref.h"
#include "framework/core/notifications/BaseNotification.h"

namespace Kestrune::Ui {

class LoadingScreen;

/// A loading screen starts to display.
class NotificationLoadingScreenStart : public NotificationManagement::BaseNotification {
    ENGINE_REFLECTED(NotificationLoadingScreenStart, NotificationManagement::BaseNotification)

public:
    explicit NotificationLoadingScreenStart(Engine::Ref<LoadingScreen> screen) : loadingScreen(std::move(screen)) {}

    Engine::Ref<LoadingScreen> loadingScreen;
};

/// A loading screen's transition in has completed: it covers the game.
class NotificationOnLoadingScreenFullyVisible : public NotificationManagement::BaseNotification {
    ENGINE_REFLECTED(NotificationOnLoadingScreenFullyVisible, NotificationManagement::BaseNotification)

public:
    explicit NotificationOnLoadingScreenFullyVisible(Engine::Ref<LoadingScreen> screen) : loadingScreen(std::move(screen)) {}

    Engine::Ref<LoadingScreen> loadingScreen;
};

/// A loading screen's transition out has completed: the game shows again.
class NotificationOnLoadingScreenFullyHidden : public NotificationManagement::BaseNotification {
    ENGINE_REFLECTED(NotificationOnLoadingScreenFullyHidden, NotificationManagement::BaseNotification)

public:
    explicit NotificationOnLoadingScreenFullyHidden(Engine::Ref<LoadingScreen> screen) : loadingScreen(std::move(screen)) {}

    Engine::Ref<LoadingScreen> loadingScreen;
};

} // namespace Kestrune::Ui
