#pragma once
// The airport's own menu controller: one scene object that owns the station side tabs, the zone
// menus with their purchase buttons, the destination and plane buttons with their cached prices,
// the worlds menu, the gem menu and the two reward pop-ups. Every control is an engine button bound
// in the scene to a public operation here or on a menu class; every tap gives a heavy haptic pulse.
//
// Driven by the simulation: the game's idle manager builds the destination and plane buttons
// (SetUpButtons); the director's start routine calls Initialise, then SetTabs; its section checks
// call SetTabs; its world reset calls ResetButtonData and, after the free levels, SetTabs and Reset;
// the advert listener calls ShowPlaneReward.
//
// Menu state: closed -> open (a zone menu, or the worlds menu with currentMenu none) -> changing
// (0.25 s down, 0.25 s up, then shown) -> closing (CloseNo: blockers hidden at once, menus hidden and
// bActiveMenu cleared 0.5 s later). A change started while a close is pending cancels the close and
// shows its menu with its blocker; a tap on the tab of the menu being closed is ignored. Times are
// seconds of game time.
//
// Ownership: the economy subscriptions are made once per economy and removed when the controller is
// destroyed or bound to another economy; the routines belong to this behaviour and end with it. The
// destination, plane and world rows get the currency and level-up events through these
// subscriptions: they live in menus that may never have been shown, whose behaviours would never
// run a destruction step to remove subscriptions of their own.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/lang/Reflected.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Routine.h"
#include "engine/runtime/RoutineHandle.h"
#include "game/menus/Flag.h"
#include "game/simulation/GameEnumerations.h"
#include "template/idle/economy/IdleEnumerations.h"

class CountriesData;
class PlanesData;

namespace Engine {
class Object;
class SceneObject;
class Transform;
} // namespace Engine
namespace Engine::UI {
class Canvas;
class Sprite;
} // namespace Engine::UI
namespace Template {
class MetaDataStorageIdleHardCurrencyItem;
}

namespace Game {

class CS_Button;
class CS_DragUp;
class CS_HCManager;
class CS_RewardMenu;
class CS_SideTab;
class CS_TapAreas;
class IdleGameManager;
class PopUpMenu;
class TabCell;
class WorldMenu;

/// The airport's menu controller (see the top of this header).
class CS_UIManager : public Engine::Behaviour {
    ENGINE_COMPONENT(CS_UIManager, Engine::Behaviour)
    static void Reflect(Engine::TypeBuilder<CS_UIManager>& builder);

public:
    /// Seconds of each half of a menu change.
    static constexpr float ChangeStepSeconds = 0.25f;
    /// Seconds from CloseNo to the menus being hidden.
    static constexpr float CloseSeconds = 0.5f;
    /// Seconds from closing a stand-alone menu or the worlds menu to hiding it.
    static constexpr float HideSeconds = 0.25f;
    /// Seconds from closing a reward pop-up to switching the pop-up canvas off.
    static constexpr float RewardCloseSeconds = 0.5f;

    // ---- Fields, in declaration order ----
    Engine::Ref<CS_HCManager> HCManager;
    /// Template of one destination or plane button (a scene object or an object template).
    Engine::Ref<Engine::Object> ButtonArchetype;
    Engine::Ref<Engine::Transform> DestinationParent;
    Engine::Ref<Engine::Transform> PlanesParent;
    std::vector<Flag> Flags;
    Engine::Ref<Engine::UI::Sprite> PlaneSprite;
    Engine::Ref<Engine::SceneObject> CountryMenu;
    Engine::Ref<Engine::SceneObject> PlanesMenu;
    std::vector<Engine::Ref<PopUpMenu>> Menus;
    Engine::Ref<Game::WorldMenu> WorldMenu;
    std::vector<Engine::Ref<TabCell>> tabs;
    Engine::Ref<CS_SideTab> WorldSideTab;
    Engine::Ref<Engine::UI::Canvas> PopUpCanvas;
    Engine::Ref<Engine::SceneObject> WorldsMenuButton;
    Engine::Ref<CS_RewardMenu> WorldPopUp;
    Engine::Ref<CS_RewardMenu> PlanePopUp;
    Engine::Ref<Engine::SceneObject> NoClose;
    Engine::Ref<Engine::SceneObject> NoCloseNoTab;
    Engine::Ref<IdleGameManager> idleManager;
    std::vector<Engine::Ref<CS_Button>> PlaneButtons;
    std::vector<Engine::Ref<CS_Button>> CountryButtons;
    /// Areas whose upgrade effect waits for the open menu to close; no duplicates.
    std::vector<Area> AreasUpgraded;
    std::vector<bool> bPlaneBeenClicked;
    std::vector<bool> bCountryBeenClicked;
    Engine::Ref<TabCell> PassportTab;
    Engine::Ref<TabCell> BaggageTab;
    Engine::Ref<TabCell> SecurityTab;
    Engine::Ref<TabCell> PlanesTab;
    Engine::Ref<TabCell> CountryTab;
    Engine::Ref<TabCell> BusTab;
    Engine::Ref<PopUpMenu> PassportPop;
    Engine::Ref<PopUpMenu> BaggagePop;
    Engine::Ref<PopUpMenu> SecurityPop;
    Engine::Ref<PopUpMenu> PlanesPop;
    Engine::Ref<PopUpMenu> CountryPop;
    Engine::Ref<PopUpMenu> BusPop;
    bool bBeenInitialised = false;
    bool bUsingWorlds = false;
    std::int32_t iNumOfCountries = 0;
    std::int32_t iNumOfPlanes = 0;
    std::vector<double> CountryCost;
    std::vector<double> PlaneCost;
    Engine::Ref<CS_DragUp> PopUpMenuParent;
    /// The zone menu on screen; none while the worlds menu is the open menu.
    Engine::Ref<PopUpMenu> currentMenu;
    Engine::Ref<Engine::UI::Canvas> HCCanvas;
    /// A zone menu or the worlds menu is open (or still closing).
    bool bActiveMenu = false;
    /// The zone menu chosen by the last OpenMenu.
    Engine::Ref<PopUpMenu> tempMenu;

