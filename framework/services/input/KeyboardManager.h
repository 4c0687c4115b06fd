#pragma once
// Opens the platform's on-screen keyboard for one text entry at a time and reports the outcome on
// the main thread: the entered text when the player confirms, or a cancellation. While a request
// runs, a per-frame call watches the keyboard; another request is refused (its cancel action runs
// at once). A keyboard that the platform took off the screen without a confirmation (it lost the
// focus to another keyboard and will never get it back) ends the request as cancelled, so that the
// manager does not refuse every later request for good.

#include <functional>
#include <memory>
#include <string>

#include "engine/input/TouchScreenKeyboard.h"
#include "engine/lang/Delegate.h"
#include "engine/lang/Reflected.h"
#include "framework/core/managers/Manager.h"

namespace Kestrune {

/// The on-screen keyboard service (see the top of this header).
class KeyboardManager : public Manager {
    ENGINE_COMPONENT(KeyboardManager, Manager)
    static void Reflect(Engine::TypeBuilder<KeyboardManager>& builder);

public:
    using KeyboardType = Engine::TouchScreenKeyboard::KeyboardType;

    KeyboardManager();
    ~KeyboardManager() override;

    /// True when the keyboard opened; false (after running `cancelledAction`) while one is open.
    bool OpenKeyboard(const std::string& text, Engine::Action<const std::string&> completionAction, Engine::Action<> cancelledAction = nullptr);
    bool OpenKeyboard(const std::string& text, KeyboardType keyboardType, Engine::Action<const std::string&> completionAction,
                      Engine::Action<> cancelledAction = nullptr);
    bool OpenKeyboard(const std::string& text, KeyboardType keyboardType, bool autocorrection, Engine::Action<const std::string&> completionAction,
                      Engine::Action<> cancelledAction = nullptr);
    bool OpenKeyboard(const std::string& text, KeyboardType keyboardType, bool autocorrection, bool multiline,
                      Engine::Action<const std::string&> completionAction, Engine::Action<> cancelledAction = nullptr);
    bool OpenKeyboard(const std::string& text, KeyboardType keyboardType, bool autocorrection, bool multiline, bool secure,
                      Engine::Action<const std::string&> completionAction, Engine::Action<> cancelledAction = nullptr);
    bool OpenKeyboard(const std::string& text, KeyboardType keyboardType, bool autocorrection, bool multiline, bool secure, bool alert,
                      Engine::Action<const std::string&> completionAction, Engine::Action<> cancelledAction = nullptr);

    /// Whether a request runs.
    bool IsOpen() const { return keyboard != nullptr; }

    Execution::UpdateState OnUpdate() override;

private:
    bool OpenKeyboard(const std::function<std::shared_ptr<Engine::TouchScreenKeyboard>()>& openKeyboard,
                      Engine::Action<const std::string&> completionAction, Engine::Action<> cancelledAction);
    /// Forgets the keyboard.
    bool Finished();

    std::shared_ptr<Engine::TouchScreenKeyboard> keyboard;
    Engine::Action<const std::string&> onComplete;
    Engine::Action<> onCancelled;
};

} // namespace Kestrune
