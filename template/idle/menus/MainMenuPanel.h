#pragma once
// The idle game's heads-up display and menu host, nested in the idle economy manager, which loads
// its scene "uiscene_idle" and calls Setup once the panel has loaded. From then on the panel listens
// to the economy and opportunity events and writes every visible value into the nodes of its data
// record; player input reaches it only as pressed events of its button nodes.
//
// Setup, in order: the balance and banner selectors (with a one-shot banner handler), the
// balances without counting, SetupSettings, SetupExperiment, SetupMenus and (unless legacyUi)
// SetupTabs, the level-up button and the XP handler, the currency prefix and product value, the
// world buttons, the generic-menu layout bits, the zone buttons, the menu buttons, the counting
// texts primed, the economy's events, the multiplier timer, the sound and haptic buttons, the
// opportunity manager's events, OnLevelUp and OnCurrencyChange, and the bus-side unlock prompt.
//
// Ownership: the UI manager owns the panel; the economy keeps it in mainMenuPanel. The panel owns
// its feature objects (earn effects, menu, world and zone buttons) and its open dialog session.
// Every handler the panel adds goes through Listen, so OnShutdown removes exactly those (and only
// while their owner is alive).
//
// Dialogs: one at a time. BeginDialog opens one in its first state and hands out its session (null
// while another dialog is open: a second press is ignored). The session owns the dialog's handlers
// on shared button nodes, its later-frame completions and routines; it ends exactly once, as soon
// as the menu state leaves the dialog's states by any path (a menu button, an economy event, the
// close button), or at shutdown.
//
// Each feature group's operations live in MainMenuPanel<Group>.cpp and are declared in the group's
// block below.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/lang/Delegate.h"
#include "engine/lang/Event.h"
#include "engine/lang/Reflected.h"
#include "engine/lang/Value.h"
#include "engine/object/Ref.h"
#include "engine/runtime/RoutineHandle.h"
#include "template/idle/economy/IdleTemplateGameManager.h"
#include "template/idle/economy/MetaDataStorageIdleOpportunity.h"
#include "template/idle/economy/MetaDataStorageIdleRewardOpportunity.h"
#include "ui/data/UiManager.h"

namespace Kestrune {
class SaveGameManager;
}
// ---- offline ----
namespace Kestrune::Ui {
class UiDataStorageNodeFloatValue;
class UiDataStorageNodeParticleArchetype;
} // namespace Kestrune::Ui
// ---- end of offline ----

// Used by the buttons group.
namespace Kestrune::Ui {
class UiDataStorageNodeCell;
class UiDataStorageNodeList;
class UiDataStorageNodeSpriteValue;
} // namespace Kestrune::Ui

namespace Template {

class IdleTemplateOpportunityManager;
class TemplateAdvertManager;
class TemplateAnalyticsManager;
class UiDataPanelIdleMainMenu;
class UiDataPanelIdleMainMenuExperiment;

/// The idle main menu (see the top of this header).
class IdleTemplateGameManager::MainMenuPanel : public Kestrune::Ui::UiManager::Panel {
    ENGINE_REFLECTED(MainMenuPanel, Kestrune::Ui::UiManager::Panel)

public:
    class DialogSession;
    class EarnEffect;
    class IdleUpgradeButton;
    class OrnamentButton;
    class WorldButton;
    class ZoneButton;
    using OpportunityRef = Engine::Ref<MetaDataStorageIdleOpportunity>;
    using RewardType = MetaDataStorageIdleRewardOpportunity::Type;
    using BoostType = MetaDataStorageIdleBoostOpportunity::Type;

    /// Handlers added to events of engine objects, removed together; a removal is skipped once the
    /// event's owner is gone (its event went with it).
    class Subscriptions {
    public:
        template <typename Owner, typename... Args>
        void Listen(const Engine::Ref<Owner>& owner, Engine::Event<Args...>& event, Engine::Action<Args...> handler) {
            if (!owner || !handler) return;
            event.Add(handler);
            Engine::Event<Args...>* target = &event;
            removals.push_back(Engine::Action<>([owner, target, handler]() {
                if (owner) target->Remove(handler);
            }));
        }
        /// Runs every removal, last added first, and forgets them.
        void RemoveAll();
        bool Empty() const { return removals.empty(); }
        std::size_t Count() const { return removals.size(); }