    /// The one live controller; empty before creation and after its destruction.
    static Engine::Ref<CS_UIManager> Instance();

    // ---- Called by code ----
    /// Binds to the economy (the director's when `idle` is empty); see the top of this header.
    /// Binding again to the same economy adds no second subscription.
    void Initialise(const Engine::Ref<IdleGameManager>& idle);
    void SetUpButtons(const std::vector<Engine::Ref<CountriesData>>& countries, const Engine::Ref<IdleGameManager>& idle);
    void SetUpButtons(const std::vector<Engine::Ref<PlanesData>>& planes);
    void SetTabs(bool a_bLeftUnlocked, bool a_bBusUnlocked);
    /// Opens the zone menu of the area's zone, or switches to it. Nothing for an area without a menu,
    /// or for the bus menu while the airport does not use its bus side.
    void OpenMenu(const Engine::Ref<CS_TapAreas>& area);
    /// The first menu of Menus of that zone; none when there is none.
    Engine::Ref<PopUpMenu> GetMenu(Zone zone) const;
    void SetMenus();
    void AddAreaUpgraded(Area area);
    void UpgradeAreasUpgraded();
    void UnlockZone(Zone zone, std::int32_t lane);
    void CheckOnCountryMenu();
    void CheckOnPlanesMenu();
    void CheckOnMenu();
    bool CanUnlockANewCountry(bool a_bSetToClicked);
    bool CanUnlockANewPlane(bool a_bSetToClicked);
    void CloseWorldsMenu();
    void ShowNewWorldPopUp();
    void ShowPlaneReward();
    void Reset();
    void ResetButtonData();

    // ---- Bound to controls in the scene ----
    void OpenWorldsMenu();
    void OpenGemMenu();
    void CloseGemMenu();
    void OpenCountryMenu();
    void CloseCountryMenu();
    void OpenPlanesMenu();
    void ClosePlanesMenu();
    void ClosePlaneReward();
    void CloseWorldPopUp();
    void CloseLeftUnlockPopUp();
    void CloseBusUnlockPopUp();
    void CloseNo();

protected:
    void CreationStep() override;
    Engine::Routine FirstFrameStep() override;
    void DestructionStep() override;

private:
    /// The tab and menu slot of a zone; null for a value outside the enumeration.
    Engine::Ref<TabCell>* TabSlot(Zone zone);
    Engine::Ref<PopUpMenu>* PopSlot(Zone zone);
    /// The idle manager, from the director when gone (kept then).
    Engine::Ref<IdleGameManager> EnsureIdleManager();
    void Subscribe(const Engine::Ref<IdleGameManager>& economy);
    void Unsubscribe();
    void RecomputeCountryCosts();
    void RecomputePlaneCosts();
    void RefreshZoneMenus();
    /// The bus side of the airport is in use.
    static bool UsingBusSide();
    void StopCloseRoutine();
    /// The object of the worlds menu; none without a worlds menu.
    Engine::Ref<Engine::SceneObject> WorldMenuObject() const;
    static void SetAnimatorActive(const Engine::Ref<Engine::SceneObject>& menu, bool active);
    static void SetShown(const Engine::Ref<Engine::SceneObject>& object, bool shown);

    Engine::Routine ChangeMenu(Engine::Ref<PopUpMenu> menu);
    Engine::Routine ChangeMenuToWorld();
    Engine::Routine CloseMenusAfterDelay();
    Engine::Routine CloseWorld();
    Engine::Routine Close();
    Engine::Routine WaitToClose();
    Engine::Routine BecomePlaneButton(Engine::Ref<CS_Button> button);

    void OnCurrencyHasChanged(double previous, double current);
    /// Forwards the level-up to the destination and plane rows.
    void OnPlayerHasLevelledUp(std::int32_t level);
    void OnUpgradeHasChangedLevel(Template::IdleUpgrade upgrade, std::int32_t level);
    void OnHardCurrencyItemHasChangedLevel(Engine::Ref<Template::MetaDataStorageIdleHardCurrencyItem> item, std::int32_t level);

    static inline Engine::Ref<CS_UIManager> instance_;
    /// The economy whose events this controller listens to; empty when it listens to none.
    Engine::Ref<IdleGameManager> subscribed_;
    Engine::RoutineHandle closeRoutine_;
    Engine::RoutineHandle rewardCloseRoutine_;
};

} // namespace Game
