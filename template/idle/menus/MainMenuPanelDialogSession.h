#pragma once
// One open dialog of the main menu. The session owns what the dialog added while it is open: its
// handlers on shared button nodes and economy events, its later-frame completions and routines,
// and its closing actions. The panel ends it exactly once, when the menu state leaves the states
// the dialog owns by any path, or at shutdown; ending removes those handlers, skips the pending
// completions and stops the routines, so a replaced dialog can never act (or charge) again.
//
// The shared close button is bound at set-up, before any dialog: its press ends the open dialog
// first, and the dialog's own handlers on it stay silent in that press. A dialog that must answer
// being left (the close button, a menu button, an economy event) does so in OnEnd.

#include <memory>
#include <vector>

#include "engine/lang/Delegate.h"
#include "engine/lang/Event.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Routine.h"
#include "engine/runtime/RoutineHandle.h"
#include "template/idle/menus/MainMenuPanel.h"

namespace Kestrune::Ui {
class UiDataStorageNodeButton;
}

namespace Template {

/// One open dialog (see the top of this header). Made by MainMenuPanel::BeginDialog.
class IdleTemplateGameManager::MainMenuPanel::DialogSession : public std::enable_shared_from_this<DialogSession> {
public:
    DialogSession(MainMenuPanel& panel, MenuState state);
    DialogSession(const DialogSession&) = delete;
    DialogSession& operator=(const DialogSession&) = delete;
    ~DialogSession();

    /// The state the dialog opened in.
    MenuState OpenedState() const { return states.front(); }
    /// Whether the state belongs to this dialog (the state it opened in or one it moved to).
    bool Owns(MenuState state) const;
    /// Until the dialog has ended.
    bool Active() const { return active; }

    /// Moves to another state of this dialog, which stays open (OfflineRewards1 -> OfflineRewards2).
    /// Nothing once ended.
    void MoveTo(MenuState state);
    /// Ends the dialog by returning the menu to None. Nothing once ended.
    void Close();

    /// Adds a pressed handler to a (shared) button node for as long as the dialog is open (silent,
    /// like Listen's, once the dialog has ended).
    void OnPressed(const Engine::Ref<Kestrune::Ui::UiDataStorageNodeButton>& button, Engine::Action<> handler);
    /// Adds a handler to an event of an engine object for as long as the dialog is open. The handler
    /// also stays silent when the dialog ends earlier in the same raise (an event walks a snapshot).
    template <typename Owner, typename... Args>
    void Listen(const Engine::Ref<Owner>& owner, Engine::Event<Args...>& event, Engine::Action<Args...> handler) {
        if (!active || !handler) return;
        std::weak_ptr<DialogSession> self = weak_from_this();
        subscriptions.Listen(owner, event, Engine::Action<Args...>([self, handler](Args... args) {
                                 const std::shared_ptr<DialogSession> open = self.lock();
                                 if (open && open->active) handler(args...);
                             }));
    }
    /// Runs the action after `delay` seconds of the UI manager's time, unless the dialog has ended
    /// by then; with blockInput, UI input stays blocked until then (released also when skipped).
    void After(float delay, Engine::Action<> action, bool blockInput = false);
    /// Starts a routine on the UI manager; it is stopped when the dialog ends. A null handle when the
    /// dialog has ended or the panel has no UI manager.
    Engine::RoutineHandle StartRoutine(Engine::Routine routine);
    /// Runs once when the dialog ends, after its handlers have been removed.
    void OnEnd(Engine::Action<> action);

    /// Removes the handlers, skips the pending completions, stops the routines, then runs the
    /// closing actions; the second and later calls do nothing. The panel calls it.
    void End();

    /// The handlers in place (for checks).
    std::size_t HandlerCount() const { return subscriptions.Count(); }

private:
    MainMenuPanel* panel;
    std::vector<MenuState> states;
    bool active = true;
    Subscriptions subscriptions;
    std::vector<Engine::RoutineHandle> routines;
    std::vector<Engine::Action<>> endActions;
};

} // namespace Template