    private:
        std::vector<Engine::Action<>> removals;
    };

    static constexpr float ManagerProgressFillTime = 5.0f;
    static inline const std::string GameManagerRequestAvailableKeyPrefix = "IdleGameManager_RequestAvailable";
    static inline const std::string GameManagerMainMenuPanelWorldBounceKey = "IdleGameManager_MainMenu_WorldBounce";
    static inline const std::string GameManagerMainMenuPanelZoneBounceKey = "IdleGameManager_MainMenu_ZoneBounce";
    /// The save key the airport writes when its bus side opens.
    static inline const std::string BusSectionUnlockedKey = "BusSectionUnlocked";

    /// The UI manager's panel constructor; finds the two records (ArgumentException when a storage
    /// holds several of one without identifier).
    MainMenuPanel(std::shared_ptr<Kestrune::SceneManagement::IScene> scene, Engine::Ref<Kestrune::Ui::UiDataStorage> data,
                  std::vector<Engine::Ref<Kestrune::Ui::UiDataStorage>> secondaryDataList);
    ~MainMenuPanel() override;

    // ---- Core: set-up, menu states, dialogs, shutdown (MainMenuPanel.cpp) ----
    /// Binds the menu to the economy (see the top of this header). Called once, by the manager; a
    /// later call is logged and does nothing. InvalidOperationException without the main record.
    virtual void Setup(IdleTemplateGameManager& manager);
    /// The state of menuStateSelector; None without one.
    virtual MenuState CurrentMenuState() const;
    /// Nothing when equal to the shown state; otherwise ends an open dialog that does not own the
    /// state, sets the selector and raises the manager's CurrentMenuStateHasChanged.
    void SetCurrentMenuState(MenuState value);
    /// Only in state None: sets the state and answers true; otherwise false and nothing changes.
    virtual bool OpenMenu(MenuState state);
    /// Generic1 or Generic2 -> None; any other state is left alone.
    virtual void CloseGeneric();
    /// Opens a dialog in `state` and hands out its session; null (nothing changes) while another
    /// dialog is open. The dialog replaces a plain menu that is open.
    std::shared_ptr<DialogSession> BeginDialog(MenuState state);
    /// Whether a dialog is open.
    bool DialogOpen() const;
    /// The open dialog's session; null when none is open.
    std::shared_ptr<DialogSession> CurrentDialog() const;
    /// Removes every handler of Setup and the groups' set-ups, ends the open dialog, then the base.
    void OnShutdown() override;

    /// Adds a handler that OnShutdown removes.
    template <typename Owner, typename... Args>
    void Listen(const Engine::Ref<Owner>& owner, Engine::Event<Args...>& event, Engine::Action<Args...> handler) {
        subscriptions.Listen(owner, event, std::move(handler));
    }
    /// The handlers Setup and the groups added that are still in place.
    const Subscriptions& PanelSubscriptions() const { return subscriptions; }

    Engine::Ref<Kestrune::SaveGameManager> SaveGameManager() const;
    Engine::Ref<IdleTemplateOpportunityManager> OpportunityManager() const;
    Engine::Ref<TemplateAnalyticsManager> AnalyticsManager() const;
    Engine::Ref<TemplateAdvertManager> AdvertManager() const;
    std::int32_t ActiveWorld() const;
    std::int32_t ActiveZone() const;
    double RealEpochSeconds() const;
    bool LegacyUi() const;

    // ---- Fields ----
    std::int32_t iMinUnlockLeftLevel = 4;
    std::int32_t iMinUnlockBusLevel = 7;
    Engine::Ref<UiDataPanelIdleMainMenu> PanelData;
    Engine::Ref<UiDataPanelIdleMainMenuExperiment> ExperimentPanelData;
    Engine::Ref<IdleTemplateGameManager> gameManager;
    RewardType currentRewardType = RewardType::Random;
    Engine::Ref<MetaDataStorageIdleRewardOpportunity> currentReward;
    std::vector<std::shared_ptr<EarnEffect>> earnEffectList;
    std::vector<std::shared_ptr<EarnEffect>> earnEffectHardCurrencyList;
    Engine::RoutineHandle managerProgressRoutine;
    std::map<IdleUpgrade, std::vector<std::shared_ptr<IdleUpgradeButton>>> upgradeButtonMap;
    std::map<std::pair<std::string, std::int32_t>, std::vector<std::shared_ptr<OrnamentButton>>> ornamentButtonMap;
    std::vector<std::shared_ptr<WorldButton>> worldButtonList;
    std::vector<std::shared_ptr<ZoneButton>> zoneButtonList;

