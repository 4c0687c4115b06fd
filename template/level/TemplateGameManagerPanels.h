#pragma once
// The level-based flavour's panels and their data nodes. Every panel is a template panel: closing
// recycles it (OnClose(true), scene deactivated) and the next load of its scene sets it up again,
// so Setup subscribes and OnClose unsubscribes. A node missing from a panel's data is skipped.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/lang/Reflected.h"
#include "engine/object/Ref.h"
#include "engine/runtime/RoutineHandle.h"
#include "framework/core/notifications/INotificationListener.h"
#include "template/level/TemplateGameManager.h"
#include "services/configuration/RuntimeConfiguration.h"
#include "ui/data/UiDataStorageNodeAnimate.h"
#include "ui/data/UiDataStorageNodeAntiButton.h"
#include "ui/data/UiDataStorageNodeAspectRatioFitter.h"
#include "ui/data/UiDataStorageNodeButton.h"
#include "ui/data/UiDataStorageNodeCanvas.h"
#include "ui/data/UiDataStorageNodeCanvasGroup.h"
#include "ui/data/UiDataStorageNodeCell.h"
#include "ui/data/UiDataStorageNodeImage.h"
#include "ui/data/UiDataStorageNodeImageUrl.h"
#include "ui/data/UiDataStorageNodeList.h"
#include "ui/data/UiDataStorageNodeNumberText.h"
#include "ui/data/UiDataStorageNodePanel.h"
#include "ui/data/UiDataStorageNodeProgress.h"
#include "ui/data/UiDataStorageNodeRawText.h"
#include "ui/data/UiDataStorageNodeRectTransform.h"
#include "ui/data/UiDataStorageNodeSelectorBitmaskEnumeration.h"
#include "ui/data/UiDataStorageNodeSelectorEnumeration.h"
#include "ui/data/UiDataStorageNodeSelectorIndex.h"
#include "ui/data/UiDataStorageNodeSelectorNavigationBarBitmask.h"
#include "ui/data/UiDataStorageNodeSelectorToggle.h"
#include "ui/data/UiDataStorageNodeSwitch.h"
#include "ui/data/UiDataStorageNodeText.h"
#include "ui/widgets/UiDataStorageNodeBounce.h"

namespace Kestrune {
class SaveGameManager;
}

namespace Kestrune::Ui {
class UiDataStorageNodeUrlButton;
}

namespace Template {

class GameSettingsConfiguration;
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

/// What the main menu's settings sub-menu offers.
class UiDataStorageNodeSelectorSettingsAvailability
    : public Kestrune::Ui::UiDataStorageNodeSelectorBitmaskEnumeration<TemplateGameManager::SettingsAvailability> {
    ENGINE_REFLECTED(UiDataStorageNodeSelectorSettingsAvailability, Kestrune::Ui::UiDataStorageNodeSelector)
    static void Reflect(Engine::TypeBuilder<UiDataStorageNodeSelectorSettingsAvailability>& builder) { ReflectBitmask(builder); }
};

/// Where a menu's banner goes.
class UiDataStorageNodeSelectorBannerSetting : public Kestrune::Ui::UiDataStorageNodeSelectorEnumeration<RuntimeConfiguration::BannerSetting> {
    ENGINE_REFLECTED(UiDataStorageNodeSelectorBannerSetting, Kestrune::Ui::UiDataStorageNodeSelector)
    static void Reflect(Engine::TypeBuilder<UiDataStorageNodeSelectorBannerSetting>& builder) { ReflectEnumeration(builder); }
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

/// The main menu's data, in the order of its nodes. Some nodes exist for the authored scene only.
class UiDataPanelMainMenu : public Kestrune::Ui::UiDataStorageNodePanel {
    ENGINE_REFLECTED(UiDataPanelMainMenu, Kestrune::Ui::UiDataStorageNodePanel)
    static void Reflect(Engine::TypeBuilder<UiDataPanelMainMenu>& builder);

public:
    using Button = Engine::Ref<Kestrune::Ui::UiDataStorageNodeButton>;
    using Toggle = Engine::Ref<Kestrune::Ui::UiDataStorageNodeSelectorToggle>;
    using NumberText = Engine::Ref<Kestrune::Ui::UiDataStorageNodeNumberText>;
    using Text = Engine::Ref<Kestrune::Ui::UiDataStorageNodeText>;
    using Image = Engine::Ref<Kestrune::Ui::UiDataStorageNodeImage>;
    using Bounce = Engine::Ref<UiDataStorageNodeBounce>;

