/*
 * Ties what an open dialog adds to the menu to one active flag. While the flag is set, handlers,
 * routines and closing actions are collected in the session; End clears the flag and empties all
 * three. Delayed actions run as a coroutine on the UI manager that holds the session weakly, so a
 * pending delay does not keep it alive.
 */
#include "template/idle/menus/MainMenuPanelDialogSession.h"

#include <algorithm>
#include <utility>

#include "ui/data/UiDataStorageNodeButton.h"
#include "ui/data/UiManager.h"

namespace Template {

using UiManagerType = Kestrune::Ui::UiManager;
using Session = IdleTemplateGameManager::MainMenuPanel::DialogSession;

namespace {

void Release(const std::shared_ptr<UiManagerType::InputBlocker>& token) {
    if (token && !token->Disposed()) token->Dispose();
}

/// Waits `delay` seconds of the UI manager's time, gives the input block back, then runs the
/// action while the session is still open.
Engine::Routine AfterRoutine(Engine::Ref<UiManagerType> manager, std::weak_ptr<Session> session, float delay, Engine::Action<> action,
                             std::shared_ptr<UiManagerType::InputBlocker> token) {
    // With a delay of 0.5 and frames of 0.2 the rest goes 0.3, 0.1, -0.1, so the action runs after
    // the third frame; a delay of 0 skips the loop.
    while (delay > 0.0f) {
        co_yield nullptr;
        if (!manager) co_return;
        delay -= manager->DeltaTime();
    }
    // Released before the session is checked, so input returns even when the dialog has gone.
    Release(token);
    const std::shared_ptr<Session> open = session.lock();
    if (open && open->Active() && action) action();
}

} // namespace

Session::DialogSession(MainMenuPanel& owner, MenuState state) : panel(&owner), states{state} {}

Session::~DialogSession() { End(); }

bool Session::Owns(MenuState state) const { return std::find(states.begin(), states.end(), state) != states.end(); }

void Session::MoveTo(MenuState state) {
    if (!active) return;
    if (!Owns(state)) states.push_back(state);
    panel->SetCurrentMenuState(state);
}

void Session::Close() {
    if (!active) return;
    panel->SetCurrentMenuState(MenuState::None);
    // A panel without a state selector cannot leave the state: end the dialog all the same.
    End();
}

void Session::OnPressed(const Engine::Ref<Kestrune::Ui::UiDataStorageNodeButton>& button, Engine::Action<> handler) {
    if (!button) return;
    Listen(button, button->pressedAction, std::move(handler));
}

void Session::After(float delay, Engine::Action<> action, bool blockInput) {
    if (!active) return;
    const Engine::Ref<UiManagerType> manager = panel->Manager();
    if (!manager) return;
    std::shared_ptr<UiManagerType::InputBlocker> token;
    if (blockInput) token = std::shared_ptr<UiManagerType::InputBlocker>(manager->BlockInput());
    Engine::RoutineHandle handle;
    try {
        handle = manager->StartRoutine(AfterRoutine(manager, weak_from_this(), delay, std::move(action), token));
    } catch (...) {
        // Without a started routine nothing else would release the block.
        Release(token);
        throw;
    }
    routines.push_back(handle);
    // Stopping the routine in End skips its own release, so this closing action covers that case;
    // the Disposed check in Release makes a second call harmless.
    if (token) endActions.push_back(Engine::Action<>([token]() { Release(token); }));
}

Engine::RoutineHandle Session::StartRoutine(Engine::Routine routine) {
    if (!active) return {};
    const Engine::Ref<UiManagerType> manager = panel->Manager();
    if (!manager) return {};
    const Engine::RoutineHandle handle = manager->StartRoutine(std::move(routine));
    routines.push_back(handle);
    return handle;
}

void Session::OnEnd(Engine::Action<> action) {
    if (active && action) endActions.push_back(std::move(action));
}

void Session::End() {
    if (!active) return;
    // Cleared before anything else, so a closing action that calls Close or End returns at once.
    active = false;
    subscriptions.RemoveAll();
    const Engine::Ref<UiManagerType> manager = panel->Manager();
    for (const Engine::RoutineHandle& handle : std::exchange(routines, {}))
        if (manager && handle.IsRunning()) manager->StopRoutine(handle);
    for (const Engine::Action<>& action : std::exchange(endActions, {})) action();
}

} // namespace Template