    // ---- display ----
    /// The level bar and level-up selector after an XP change.
    void UpdateLevelUp(std::int32_t previous, std::int32_t current);
    /// The currency prefix of that world.
    void UpdateCurrencyPrefix(std::int32_t world);
    /// The product value text.
    void UpdateProductValue();
    void OnCurrencyChange(double previous, double current);
    void OnHardCurrencyChange(double previous, double current);
    void OnLevelUp(std::int32_t level);
    /// The balance label jumps to the value (no counting).
    void ResetCurrency(double currency);
    void ResetHardCurrency(double currency);
    /// Bounces the balance label.
    void BounceCurrency();
    void BounceHardCurrency();
    /// The world position of a scene object, or of a behaviour's object; false (and zero) for
    /// anything else, null included.
    static bool GetReferenceObjectPosition(const Engine::Value& reference, Engine::Vector3& position);
    /// Starts an idle marker of the pool (a new one when all are fading) at the screen point.
    void TriggerEarnEffect(const Engine::Vector3& point);
    void TriggerEarnHardCurrencyEffect(const Engine::Vector3& point);
    // ---- end of display ----

    // ---- buttons ----
    class Button;
    template <typename T>
    class ButtonOf;
    class GameButton;
    /// The bottom, side, ornament and game menus' buttons and the top menu's layout bits. An item
    /// that cannot be built (an authoring error) is logged and skipped; the rest are built.
    void SetupMenus();
    std::shared_ptr<IdleUpgradeButton> SetupIdleUpgradeButton(const Engine::Ref<Kestrune::Ui::UiDataStorageNodeList>& list, IdleUpgrade kind);
    /// A tab button buys at once; a button of the ornament menu closes the menu first.
    std::shared_ptr<OrnamentButton> SetupOrnamentButton(const Engine::Ref<Kestrune::Ui::UiDataStorageNodeList>& list,
                                                        const std::pair<std::string, std::int32_t>& ornament, bool tabButton);
    std::shared_ptr<GameButton> SetupGameButton(const Engine::Ref<Kestrune::Ui::UiDataStorageNodeList>& list, const std::string& id);
    /// Every upgrade button's enabled state from CanUpgrade (after a change of the balance).
    void UpdateUpgradeButtonsEnabled();
    void UpdateUpgradeButtons();
    /// Also the ornaments menu's active selector: whether any ornament can be bought now.
    void UpdateOrnamentButtons();
    void UpdateUpgradeMenuButtons();
    void UpdateButtons();
    void UpdateUnlockableButtons();
    /// The game menu's buttons, which nothing else holds.
    std::vector<std::shared_ptr<GameButton>> gameButtonList;
    // ---- end of buttons ----

    // ---- tabs ----
    /// The tab view's count, labels and badges, then its first page; nothing without tabs.
    void SetupTabs();
    /// Every cell of the list retired from the panel's data, its buttons out of the maps.
    void ClearTabButtons(const Engine::Ref<Kestrune::Ui::UiDataStorageNodeList>& list);
    void UpdateUpgradeBadges();
    void UpdateOrnamentBadges();
    // ---- end of tabs ----

    // ---- worlds ----
    /// Creates the button of that world in worldMenuList and appends it to worldButtonList.
    void AddWorldButton(std::int32_t world);
    /// Creates the button of that zone in zoneMenuList and appends it to zoneButtonList.
    void AddZoneButton(std::int32_t zone);
    std::shared_ptr<WorldButton> SetupWorldButton(const Engine::Ref<Kestrune::Ui::UiDataStorageNodeList>& list, std::int32_t world);
    std::shared_ptr<ZoneButton> SetupZoneButton(const Engine::Ref<Kestrune::Ui::UiDataStorageNodeList>& list, std::int32_t zone);
    void UpdateWorldButtons();
    void UpdateZoneButtons();
    /// The next-world hint after a level-up to `level`; the worlds button bounces again when the
    /// level is some world's unlock level.
    /// `levelReached` false (the set-up) leaves the saved bounce hint alone.
    void UpdateNextWorld(std::int32_t level, bool levelReached = true);
    /// worldSelector := World + 1.
    void UpdateWorldSelector();
    /// "loc_worlds_" + the lower-cased world id (useWorldId) or "world_" + the 1-based number.
    std::string GetWorldLocalisationKey(std::int32_t world) const;
    /// "loc_zones_zone" + the 1-based number.
    static std::string GetZoneLocalisationKey(std::int32_t zone);
    /// Saved flags ("IdleGameManager_MainMenu_WorldBounce", "..._ZoneBounce", default false).
    bool CancelWorldsButtonBounce() const;
    void SetCancelWorldsButtonBounce(bool value);
    bool CancelZonesButtonBounce() const;
    void SetCancelZonesButtonBounce(bool value);
    // ---- end of worlds ----