    void RemapReferences(const ReferenceMap& map) override;

    Engine::Ref<Kestrune::Ui::UiDataStorageNodeCanvas> rootCanvas;
    Button startButton;
    Image logo;
    NumberText highScore;
    NumberText previousScore;
    NumberText currency;
    Engine::Ref<Kestrune::Ui::UiDataStorageNodeSelectorNavigationBarBitmask> navigationButtonMask;
    Button shareButton;
    Button uploadButton;
    Button leaderboardButton;
    Button rateButton;
    Button streakButton;
    Toggle streakSelector;
    Toggle streakNotificationSelector;
    NumberText streakNoticationCount;
    Engine::Ref<UiDataStorageNodeSelectorMenu> stateSelector;
    Engine::Ref<UiDataStorageNodeSelectorBannerSetting> bannerSelector;
    Toggle extraLifeSelector;
    Button extraLifeButton;
    Toggle startButtonSelector;
    Toggle scoreSelector;
    Toggle currencySelector;
    Button storeBasicButton;
    Button storePremiumButton;
    Button storeSpecialButton;
    Button storeEnvironmentButton;
    Button storeCombinedButton;
    Toggle storeBasicButtonBadgeSelector;
    Toggle storePremiumButtonBadgeSelector;
    Toggle storeSpecialButtonBadgeSelector;
    Toggle storeEnvironmentButtonBadgeSelector;
    Toggle storeCombinedButtonBadgeSelector;
    NumberText storeBasicBadgeText;
    NumberText storePremiumBadgeText;
    NumberText storeSpecialBadgeText;
    NumberText storeEnvironmentBadgeText;
    NumberText storeCombinedBadgeText;
    Button rewardButton;
    NumberText rewardAmountText;
    Text likeText;
    Text uploadText;
    Text leaderboardText;
    Text rateText;
    Text storeBasicText;
    Text storePremiumText;
    Text storeSpecialText;
    Text storeEnvironmentText;
    Text storeCombinedText;
    Image likeTextBackingImage;
    Image uploadTextBackingImage;
    Image leaderboardTextBackingImage;
    Image rateTextBackingImage;
    Image storeBasicTextBackingImage;
    Image storePremiumTextBackingImage;
    Image storeSpecialTextBackingImage;
    Image storeEnvironmentTextBackingImage;
    Image storeCombinedTextBackingImage;
    Bounce likeBounce;
    Bounce uploadBounce;
    Bounce leaderboardBounce;
    Bounce rateBounce;
    Bounce storeBasicBounce;
    Bounce storePremiumBounce;
    Bounce storeSpecialBounce;
    Bounce storeEnvironmentBounce;
    Bounce storeCombinedBounce;
    Bounce rewardBounce;
    Button settingsButton;
    Engine::Ref<Kestrune::Ui::UiDataStorageNodeAntiButton> settingsCloseButton;
    Toggle settingsMenuSelector;
    Button soundButton;
    Toggle soundEnabledSelector;
    Button musicButton;
    Toggle musicEnabledSelector;
    Button hapticButton;
    Toggle hapticEnabledSelector;
    Button nameButton;
    Engine::Ref<Kestrune::Ui::UiDataStorageNodeRawText> nameText;
    Button gdprButton;
    Engine::Ref<Kestrune::Ui::UiDataStorageNodeAnimate> settingsMenuAnimate;
    Engine::Ref<UiDataStorageNodeSelectorSettingsAvailability> settingsAvailability;
};

/// The streak screen's data (no panel of the flavour drives it).
class UiDataPanelStreak : public Kestrune::Ui::UiDataStorageNodePanel {
    ENGINE_REFLECTED(UiDataPanelStreak, Kestrune::Ui::UiDataStorageNodePanel)
    static void Reflect(Engine::TypeBuilder<UiDataPanelStreak>& builder);

public:
    void RemapReferences(const ReferenceMap& map) override;
    Engine::Ref<Kestrune::Ui::UiDataStorageNodeButton> backButton;
    Engine::Ref<Kestrune::Ui::UiDataStorageNodeButton> streakButton;
    Engine::Ref<Kestrune::Ui::UiDataStorageNodeButton> uploadButton;
    Engine::Ref<Kestrune::Ui::UiDataStorageNodeRectTransform> gamesSectionTransform;
    Engine::Ref<Kestrune::Ui::UiDataStorageNodeAspectRatioFitter> aspectRatioFitter;
    Engine::Ref<Kestrune::Ui::UiDataStorageNodeList> pageList;
    Engine::Ref<Kestrune::Ui::UiDataStorageNodeList> gridList;
    Engine::Ref<Kestrune::Ui::UiDataStorageNodeCell> gameCell;
    Engine::Ref<Kestrune::Ui::UiDataStorageNodeNumberText> streakDayCount;
    Engine::Ref<Kestrune::Ui::UiDataStorageNodeText> streakDaysText;
    Engine::Ref<Kestrune::Ui::UiDataStorageNodeImageUrl> gameIcon;
    Engine::Ref<Kestrune::Ui::UiDataStorageNodeNumberText> gameHighScore;
    Engine::Ref<Kestrune::Ui::UiDataStorageNodeButton> gameButton;
    Engine::Ref<Kestrune::Ui::UiDataStorageNodeSelectorToggle> gamePlayedToggle;
};

/// The tips screen's data (no panel of the flavour drives it).
class UiDataPanelTips : public Kestrune::Ui::UiDataStorageNodePanel {
    ENGINE_REFLECTED(UiDataPanelTips, Kestrune::Ui::UiDataStorageNodePanel)
    static void Reflect(Engine::TypeBuilder<UiDataPanelTips>& builder);

public:
    void RemapReferences(const ReferenceMap& map) override;
    Engine::Ref<Kestrune::Ui::UiDataStorageNodeCanvas> rootCanvas;
    Engine::Ref<Kestrune::Ui::UiDataStorageNodeCanvasGroup> rootCanvasGroup;
    Engine::Ref<Kestrune::Ui::UiDataStorageNodeButton> tapButton;
    Engine::Ref<Kestrune::Ui::UiDataStorageNodeText> titleText;
    Engine::Ref<Kestrune::Ui::UiDataStorageNodeText> bodyText;
    Engine::Ref<Kestrune::Ui::UiDataStorageNodeNumberText> pageNumber;
    Engine::Ref<Kestrune::Ui::UiDataStorageNodeNumberText> pageCount;
    Engine::Ref<Kestrune::Ui::UiDataStorageNodeSelectorIndex> titleSelector;
    Engine::Ref<Kestrune::Ui::UiDataStorageNodeSelectorIndex> pageSelector;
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

/// The main menu ("uiscene_main_menu"): the screen between games. Button bindings and notification
/// listeners are made at the first set-up and kept by a recycled panel; every set-up refreshes the
/// values. The store's buttons are decided once the store's products are there: a set-up before
/// that shows none and a later set-up decides again. The settings sub-menu holds one pause of its
/// own from its opening until its closing playback has ended (or the panel closes).
class TemplateGameManager::MainMenuPanel : public TemplateUiManager::DataPanel<MainMenuPanelData> {
    ENGINE_REFLECTED(MainMenuPanel, TemplateUiManager::Panel)

public:
    using ButtonId = Kestrune::Ui::UiDataStorageNodeSelectorNavigationBarBitmask::ButtonId;
    using ProductClass = TemplateStoreManager::ProductClass;
    static inline const std::string GameCountKey = "GameManager_MainMenuPanel_GameCount";
    static inline const std::string PromotionCountKey = "GameManager_MainMenuPanel_PromoCount";

