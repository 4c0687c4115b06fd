// The main menu's settings (sound and haptic switches, the consent settings where consent applies,
// the community link in the web view) and its request dialog: a yes/no question (a store review,
// notifications) asked until the player has answered it once.
//
// The request dialog is a dialog session. It answers exactly once: agreed, denied, or ignored when
// it is left any other way (the close button, another menu, shutdown), so its caller always hears.
#include <memory>
#include <optional>
#include <string>

#include "engine/platform/AndroidBridge.h"
#include "engine/platform/AppRatingPrompt.h"
#include "framework/core/savegame/SaveGameManager.h"
#include "services/adverts/TemplateAdvertManager.h"
#include "services/analytics/TemplateAnalyticsManager.h"
#include "services/configuration/RuntimeConfiguration.h"
#include "template/idle/menus/MainMenuPanel.h"
#include "template/idle/menus/MainMenuPanelDialogSession.h"
#include "template/idle/menus/UiDataPanelIdleMainMenu.h"
#include "template/idle/ui/WebView.h"

namespace Template {

using Panel = IdleTemplateGameManager::MainMenuPanel;
using MenuState = IdleTemplateGameManager::MenuState;
using RequestType = IdleTemplateGameManager::RequestType;
using SettingsLayout = IdleTemplateGameManager::SettingsLayout;

namespace {

std::string RequestName(RequestType type) {
    switch (type) {
        case RequestType::Review: return "Review";
        case RequestType::Notifications: return "Notifications";
    }
    return std::to_string(static_cast<std::int32_t>(type));
}

std::string Lower(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

} // namespace

// ---- Settings ----

void Panel::SetupSettings() {
    if (!PanelData || !gameManager) return;
    UiDataPanelIdleMainMenu& data = *PanelData;
    if (data.settingSelector) {
        data.settingSelector->SetState(SettingsLayout::Haptic);
        data.settingSelector->SetState(SettingsLayout::Sound, gameManager->SupportsSound());
    }

    // The consent row appears once the advert service knows whether consent applies; an action
    // queued past the panel's life finds the lifetime token gone and does nothing.
    if (const Engine::Ref<TemplateAdvertManager> adverts = AdvertManager()) {
        const std::weak_ptr<int> alive = settingsLifetime;
        adverts->RegisterActivatedAction(Engine::Action<>([this, alive]() {
            if (alive.expired() || !gameManager || !PanelData || !gameManager->GdprApplicable()) return;
            if (PanelData->settingSelector) PanelData->settingSelector->SetState(SettingsLayout::Gdpr);
            if (PanelData->gdprButton) Listen(PanelData->gdprButton, PanelData->gdprButton->pressedAction, Engine::Action<>(this, &IdleTemplateGameManager::MainMenuPanel::ShowGdpr));
        }));
    }

    // Kept now: the configuration asset may be unloaded before the player presses the link.
    const Engine::Ref<Template::RuntimeConfiguration> configuration = gameManager->RuntimeConfiguration();
    communityUrl = configuration ? configuration->discordUrl : std::string();
    if (data.settingSelector) data.settingSelector->SetState(SettingsLayout::Discord, !communityUrl.empty());
    if (data.discordButton) Listen(data.discordButton, data.discordButton->pressedAction, Engine::Action<>(this, &IdleTemplateGameManager::MainMenuPanel::OpenDiscord));

    if (data.soundEnabledSelector) data.soundEnabledSelector->SetCurrentBooleanState(gameManager->SoundEnabled());
    if (data.hapticEnabledSelector) data.hapticEnabledSelector->SetCurrentBooleanState(gameManager->HapticEnabled());
}

void Panel::OnSoundPressed() {
    if (!gameManager) return;
    gameManager->SetSoundEnabled(!gameManager->SoundEnabled());
    if (PanelData && PanelData->soundEnabledSelector) PanelData->soundEnabledSelector->SetCurrentBooleanState(gameManager->SoundEnabled());
}

void Panel::OnHapticPressed() {
    if (!gameManager) return;
    gameManager->SetHapticEnabled(!gameManager->HapticEnabled());
    if (PanelData && PanelData->hapticEnabledSelector) PanelData->hapticEnabledSelector->SetCurrentBooleanState(gameManager->HapticEnabled());
}

void Panel::ShowGdpr() {
    if (!gameManager) return;
    gameManager->ShowGdprSettings({});
    SetCurrentMenuState(MenuState::None);
}

void Panel::OpenDiscord() {
    if (communityUrl.empty()) return;
    WebView::OpenWebView(communityUrl, Engine::AndroidBridge::ApplicationProductName(), "Close", true, true, -1, false, {});
}

// ---- Requests ----

bool Panel::GetRequestAvailable(RequestType type) const {
    const Engine::Ref<Kestrune::SaveGameManager> save = SaveGameManager();
    return !save || save->GetBoolean(GameManagerRequestAvailableKeyPrefix + "_" + RequestName(type), true);
}

void Panel::SetRequestAvailable(RequestType type, bool available) {
    if (const Engine::Ref<Kestrune::SaveGameManager> save = SaveGameManager())
        save->SetBoolean(GameManagerRequestAvailableKeyPrefix + "_" + RequestName(type), available);
}

bool Panel::MakeRequest(RequestType type, Engine::Action<bool> onComplete, const std::optional<std::string>& body) {
    if (!PanelData || !gameManager || !GetRequestAvailable(type)) return false;
    const std::shared_ptr<DialogSession> session = BeginDialog(MenuState::Request);
    // Another dialog is open: the question is not asked now and stays available.
    if (!session) return false;
    UiDataPanelIdleMainMenu& data = *PanelData;
    if (data.requestTitle)
        data.requestTitle->text.SetValue(std::make_shared<Kestrune::LocalisationString>("loc_idle_request_" + Lower(RequestName(type))));
    if (data.requestBody) {
        if (body)
            data.requestBody->text.SetValue(std::make_shared<Kestrune::LocalisationString>(*body));
        else
            data.requestBody->text.Unset();
    }
    if (data.requestSelector) data.requestSelector->SetCurrentState(type);

    // The one answer, shared by the buttons and the end of the dialog.
    const auto answered = std::make_shared<bool>(false);
    const std::weak_ptr<DialogSession> weak = session;
    const auto answer = [this, type, onComplete, answered, weak](bool agreed) {
        if (*answered) return;
        *answered = true;
        SetRequestAvailable(type, false);
        if (!agreed)
            if (const Engine::Ref<TemplateAnalyticsManager> analytics = AnalyticsManager()) analytics->LogRequestDenied(RequestName(type));
        if (const std::shared_ptr<DialogSession> open = weak.lock()) open->Close();
        if (onComplete) onComplete(agreed);
    };
    session->OnPressed(data.requestButton, Engine::Action<>([answer]() { answer(true); }));
    session->OnPressed(data.requestDeniedButton, Engine::Action<>([answer]() { answer(false); }));
    // closeMenuButton returns the menu to None, which ends the dialog: that is the ignored answer.
    session->OnEnd(Engine::Action<>([this, type, onComplete, answered]() {
        if (*answered) return;
        *answered = true;
        if (const Engine::Ref<TemplateAnalyticsManager> analytics = AnalyticsManager()) analytics->LogRequestIgnored(RequestName(type));
        if (onComplete) onComplete(false);
    }));

    if (const Engine::Ref<TemplateAnalyticsManager> analytics = AnalyticsManager()) analytics->LogRequest(RequestName(type));
    return true;
}

bool Panel::ShowReview() {
    if (!gameManager || !gameManager->AllowReview()) return false;
    if (!gameManager->SupportsRequestDialog()) {
        Engine::AppRatingPrompt::Show(true);
        // The prompt was shown.
        return true;
    }
    return MakeRequest(RequestType::Review, Engine::Action<bool>([this](bool agreed) {
                           if (!agreed) return;
                           Engine::AppRatingPrompt::Show(true);
                           if (const Engine::Ref<TemplateAnalyticsManager> analytics = AnalyticsManager())
                               analytics->LogRequestAccepted("Review", std::nullopt);
                       }),
                       std::nullopt);
}

} // namespace Template