    // ---- offline ----
    /// Fills managerEarningsProgress from minimum to maximum over (maximum - minimum) x
    /// ManagerProgressFillTime seconds of UI time; a fill still running stops first. The fill
    /// belongs to the open dialog and stops with it.
    void UpdateManagerProgress(float minimum, float maximum);
    /// Triggers the particle at once and runs the action after the delay node's seconds, with UI
    /// input blocked meanwhile. With a session the action is the dialog's: skipped once it ended.
    void DisplayEffect(const Engine::Ref<Kestrune::Ui::UiDataStorageNodeParticleArchetype>& particle,
                       const Engine::Ref<Kestrune::Ui::UiDataStorageNodeFloatValue>& delay, Engine::Action<> action,
                       const std::shared_ptr<DialogSession>& session = nullptr);
    /// Where the offline dialog closes to: BusSideUnlock when Level is above iMinUnlockBusLevel and
    /// the bus section is still closed, else None.
    MenuState OfflineClosingState() const;
    // ---- end of offline ----

    // ---- level-up ----
    /// Opens the level-up dialog; nothing while no level-up is available or a dialog is open.
    void OnLevelUpPressed();
    /// Shows the economy's unlock offer, if it has one (state Unlocks); whether it did.
    bool ShowUnlocks();
    /// The prompt after a level-up to `level`: LeftSideUnlock at iMinUnlockLeftLevel, BusSideUnlock
    /// at iMinUnlockBusLevel, else None.
    MenuState SideUnlockState(std::int32_t level) const;
    // ---- end of level-up ----

    // ---- opportunities ----
    void OnMultiplierOpportunityPressed();
    void OnBoostOpportunityPressed();
    void OnRewardOpportunityPressed();
    /// Shows the running multiplier's timer.
    void ShowMultiplierTimer();
    /// Which offer an express menu belongs to.
    enum class OpportunityType : std::int32_t { Multiplier = 0, Boost = 1, Random = 2 };
    void ShowMultiplierOffer(const Engine::Ref<MetaDataStorageIdleMultiplierOpportunity>& opportunity);
    void ShowBoostOffer(const Engine::Ref<MetaDataStorageIdleBoostOpportunity>& boost);
    /// Keeps the reward on offer and shows its button.
    void ShowRandomRewardOffer(const Engine::Ref<MetaDataStorageIdleRewardOpportunity>& reward);
    /// The random reward's offer element (by experiment mode) and its button's press.
    void EnableRandomAdvert(bool enabled);
    /// Opens the express menu of that offer; ignored while a dialog is open.
    void OnOpportunityPressed(OpportunityType type);
    /// "loc_titles_" + the lower-cased text.
    static std::string GetTitlesLocalisationkey(const std::string& text);
    // ---- end of opportunities ----

    // ---- requests ----
    /// The settings menu's layout and switches.
    void SetupSettings();
    /// Toggles the manager's sound setting and shows the value read back.
    void OnSoundPressed();
    /// Toggles the manager's haptic setting and shows the value read back.
    void OnHapticPressed();
    /// The consent panel in its settings mode, then the menu closes.
    void ShowGdpr();
    /// The community page in the web view.
    void OpenDiscord();
    /// The saved "IdleGameManager_RequestAvailable_" + type flag; true while missing.
    bool GetRequestAvailable(RequestType type) const;
    void SetRequestAvailable(RequestType type, bool available);
    /// Shows the request dialog (body: a localisation key, none for no body); false, and nothing
    /// happens, when the request was answered before or another dialog is open. onComplete hears the
    /// answer exactly once.
    bool MakeRequest(RequestType type, Engine::Action<bool> onComplete, const std::optional<std::string>& body);
    /// The review prompt, at most once a day; whether it (or its request) was shown.
    bool ShowReview();
    // ---- end of requests ----