    MainMenuPanel(ScenePtr scene, TemplateUiManager::DataStoragePtr data, std::vector<TemplateUiManager::DataStoragePtr> secondaryDataList);
    ~MainMenuPanel() override;
    using DataPanel::Setup;
    void Setup(bool recycled, const Engine::Ref<BaseTemplateGameManager>& gameManager, const std::shared_ptr<MainMenuPanelData>& data) override;
    void OnClose(bool recycle) override;

    MenuState State() const { return menuState; }
    Engine::Ref<TemplateGameManager> GameManager() const { return gameManager; }
    Engine::Event<>& PanelHasClosed() { return panelHasClosed; }
    Engine::Event<>& PanelHasRecycled() { return panelHasRecycled; }
    std::int32_t GameCount() const;
    void SetGameCount(std::int32_t value);
    std::int32_t PromotionCount() const;
    void SetPromotionCount(std::int32_t value);
    bool Disabled() const;
    void SetDisabled(bool disabled);
    bool StoreAvailable() const { return storeAvailable; }
    bool SettingsOpen() const { return settingsOpen; }

    void EnableMusicButton(bool enable);
    void EnableLogo(bool enable);
    void ShowSettings(const Engine::Ref<TemplateGameManager>& manager, bool show);
    /// Shows the store buttons of the classes the store shows; true when any is shown.
    bool SetStoreAvailability(const Engine::Ref<TemplateGameManager>& manager);
    /// Badges the shown store buttons with their affordable counts and bounces the first that has
    /// any; true when any has.
    bool BounceAndBadge(const Engine::Ref<TemplateStoreManager>& storeManager);
    void StopBounce();
    void EnableRewardButton(const Engine::Ref<TemplateGameManager>& manager, bool recycled);
    /// The start button: closes the menu and starts a new game. InvalidOperationException
    /// "Game cannot be started from the: <state>: state" when the game is not in Reset.
    void StartPressed();

