#pragma once
// The logo splash that covers the screen while the template starts: the initialiser instantiates it
// from the object template the runtime configuration names, writes the version text into it, offers
// the crash-report e-mail through its boot-error box when start-up fails, and destroys it when the
// first playable frame is ready. It shows a loading text in the player's language. Every field may
// be missing; each step skips what is missing.
//
// A translation matches when its language, lower-cased, equals the player's language; without a
// match a label keeps its authored text. The boot-error button calls only the last action given
// to BootError, so a start-up that fails twice still sends one mail per press.
//
// PlatformSplashSelector, placed in a scene, keeps the splash made for the running platform and
// hides the others.

#include <memory>
#include <string>
#include <vector>

#include "engine/lang/Delegate.h"
#include "engine/lang/Reflected.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/platform/RuntimePlatform.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/text/Text.h"

namespace Engine {
class SceneObject;
} // namespace Engine

namespace Template {

/// The logo splash (see the top of this header).
class LogoSplash : public Engine::Behaviour {
    ENGINE_COMPONENT(LogoSplash, Engine::Behaviour)
    static void Reflect(Engine::TypeBuilder<LogoSplash>& builder);

public:
    /// A text for one language.
    class Translation : public Engine::Reflected {
        ENGINE_REFLECTED(Translation, Engine::Reflected)
        static void Reflect(Engine::TypeBuilder<Translation>& builder);

    public:
        std::string language;
        std::string text;
    };
    using TranslationList = std::vector<std::shared_ptr<Translation>>;

    Engine::Ref<Engine::UI::Text> loadingText;
    TranslationList loadingTextLocalisation;
    Engine::Ref<Engine::UI::Text> versionText;
    /// The boot-error box, hidden until BootError.
    Engine::Ref<Engine::SceneObject> bootError;
    Engine::Ref<Engine::UI::Text> bootErrorText;
    TranslationList bootErrorLocalisation;
    /// The box's button, which starts the crash-report e-mail.
    Engine::Ref<Engine::UI::Button> bootErrorButton;
    Engine::Ref<Engine::UI::Text> bootErrorButtonText;
    TranslationList bootErrorButtonLocalisation;

    /// Shows `text` in the version label.
    void VersionText(const std::string& text);
    /// The version text last shown.
    const std::string& ShownVersionText() const { return versionText_; }
    /// Shows the boot-error box with its texts; its button then calls `onButtonPressed` (when given)
    /// and nothing an earlier call gave it.
    void BootError(const Engine::Action<>& onButtonPressed);
    /// The first translation of `list` for `language`; null when none matches.
    static const Translation* FindTranslation(const TranslationList& list, const std::string& language);

protected:
    /// Shows the loading text's translation and hides the boot-error box.
    void CreationStep() override;

private:
    /// Puts the player's translation into the label; nothing without a label or a match.
    static void ShowTranslation(const Engine::Ref<Engine::UI::Text>& label, const TranslationList& list);
    void OnBootErrorButton();

    std::string versionText_;
    Engine::Action<> bootErrorAction;
    bool bootErrorListening = false;
};

/// Keeps the splash object of the running platform and hides the others (see LogoSplash.h's top).
class PlatformSplashSelector : public Engine::Behaviour {
    ENGINE_COMPONENT(PlatformSplashSelector, Engine::Behaviour)
    static void Reflect(Engine::TypeBuilder<PlatformSplashSelector>& builder);

public:
    /// A platform and its splash.
    class PlatformSplashObjectLink : public Engine::Reflected {
        ENGINE_REFLECTED(PlatformSplashObjectLink, Engine::Reflected)
        static void Reflect(Engine::TypeBuilder<PlatformSplashObjectLink>& builder);

    public:
        Engine::RuntimePlatform runtimePlatform = Engine::RuntimePlatform::LinuxPlayer;
        Engine::Ref<Engine::SceneObject> splashObject;
    };

    std::vector<std::shared_ptr<PlatformSplashObjectLink>> platformSplashObjectLinks;
    Engine::Ref<Engine::SceneObject> defaultSplashObject;

protected:
    /// Hides every other platform's splash, and the default one when the running platform has one.
    void CreationStep() override;
};

} // namespace Template