    // ---- bank ----
    /// The experiment record's bank collect panel and currency prefix.
    void SetupExperiment();
    /// Opens the bank offer; nothing while the bank has nothing to collect or a dialog is open.
    void OnBankPressed();
    // ---- end of bank ----

    // ---- generic menu ----
    // IdleTemplateGenericMenu (its own header) closes a generic menu through CloseGeneric.
    // ---- end of generic menu ----

protected:
    /// A panel without scene or records, for stand-ins that replace every virtual operation.
    MainMenuPanel();

private:
    /// Ends the open dialog, if any, and forgets it.
    void EndDialog();
    /// Setup's menu buttons (step 9).
    void BindMenuButtons();
    void OnBannerAvailabilityChanged(bool available);

    Subscriptions subscriptions;
    /// The one-shot banner handler while it has not run.
    Engine::Action<bool> bannerHandler;
    std::shared_ptr<DialogSession> dialog;

    // ---- display ----
    void OnBoost(BoostType type);
    void OnBoostEnded(BoostType type);
    void OnProcessProduct(std::int32_t count, double value, Engine::Value reference);
    void OnProcessGem(std::int32_t count, double value, Engine::Value reference);
    void TriggerPooledEarnEffect(const Engine::Vector3& point, bool isGem);
    // ---- end of display ----

    // ---- buttons ----
    void OnLevelChange(IdleUpgrade upgrade, std::int32_t level);
    void OnOrnamentLevelChange(std::pair<std::string, std::int32_t> ornament, std::int32_t level);
    void OnGameModifierChanged();
    template <typename TButton, typename TItem>
    std::shared_ptr<TButton> SetupButton(const Engine::Ref<Kestrune::Ui::UiDataStorageNodeList>& list, TItem item, const std::string& cellIdentifier,
                                         const Engine::Ref<Kestrune::Ui::UiDataStorageNodeSpriteValue>& sprite);
    /// One cell cloned into the list, its icon set from the sprite when that is assigned.
    Engine::Ref<Kestrune::Ui::UiDataStorageNodeCell> CloneButtonCell(const Engine::Ref<Kestrune::Ui::UiDataStorageNodeList>& list,
                                                                    const std::string& cellIdentifier,
                                                                    const Engine::Ref<Kestrune::Ui::UiDataStorageNodeSpriteValue>& sprite);
    /// Logs, once per node name, a button cell without that template node.
    void ReportMissingButtonNode(const std::string& field);
    void LogMenuError(const std::string& message) const;
    static bool OrnamentOnTab(const std::vector<Engine::Ref<MetaDataStorageIdleTab>>& tabs, const std::string& id);
    void OnUpgradePressed(IdleUpgradeButton& button);
    void OnOrnamentPressed(OrnamentButton& button, bool tabButton);
    void CompletePendingOrnament();
    void BuyOrnament(const std::string& id, std::int32_t world);
    std::vector<std::string> reportedButtonNodes;
    /// The ornament bought once the ornament menu has closed (empty: none waits), and the handler
    /// on the menu state selector that waits for it.
    std::string pendingOrnament;
    std::int32_t pendingOrnamentWorld = 0;
    Engine::Action<const std::string&> pendingOrnamentHandler;
    /// Seconds of UI time after the ornament menu was told to close by which the purchase lands even
    /// when no view reports the closing transition.
    static constexpr float OrnamentCloseFallbackTime = 2.0f;
    // ---- end of buttons ----

    // ---- tabs ----
    void OnTabChanged(const std::string& identifier);
    void PopulateUpgrade(const Engine::Ref<MetaDataStorageIdleTab>& tab);
    void PopulateOrnament(const Engine::Ref<MetaDataStorageIdleTab>& tab);
    bool tabsSubscribed = false;
    // ---- end of tabs ----