    Engine::Ref<UiDataPanelMainMenu> PanelData;

private:
    /// The key of the panel's notification registrations.
    struct Listener : public virtual Kestrune::NotificationManagement::INotificationListener {};

    void Bind();
    void BindSettings();
    void BindStoreButton(ProductClass productClass);
    void BindCombinedStoreButton();
    void Refresh();
    void RefreshLogo();
    void RefreshMusicSelector();
    void ApplyGdprAvailability();
    void OnSettingsClosed();
    void OnCurrencyChanged(TemplateStoreManager::CurrencyChangeNotification& notification);
    void StopListeningToCurrency();
    void OnRewardPressed();
    void OnNamePressed();
    Engine::Ref<TemplateStoreManager> Store() const;
    const GameSettingsConfiguration* Settings() const;

    MenuState menuState = MenuState::None;
    Engine::Ref<TemplateGameManager> gameManager;
    Engine::Ref<Kestrune::SaveGameManager> saveGameManager;
    Engine::Ref<Template::RuntimeConfiguration> configuration;
    Engine::Event<> panelHasClosed;
    Engine::Event<> panelHasRecycled;
    bool storeAvailable = false;
    /// Decided with the store's products present (or without a store): not evaluated again.
    bool storeAvailabilityDecided = false;
    bool bound = false;
    bool rewardBound = false;
    /// The store classes whose button is bound, as bits of 1 << class (bit 4: the combined button).
    std::uint32_t boundStoreButtons = 0;
    bool settingsOpen = false;
    /// The settings sub-menu's own pause (which counter it took), none while it holds none.
    std::optional<bool> settingsPause;
    Listener listener;
    Listener currencyListener;
    Engine::Ref<TemplateGameManager> listeningManager;
    Engine::Ref<TemplateStoreManager> currencyStore;
    /// Outlived by nothing the panel hands out: callbacks that may come after it check it.
    std::shared_ptr<int> lifetime = std::make_shared<int>(0);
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
