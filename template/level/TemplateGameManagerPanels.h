#pragma once
// The level-based flavour's panels and their data nodes. Every panel is a template panel: closing
// recycles it (OnClose(true), scene deactivated) and the next load of its scene sets it up again,
// so Setup subscribes and OnClose unsubscribes. A node missing from a panel's data is skipped.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/lang/Reflected.h"
#include "engine/object/Ref.h"
#include "engine/runtime/RoutineHandle.h"
#include "template/level/TemplateGameManager.h"
#include "ui/data/UiDataStorageNodeAnimate.h"
#include "ui/data/UiDataStorageNodeButton.h"
#include "ui/data/UiDataStorageNodeCanvas.h"
#include "ui/data/UiDataStorageNodeNumberText.h"
#include "ui/data/UiDataStorageNodePanel.h"
#include "ui/data/UiDataStorageNodeProgress.h"
#include "ui/data/UiDataStorageNodeSelectorEnumeration.h"
#include "ui/data/UiDataStorageNodeSelectorToggle.h"
#include "ui/data/UiDataStorageNodeSwitch.h"
#include "ui/data/UiDataStorageNodeText.h"

namespace Kestrune::Ui {
class UiDataStorageNodeUrlButton;
}

namespace Template {

class UiDataPanelBusy;
class UiDataPanelGdpr;

/// The continue offer's layout selector.
class UiDataStorageNodeSelectorContinueLayout : public Kestrune::Ui::UiDataStorageNodeSelectorEnumeration<TemplateGameManager::ContinueLayout> {
    ENGINE_REFLECTED(UiDataStorageNodeSelectorContinueLayout, Kestrune::Ui::UiDataStorageNodeSelector)
    static void Reflect(Engine::TypeBuilder<UiDataStorageNodeSelectorContinueLayout>& builder) { ReflectEnumeration(builder); }
};

/// The main menu's state selector.
class UiDataStorageNodeSelectorMenu : public Kestrune::Ui::UiDataStorageNodeSelectorEnumeration<TemplateGameManager::MenuState> {
    ENGINE_REFLECTED(UiDataStorageNodeSelectorMenu, Kestrune::Ui::UiDataStorageNodeSelector)
    static void Reflect(Engine::TypeBuilder<UiDataStorageNodeSelectorMenu>& builder) { ReflectEnumeration(builder); }
};

/// The continue offer's buttons shown (a set of ContinueButton flags, kept as a value here).
class UiDataStorageNodeSelectorContinueState : public Kestrune::Ui::UiDataStorageNode {
    ENGINE_REFLECTED(UiDataStorageNodeSelectorContinueState, Kestrune::Ui::UiDataStorageNode)

public:
    void Clear() { flags = 0; }
    void SetFlags(TemplateGameManager::ContinueButton value) { flags |= static_cast<int>(value); }
    TemplateGameManager::ContinueButton Flags() const { return static_cast<TemplateGameManager::ContinueButton>(flags); }

private:
    int flags = 0;
};

/// The in-game panel's data: the banner's placeholder.
class UiDataPanelInGame : public Kestrune::Ui::UiDataStorageNodePanel {
    ENGINE_REFLECTED(UiDataPanelInGame, Kestrune::Ui::UiDataStorageNodePanel)
    static void Reflect(Engine::TypeBuilder<UiDataPanelInGame>& builder);

public:
    void RemapReferences(const ReferenceMap& map) override;
    Engine::Ref<Kestrune::Ui::UiDataStorageNodeSelectorToggle> bannerSelector;
};

/// The bonus panel's data.
class UiDataPanelBonus : public Kestrune::Ui::UiDataStorageNodePanel {
    ENGINE_REFLECTED(UiDataPanelBonus, Kestrune::Ui::UiDataStorageNodePanel)
    static void Reflect(Engine::TypeBuilder<UiDataPanelBonus>& builder);

public:
    void RemapReferences(const ReferenceMap& map) override;
    Engine::Ref<Kestrune::Ui::UiDataStorageNodeCanvas> rootCanvas;
    Engine::Ref<Kestrune::Ui::UiDataStorageNodeAnimate> bonusAnimate;
    Engine::Ref<Kestrune::Ui::UiDataStorageNodeButton> closeButton;
    Engine::Ref<Kestrune::Ui::UiDataStorageNodeButton> proceedButton;
};

/// The continue offer's data.
class UiDataPanelContinue : public Kestrune::Ui::UiDataStorageNodePanel {
    ENGINE_REFLECTED(UiDataPanelContinue, Kestrune::Ui::UiDataStorageNodePanel)
    static void Reflect(Engine::TypeBuilder<UiDataPanelContinue>& builder);

public:
    void RemapReferences(const ReferenceMap& map) override;
    Engine::Ref<UiDataStorageNodeSelectorContinueState> continueState;
    Engine::Ref<Kestrune::Ui::UiDataStorageNodeButton> skipButton;
    Engine::Ref<Kestrune::Ui::UiDataStorageNodeButton> continueButton;
    Engine::Ref<Kestrune::Ui::UiDataStorageNodeButton> shareButton;
    Engine::Ref<Kestrune::Ui::UiDataStorageNodeText> noThanksText;
    Engine::Ref<Kestrune::Ui::UiDataStorageNodeButton> noThanksButton;
    Engine::Ref<UiDataStorageNodeSelectorMenu> menuSelector;
    Engine::Ref<Kestrune::Ui::UiDataStorageNodeNumberText> score;
    Engine::Ref<Kestrune::Ui::UiDataStorageNodeNumberText> highScore;
    Engine::Ref<Kestrune::Ui::UiDataStorageNodeSelectorToggle> scoreSelector;
    Engine::Ref<UiDataStorageNodeSelectorContinueLayout> layoutSelector;
    Engine::Ref<Kestrune::Ui::UiDataStorageNodeSelectorToggle> noThanksSelector;
    Engine::Ref<Kestrune::Ui::UiDataStorageNodeNumberText> countdownText;
    Engine::Ref<Kestrune::Ui::UiDataStorageNodeProgress> countdownProgress;
};

/// The consent banner's data.
class UiDataPanelGdprBanner : public Kestrune::Ui::UiDataStorageNodePanel {
    ENGINE_REFLECTED(UiDataPanelGdprBanner, Kestrune::Ui::UiDataStorageNodePanel)
    static void Reflect(Engine::TypeBuilder<UiDataPanelGdprBanner>& builder);

public:
    void RemapReferences(const ReferenceMap& map) override;
    Engine::Ref<Kestrune::Ui::UiDataStorageNodeCanvas> rootCanvas;
    Engine::Ref<Kestrune::Ui::UiDataStorageNodeButton> closeButton;
    Engine::Ref<Kestrune::Ui::UiDataStorageNodeButton> settingsButton;
};

/// The main menu ("uiscene_main_menu"): the state it was loaded with.
class TemplateGameManager::MainMenuPanel : public TemplateUiManager::DataPanel<MainMenuPanelData> {
    ENGINE_REFLECTED(MainMenuPanel, TemplateUiManager::Panel)

public:
    using DataPanel::DataPanel;
    using DataPanel::Setup;
    void Setup(bool recycled, const Engine::Ref<BaseTemplateGameManager>& gameManager, const std::shared_ptr<MainMenuPanelData>& data) override;
    void OnClose(bool recycle) override;
    MenuState State() const { return state; }
    Engine::Ref<TemplateGameManager> GameManager() const { return gameManager; }

private:
    MenuState state = MenuState::None;
    Engine::Ref<TemplateGameManager> gameManager;
};

/// The in-game menu ("uiscene_ingame_menu"): the banner placeholder follows the banner.
class TemplateGameManager::InGamePanel : public TemplateUiManager::DataPanel<InGamePanelData> {
    ENGINE_REFLECTED(InGamePanel, TemplateUiManager::Panel)

public:
    InGamePanel(ScenePtr scene, TemplateUiManager::DataStoragePtr data, std::vector<TemplateUiManager::DataStoragePtr> secondaryDataList);
    ~InGamePanel() override;
    using DataPanel::Setup;
    void Setup(bool recycled, const Engine::Ref<BaseTemplateGameManager>& gameManager, const std::shared_ptr<InGamePanelData>& data) override;
    MenuState State() const { return state; }
    Engine::Ref<UiDataPanelInGame> PanelData;

private:
    void OnBannerToggled(bool on);
    void OnBannerAvailable(bool available);
    void Unsubscribe();
    MenuState state = MenuState::None;
    Engine::Ref<TemplateAdvertManager> advertManager;
    Engine::Ref<TemplateGameManager> gameManager;
};

/// The continue offer ("uiscene_continue").
class TemplateGameManager::ContinuePanel : public TemplateUiManager::DataPanel<ContinuePanelData> {
    ENGINE_REFLECTED(ContinuePanel, TemplateUiManager::Panel)

public:
    ContinuePanel(ScenePtr scene, TemplateUiManager::DataStoragePtr data, std::vector<TemplateUiManager::DataStoragePtr> secondaryDataList);
    using DataPanel::Setup;
    void Setup(bool recycled, const Engine::Ref<BaseTemplateGameManager>& gameManager, const std::shared_ptr<ContinuePanelData>& data) override;
    void OnClose(bool recycle) override;
    void Continue();
    void Skip();
    void Bypass();
    void Share();
    Engine::Ref<UiDataPanelContinue> PanelData;
    const std::shared_ptr<ContinuePanelData>& ContinueData() const { return continueData; }
    bool CountdownRunning() const { return countdownRoutine.has_value(); }

private:
    Engine::Routine Countdown(float duration);
    Engine::Routine RejectDelay(float delay);
    void Subscribe(bool subscribe);
    std::shared_ptr<ContinuePanelData> continueData;
    Engine::Ref<TemplateGameManager> gameManager;
    std::optional<Engine::RoutineHandle> countdownRoutine;
    std::optional<Engine::RoutineHandle> rejectDelayRoutine;
    bool subscribed = false;
};

/// The busy overlay ("uiscene_busy").
class TemplateGameManager::BusyPanel : public TemplateUiManager::Panel {
    ENGINE_REFLECTED(BusyPanel, TemplateUiManager::Panel)

public:
    BusyPanel(ScenePtr scene, TemplateUiManager::DataStoragePtr data, std::vector<TemplateUiManager::DataStoragePtr> secondaryDataList);
    void Setup(bool recycled, const Engine::Ref<BaseTemplateGameManager>& gameManager) override;
    void OnClose(bool) override {}
    bool Visible() const { return !disabled; }
    void SetVisible(bool visible);
    void Show(const std::string& message);
    Engine::Ref<UiDataPanelBusy> PanelData;

private:
    bool disabled = false;
};

/// The bonus offer ("uiscene_bonus"), loaded once and hidden between offers.
class TemplateGameManager::BonusPanel : public TemplateUiManager::Panel {
    ENGINE_REFLECTED(BonusPanel, TemplateUiManager::Panel)

public:
    BonusPanel(ScenePtr scene, TemplateUiManager::DataStoragePtr data, std::vector<TemplateUiManager::DataStoragePtr> secondaryDataList);
    ~BonusPanel() override;
    void Setup(bool recycled, const Engine::Ref<BaseTemplateGameManager>& gameManager) override;
    void OnClose(bool) override {}
    void Show(Engine::Action<> onSuccess, Engine::Action<> onFailure, const std::string& placement);
    bool Visible() const;
    void OnCloseButton();
    void OnProceedButton();
    Engine::Ref<UiDataPanelBonus> PanelData;
    Engine::Action<> successAction;
    Engine::Action<> failureAction;
    std::string placement;

private:
    void Hide();
    void Unsubscribe();
    Engine::Ref<TemplateGameManager> gameManager;
    bool subscribed = false;
};

/// The flavour's consent panel ("uiscene_gdpr").
class TemplateGameManager::GdprPanel : public TemplateUiManager::DataPanel<GdprPanelData> {
    ENGINE_REFLECTED(GdprPanel, TemplateUiManager::Panel)

public:
    GdprPanel(ScenePtr scene, TemplateUiManager::DataStoragePtr data, std::vector<TemplateUiManager::DataStoragePtr> secondaryDataList);
    ~GdprPanel() override;
    using DataPanel::Setup;
    void Setup(bool recycled, const Engine::Ref<BaseTemplateGameManager>& gameManager, const std::shared_ptr<GdprPanelData>& data) override;
    void OnClose(bool recycle) override;
    void OnPause(bool paused) override;
    GdprMode Mode() const { return mode; }
    bool AgeConfirmed() const;
    Engine::Ref<TemplateAdvertManager> AdvertManager() const;
    /// The accept and close buttons: stores the switches the player saw or set, then closes, moves
    /// from the welcome to the confirmation, or follows with the banner.
    void OnAccept();
    /// The player's flip of a switch.
    void OnAnalyticsToggled();
    void OnAdsToggled();
    void OnAgeToggled();
    void OnClosePressed();
    // Page changes and the data request.
    void OnReject();
    void OnSettings();
    void OnInformation();
    void OnBack();
    void OnAccess(const Engine::Ref<Kestrune::Ui::UiDataStorageNodeButton>& button);
    void OnNameChanged(const std::string& text);
    void OnEmailChanged(const std::string& text);
    void OnUrl(const Engine::Ref<Kestrune::Ui::UiDataStorageNodeUrlButton>& urlData);
    void OnSend();
    void RefreshAvailability();
    void RefreshAdvertIdentifier();
    void RefreshOptions();
    Engine::Ref<UiDataPanelGdpr> PanelData;
    Engine::Ref<TemplateGameManager> gameManager;
    /// The main menu's state that was open when the panel opened.
    std::optional<MenuState> menuState;
    /// The data request is a deletion.
    bool delete_ = false;
    std::string name;
    std::string email;

private:
    void SetMode(GdprMode value);
    void Close(bool banner);
    bool Live() const;
    void RefreshAccept();
    void RefreshSend();
    void ClearIdentifier();
    void Subscribe(bool subscribe);
    bool TrackingEnabled() const;
    GdprMode mode = GdprMode::None;
    bool subscribed = false;
    bool closing = false;
    bool identifierActionsRegistered = false;
    Engine::Ref<TemplateAdvertManager> registeredAdvertManager;
    /// The switches' values as the player set them or the identifier step showed them; none before.
    std::optional<bool> analyticsChoice;
    std::optional<bool> adsChoice;
};

/// The consent banner ("uiscene_gdpr_banner").
class TemplateGameManager::GdprBannerPanel : public TemplateUiManager::DataPanel<GdprBannerPanelData> {
    ENGINE_REFLECTED(GdprBannerPanel, TemplateUiManager::Panel)

public:
    GdprBannerPanel(ScenePtr scene, TemplateUiManager::DataStoragePtr data, std::vector<TemplateUiManager::DataStoragePtr> secondaryDataList);
    using DataPanel::Setup;
    void Setup(bool recycled, const Engine::Ref<BaseTemplateGameManager>& gameManager, const std::shared_ptr<GdprBannerPanelData>& data) override;
    void OnClose(bool recycle) override;
    /// The close button: closes the banner.
    void OnClose();
    /// The settings button: closes the banner, then opens the consent settings.
    void OnSettings();
    Engine::Ref<UiDataPanelGdprBanner> PanelData;

private:
    void Subscribe(bool subscribe);
    Engine::Ref<TemplateGameManager> gameManager;
    bool subscribed = false;
};

} // namespace Template
