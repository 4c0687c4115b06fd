#pragma once
// The logo splash that covers the screen while the template starts: the initialiser instantiates it
// from the object template the runtime configuration names, writes the version text into it, offers
// the crash-report e-mail through its boot-error box when start-up fails, and destroys it when the
// first playable frame is ready. Every field may be missing; each step skips what is missing.
// The loading texts and their translations come with the UI's text labels; until then the version
// text is kept here for whoever shows it.

#include <string>

#include "engine/lang/Delegate.h"
#include "engine/lang/Reflected.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/controls/Button.h"

namespace Engine {
class SceneObject;
} // namespace Engine

namespace Template {

/// The logo splash (see the top of this header).
class LogoSplash : public Engine::Behaviour {
    ENGINE_COMPONENT(LogoSplash, Engine::Behaviour)
    static void Reflect(Engine::TypeBuilder<LogoSplash>& builder);

public:
    /// The boot-error box, hidden until BootError.
    Engine::Ref<Engine::SceneObject> bootError;
    /// The box's button, which starts the crash-report e-mail.
    Engine::Ref<Engine::UI::Button> bootErrorButton;

    /// Shows `text` as the version text.
    void VersionText(const std::string& text) { versionText_ = text; }
    /// The version text last shown.
    const std::string& ShownVersionText() const { return versionText_; }
    /// Shows the boot-error box and adds `onButtonPressed` (when given) to its button's clicks; each
    /// call adds one more listener. Without a button the box shows and nothing can be pressed.
    void BootError(const Engine::Action<>& onButtonPressed);

protected:
    /// Hides the boot-error box.
    void CreationStep() override;

private:
    std::string versionText_;
};

} // namespace Template