    // ---- worlds ----
    void OnWorldChanged(std::int32_t previous, std::int32_t world);
    void OnZoneUnlocked(std::int32_t zone);
    void OnZoneChanged(std::int32_t previous, std::int32_t zone);
    void OnWorldPressed(WorldButton& button);
    void OnZonePressed(ZoneButton& button);
    // ---- end of worlds ----

    // ---- offline ----
    void OnOnline(std::int32_t duration, DeferredChangePointer reward);
    void OfflineMultipliedCollect(const std::shared_ptr<DialogSession>& session, const DeferredChangePointer& reward,
                                  const std::shared_ptr<bool>& handedOver);
    void OfflineHardCurrencyCollect(const std::shared_ptr<DialogSession>& session, const DeferredChangePointer& reward,
                                    const std::shared_ptr<bool>& handedOver);
    void ShowOfflineConfirmation(const DeferredChangePointer& finalReward);
    // Shared by the offline, level-up and bank dialogs (MainMenuPanelOffline.cpp).
    /// Logs an error of the reward dialogs with the panel as context.
    void LogDialogError(const std::string& message) const;
    /// Set up, with its record and a UI manager: a dialog can show.
    bool CanShowDialogs() const;
    /// Leaves the dialog for `next` and ends it (also without a state selector); nothing once ended.
    void FinishDialog(const std::shared_ptr<DialogSession>& session, MenuState next);
    /// Opens the confirmation of a paid reward, which releases the reward when it ends; when no
    /// dialog can open, releases the reward at once and answers null.
    std::shared_ptr<DialogSession> BeginConfirmation(MenuState state, const DeferredChangePointer& finalReward);
    /// The action, run on its first call only.
    static Engine::Action<> Once(Engine::Action<> action);
    /// Expires with the panel: an economy answer arriving after it releases its reward itself.
    std::shared_ptr<int> dialogLifetime = std::make_shared<int>(0);
    // ---- end of offline ----

    // ---- level-up ----
    void LevelUpCollect(const std::shared_ptr<DialogSession>& session, const std::shared_ptr<bool>& busy);
    void LevelUpMultipliedCollect(const std::shared_ptr<DialogSession>& session, const std::shared_ptr<bool>& busy);
    void LevelUpHardCurrencyCollect(const std::shared_ptr<DialogSession>& session, const std::shared_ptr<bool>& busy);
    void ShowLevelUpConfirmation(const DeferredChangePointer& finalReward);
    /// Copies the state into the manager's currentState.
    void SetManagerState(MenuState state);
    // ---- end of level-up ----

    // ---- opportunities ----
    void OnReward(RewardType type, DeferredChangePointer change);
    void OnOpportunityOffer(OpportunityRef opportunity);
    void OnOpportunityOfferRevoked(OpportunityRef opportunity);
    void OnOpportunityOfferActivated(OpportunityRef opportunity);
    void OnOpportunityComplete(OpportunityRef opportunity);
    void OnOpportunityProgress(OpportunityRef opportunity, float progress, float remaining);
    /// The acceptance of the offer through its placement; whether it started.
    bool AcceptOpportunity(OpportunityType type);
    /// The globals' adSkipCost; infinite (no hard-currency choice) without readable globals.
    double ExpressMenuCost() const;
    std::string ExpressMenuPlacement(OpportunityType type) const;
    void ExpressCollect(const std::weak_ptr<DialogSession>& session, OpportunityType type, bool hardCurrency);
    /// Reports and releases a random reward.
    void CollectReward(RewardType type, const DeferredChangePointer& change);
    // ---- end of opportunities ----

    // ---- requests ----
    /// Expires with the panel: an advert-service action queued past its life does nothing.
    std::shared_ptr<int> settingsLifetime = std::make_shared<int>(0);
    /// The runtime configuration's discordUrl, read by SetupSettings.
    std::string communityUrl;
    // ---- end of requests ----

    // ---- bank ----
    void OnBankCurrencyChange(double previous, double current);
    /// Releases a collected bank and bounces its button.
    void ReleaseBankReward(const DeferredChangePointer& reward);
    void BankPlainCollect(const std::shared_ptr<DialogSession>& session, const std::shared_ptr<bool>& busy);
    void BankMultipliedCollect(const std::shared_ptr<DialogSession>& session, const std::shared_ptr<bool>& busy);
    // ---- end of bank ----

    // ---- generic menu ----
    // ---- end of generic menu ----
};

} // namespace Template
