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
    // ---- end of display ----

    // ---- buttons ----
    /// Fills the bottom, side, ornament and game menu lists with their buttons.
    void SetupMenus();
    // ---- end of buttons ----

    // ---- tabs ----
    /// Builds the tab pages (not called with legacyUi).
    void SetupTabs();
    // ---- end of tabs ----

    // ---- worlds ----
    /// Creates the button of that world in worldMenuList and appends it to worldButtonList.
    void AddWorldButton(std::int32_t world);
    /// Creates the button of that zone in zoneMenuList and appends it to zoneButtonList.
    void AddZoneButton(std::int32_t zone);
    void UpdateWorldButtons();
    void UpdateZoneButtons();
    bool CancelWorldsButtonBounce() const;
    void SetCancelWorldsButtonBounce(bool value);
    bool CancelZonesButtonBounce() const;
    void SetCancelZonesButtonBounce(bool value);
    // ---- end of worlds ----

    // ---- offline ----
    // ---- end of offline ----

    // ---- level-up ----
    void OnLevelUpPressed();
    // ---- end of level-up ----

    // ---- opportunities ----
    void OnMultiplierOpportunityPressed();
    void OnBoostOpportunityPressed();
    void OnRewardOpportunityPressed();
    /// Shows the running multiplier's timer.
    void ShowMultiplierTimer();
    // ---- end of opportunities ----

    // ---- requests ----
    /// The settings menu's layout and switches.
    void SetupSettings();
    /// Toggles the manager's sound setting and shows the value read back.
    void OnSoundPressed();
    /// Toggles the manager's haptic setting and shows the value read back.
    void OnHapticPressed();
    // ---- end of requests ----

    // ---- bank ----
    /// The experiment record's bank collect panel and currency prefix.
    void SetupExperiment();
    // ---- end of bank ----

    // ---- generic menu ----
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
    // ---- end of display ----

    // ---- buttons ----
    void OnLevelChange(IdleUpgrade upgrade, std::int32_t level);
    void OnOrnamentLevelChange(std::pair<std::string, std::int32_t> ornament, std::int32_t level);
    void OnGameModifierChanged();
    // ---- end of buttons ----

    // ---- tabs ----
    // ---- end of tabs ----

    // ---- worlds ----
    void OnWorldChanged(std::int32_t previous, std::int32_t world);
    void OnZoneUnlocked(std::int32_t zone);
    void OnZoneChanged(std::int32_t previous, std::int32_t zone);
    bool cancelWorldsButtonBounce = false;
    bool cancelZonesButtonBounce = false;
    // ---- end of worlds ----

    // ---- offline ----
    void OnOnline(std::int32_t duration, DeferredChangePointer reward);
    // ---- end of offline ----

    // ---- level-up ----
    // ---- end of level-up ----

    // ---- opportunities ----
    void OnReward(RewardType type, DeferredChangePointer change);
    void OnOpportunityOffer(OpportunityRef opportunity);
    void OnOpportunityOfferRevoked(OpportunityRef opportunity);
    void OnOpportunityOfferActivated(OpportunityRef opportunity);
    void OnOpportunityComplete(OpportunityRef opportunity);
    void OnOpportunityProgress(OpportunityRef opportunity, float progress, float remaining);
    // ---- end of opportunities ----

    // ---- requests ----
    // ---- end of requests ----

    // ---- bank ----
    // ---- end of bank ----

    // ---- generic menu ----
    // ---- end of generic menu ----
};

} // namespace Template
