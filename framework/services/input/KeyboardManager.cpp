/*
 * Runs one on-screen keyboard request at a time. The public OpenKeyboard overloads differ only in
 * which TouchScreenKeyboard::Open call they wrap in a lambda; the private overload decides whether
 * that lambda runs, stores the two actions and registers for updates. OnUpdate then polls the
 * keyboard's status until it is done or cancelled, forgets the keyboard and runs the matching
 * action. The keyboard pointer doubles as the busy flag: while it is set, new requests are
 * refused.
 */
#include "framework/services/input/KeyboardManager.h"

#include <utility>

#include "engine/lang/Registry.h"
#include "framework/core/execution/UpdateType.h"

namespace Kestrune {

using Engine::TouchScreenKeyboard;
using Execution::UpdateState;
using Execution::UpdateType;

KeyboardManager::KeyboardManager() = default;
KeyboardManager::~KeyboardManager() = default;

void KeyboardManager::Reflect(Engine::TypeBuilder<KeyboardManager>& builder) { static_cast<void>(builder); }

bool KeyboardManager::OpenKeyboard(const std::string& text, Engine::Action<const std::string&> completionAction, Engine::Action<> cancelledAction) {
    // The lambda borrows text by reference. That works because the private overload runs it before
    // returning, or not at all, and does not store it.
    return OpenKeyboard([&] { return TouchScreenKeyboard::Open(text); }, std::move(completionAction), std::move(cancelledAction));
}

bool KeyboardManager::OpenKeyboard(const std::string& text, KeyboardType keyboardType, Engine::Action<const std::string&> completionAction,
                                   Engine::Action<> cancelledAction) {
    return OpenKeyboard([&] { return TouchScreenKeyboard::Open(text, keyboardType); }, std::move(completionAction), std::move(cancelledAction));
}

bool KeyboardManager::OpenKeyboard(const std::string& text, KeyboardType keyboardType, bool autocorrection,
                                   Engine::Action<const std::string&> completionAction, Engine::Action<> cancelledAction) {
    return OpenKeyboard([&] { return TouchScreenKeyboard::Open(text, keyboardType, autocorrection); }, std::move(completionAction),
                        std::move(cancelledAction));
}

bool KeyboardManager::OpenKeyboard(const std::string& text, KeyboardType keyboardType, bool autocorrection, bool multiline,
                                   Engine::Action<const std::string&> completionAction, Engine::Action<> cancelledAction) {
    return OpenKeyboard([&] { return TouchScreenKeyboard::Open(text, keyboardType, autocorrection, multiline); }, std::move(completionAction),
                        std::move(cancelledAction));
}

bool KeyboardManager::OpenKeyboard(const std::string& text, KeyboardType keyboardType, bool autocorrection, bool multiline, bool secure,
                                   Engine::Action<const std::string&> completionAction, Engine::Action<> cancelledAction) {
    return OpenKeyboard([&] { return TouchScreenKeyboard::Open(text, keyboardType, autocorrection, multiline, secure); },
                        std::move(completionAction), std::move(cancelledAction));
}

bool KeyboardManager::OpenKeyboard(const std::string& text, KeyboardType keyboardType, bool autocorrection, bool multiline, bool secure, bool alert,
                                   Engine::Action<const std::string&> completionAction, Engine::Action<> cancelledAction) {
    return OpenKeyboard([&] { return TouchScreenKeyboard::Open(text, keyboardType, autocorrection, multiline, secure, alert); },
                        std::move(completionAction), std::move(cancelledAction));
}

// Shared path of the public overloads. The keyboard is passed in as a function rather than as an
// opened object, so a refused request never reaches the platform.
bool KeyboardManager::OpenKeyboard(const std::function<std::shared_ptr<TouchScreenKeyboard>()>& openKeyboard,
                                   Engine::Action<const std::string&> completionAction, Engine::Action<> cancelledAction) {
    if (keyboard) {
        // This is the refused request's own action; the running request keeps its keyboard and
        // both of its stored actions.
        if (cancelledAction) cancelledAction();
        return false;
    }
    // Opening comes before the actions are stored, so if it throws, keyboard is still null and the
    // manager still accepts requests.
    keyboard = openKeyboard();
    onComplete = std::move(completionAction);
    onCancelled = std::move(cancelledAction);
    // The manager may still be registered from an earlier request, so the check avoids registering
    // twice.
    if (!IsRegisteredForUpdate(UpdateType::Update)) RegisterForUpdate(UpdateType::Update);
    return true;
}

UpdateState KeyboardManager::OnUpdate() {
    if (!keyboard) return UpdateState::Finished;
    // Works on a local copy, because the next test may turn a lost focus into a cancellation. Lost
    // focus while this keyboard is still the current one stays as it is and keeps the request
    // running.
    TouchScreenKeyboard::Status status = keyboard->status();
    // Off the screen without a confirmation: the player can no longer finish it.
    if (status == TouchScreenKeyboard::Status::LostFocus && TouchScreenKeyboard::current() != keyboard) status = TouchScreenKeyboard::Status::Cancelled;
    switch (status) {
    case TouchScreenKeyboard::Status::Done: {
        // The text is copied out first, since Finished drops the manager's reference to the
        // keyboard.
        const std::string text = keyboard->text();
        // Clearing the keyboard before the action runs means IsOpen() already reads false inside
        // it.
        Finished();
        if (onComplete) onComplete(text);
        return UpdateState::Finished;
    }
    case TouchScreenKeyboard::Status::Cancelled:
        Finished();
        if (onCancelled) onCancelled();
        return UpdateState::Finished;
    // Other states, such as still being typed in, leave the request open for the next update.
    default:
        return UpdateState::Updating;
    }
}

// Clears only the keyboard. The stored actions stay, which OnUpdate relies on: it calls them after
// this returns.
bool KeyboardManager::Finished() {
    keyboard = nullptr;
    return true;
}

} // namespace Kestrune
