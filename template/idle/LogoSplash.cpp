/*
 * Fills the labels of the start-up splash and reacts to a failed start. CreationStep sets the
 * loading label and hides the error box; BootError shows that box again, so it has to come after
 * CreationStep to stay visible. Translated labels go through ShowTranslation, which picks the text
 * with FindTranslation. The second component hides splash objects by platform when it is created.
 */
#include "template/idle/LogoSplash.h"

#include <algorithm>
#include <cctype>

#include "engine/lang/Registry.h"
#include "engine/object/SceneObject.h"
#include "framework/services/locale/Locale.h"

namespace Template {

namespace {

std::string Lower(std::string text) {
    // The unsigned char parameter matters: std::tolower is undefined for negative values, which a
    // plain char can hold for bytes above 0x7F.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

} // namespace

// Only the list's side is lower-cased, so `language` must arrive in lower case: an entry "EN"
// matches "en".
const LogoSplash::Translation* LogoSplash::FindTranslation(const TranslationList& list, const std::string& language) {
    for (const std::shared_ptr<Translation>& translation : list)
        if (translation && Lower(translation->language) == language) return translation.get();
    return nullptr;
}

void LogoSplash::ShowTranslation(const Engine::Ref<Engine::UI::Text>& label, const TranslationList& list) {
    if (!label || list.empty()) return;
    if (const Translation* translation = FindTranslation(list, Kestrune::Locale::Language())) label->SetText(translation->text);
}

void LogoSplash::CreationStep() {
    Behaviour::CreationStep();
    ShowTranslation(loadingText, loadingTextLocalisation);
    if (bootError) bootError->SetActive(false);
}

void LogoSplash::VersionText(const std::string& text) {
    versionText_ = text;
    if (versionText) versionText->SetText(text);
}

void LogoSplash::BootError(const Engine::Action<>& onButtonPressed) {
    if (bootError) bootError->SetActive(true);
    ShowTranslation(bootErrorText, bootErrorLocalisation);
    if (!bootErrorButton) return;
    ShowTranslation(bootErrorButtonText, bootErrorButtonLocalisation);
    // One listener for the button, calling the latest action: a second boot error replaces the first.
    bootErrorAction = onButtonPressed;
    if (!bootErrorListening) {
        bootErrorButton->onClick().AddListener(Engine::Action<>::Bind<&LogoSplash::OnBootErrorButton>(this));
        bootErrorListening = true;
    }
}

void LogoSplash::OnBootErrorButton() {
    if (bootErrorAction) bootErrorAction();
}

void PlatformSplashSelector::CreationStep() {
    Behaviour::CreationStep();
    const Engine::RuntimePlatform running = Engine::RuntimePlatformInfo::Current();
    bool matched = false;
    // Several links may name the running platform, and all of their objects are left as authored.
    // Without a match every linked object is hidden and the default stays.
    for (const std::shared_ptr<PlatformSplashObjectLink>& link : platformSplashObjectLinks) {
        if (!link) continue;
        if (link->runtimePlatform == running) matched = true;
        else if (link->splashObject) link->splashObject->SetActive(false);
    }
    if (matched && defaultSplashObject) defaultSplashObject->SetActive(false);
}

} // namespace Template
