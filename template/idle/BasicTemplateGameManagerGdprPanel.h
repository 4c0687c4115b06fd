#pragma once
// The live flavour's consent panel ("uiscene_gdpr"), loaded and closed the framework's way. Setup
// shows the requested mode and the stored choices and subscribes the handlers; OnShutdown takes
// every handler and identifier action back and tells the manager the panel is gone.
//
// Closing: the first Close marks the panel closing (every later press and a second Close do
// nothing), sets the mode None and hands the rest to the manager's close routine, which waits, from
// the next frame on, for the mode selector's view to finish that transition or for at most
// CloseTransitionLimit seconds of unscaled time, and then closes the panel and runs the follow-up.
// So the panel never unloads inside one of its own node events, and it closes even when no view
// reports the transition.
//
// The data-request mail carries the entered name and address with every line break and control
// character taken out (they cannot add lines to the mail), percent-encoded by the mail helper. A mail
// the composer refuses leaves the panel on its page, so the player can try again.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/lang/Reflected.h"
#include "engine/object/Ref.h"
#include "template/idle/BasicTemplateGameManager.h"
#include "ui/data/UiManager.h"

namespace Kestrune::Ui {
class UiDataStorageNodeButton;
class UiDataStorageNodeUrlButton;
} // namespace Kestrune::Ui

namespace Template {

class TemplateAdvertManager;
class UiDataPanelGdpr;

/// The consent panel (see the top of this header).
class BasicTemplateGameManager::GdprPanel : public Kestrune::Ui::UiManager::Panel {
    ENGINE_REFLECTED(GdprPanel, Kestrune::Ui::UiManager::Panel)

public:
    /// The longest wait for the view's closing transition, in seconds of unscaled time.
    static constexpr float CloseTransitionLimit = 1.0f;

    GdprPanel(std::shared_ptr<Kestrune::SceneManagement::IScene> scene, Engine::Ref<Kestrune::Ui::UiDataStorage> data,
              std::vector<Engine::Ref<Kestrune::Ui::UiDataStorage>> secondaryDataList);
    ~GdprPanel() override;

    /// Shows data.Mode and the stored choices and subscribes the handlers. InvalidOperationException
    /// when the scene has no UiDataPanelGdpr.
    void Setup(bool recycled, Engine::Ref<BasicTemplateGameManager> owner, const GdprPanelData& data);

    // ---- Forwards to the manager ----
    Engine::Ref<TemplateAdvertManager> AdvertManager() const;
    bool GdprApplicable() const;
    bool CcpaApplicable() const;
    bool AcceptedAllGdpr() const;
    bool GdprAgeConfirmed() const;
    void SetGdprAgeConfirmed(bool value);
    bool AcceptedGdprAnalytics() const;
    void SetAcceptedGdprAnalytics(bool value);
    bool AcceptedGdprAds() const;
    void SetAcceptedGdprAds(bool value);
    bool CcpaDoNotSell() const;
    void SetCcpaDoNotSell(bool value);
    bool CompletedGdpr() const;
    void SetCompletedGdpr(bool value);

    /// The mode shown.
    GdprMode Mode() const;
    /// Close has been called; the panel goes at the end of its transition.
    bool Closing() const { return closing; }
    /// A scripted player's answer, one press a call: accepting confirms the age if needed, then
    /// accepts; declining rejects the welcome, turns the analytics and advert switches off, then
    /// closes. False when there is nothing left to press (closing).
    bool AnswerConsent(bool accept);

    // ---- Handlers (public so tests and scripted players reach them as the buttons do) ----
    void OnClose();
    void OnReject();
    void OnSettings();
    void OnInformation();
    void OnBack();
    void OnAccess(const Engine::Ref<Kestrune::Ui::UiDataStorageNodeButton>& button);
    void OnNameChanged(const std::string& text);
    void OnEmailChanged(const std::string& text);
    void OnAgeToggled();
    void OnAdsToggled();
    void OnUrl(const Engine::Ref<Kestrune::Ui::UiDataStorageNodeUrlButton>& urlData);
    void OnSend();
    void OnDeviceSettings();

    /// Sets the mode None and hands the close to the manager (see the top of this header).
    void Close(Engine::Action<> closeAction);

    /// Unsubscribes every handler and identifier action, tells the manager, then the base shutdown.
    void OnShutdown() override;
    /// The base step; a pause clears the identifier display.
    void OnPause(bool paused) override;

    Engine::Ref<UiDataPanelGdpr> PanelData;
    Engine::Ref<BasicTemplateGameManager> gameManager;
    /// The data request is a deletion ("delete" in the panel's design).
    bool delete_ = false;
    std::string name;
    std::string email;

private:
    friend class BasicTemplateGameManager;

    void SetMode(GdprMode mode);
    void ClearIdentifier();
    void RefreshAdvertIdentifier();
    void RefreshAvailability();
    void RefreshAccept();
    void RefreshSend();
    void OnModeStateComplete(const std::string& state);
    void Subscribe(bool subscribe);
    bool TrackingEnabled() const;
    /// Whether the handlers may act: set up, not closing, the manager alive.
    bool Live() const;

    bool setUp = false;
    bool closing = false;
    /// The mode selector's view finished the closing transition.
    bool closeTransitionDone = false;
    bool subscribed = false;
    bool identifierActionsRegistered = false;
    Engine::Ref<TemplateAdvertManager> registeredAdvertManager;
};

} // namespace Template
