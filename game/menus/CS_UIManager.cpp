/*
 * Opens, swaps and closes the zone, destination, plane and world menus, shows the reward pop-ups,
 * and passes economy events on to them. Initialise binds it to one economy and ends by filling the
 * zone slots that OpenMenu reads, so zone menus can open from then on. The open, change and close
 * paths share bActiveMenu, currentMenu and closeRoutine_, and the two reward pop-ups share
 * rewardCloseRoutine_. Many changes run as routines with timed waits, so another call can arrive
 * halfway. CountryCost and PlaneCost hold cached prices, which the event handlers renew and the
 * CheckOn methods compare with the currency.
 */
#include "game/menus/CS_UIManager.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include "engine/animation/animator/Animator.h"
#include "engine/lang/Delegate.h"
#include "engine/lang/Registry.h"
#include "engine/log/Logger.h"
#include "engine/object/Object.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneObjectTemplate.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/sprites/Sprite.h"
#include "framework/services/device/HapticFeedback.h"
#include "game/menus/CS_Button.h"
#include "game/menus/CS_DragUp.h"
#include "game/menus/CS_HCManager.h"
#include "game/menus/CS_RewardMenu.h"
#include "game/menus/CS_SideTab.h"
#include "game/menus/PopUpMenu.h"
#include "game/menus/TabCell.h"
#include "game/menus/WorldMenu.h"
#include "game/simulation/CS_Cam.h"
#include "game/simulation/CS_Gamemanager.h"
#include "game/simulation/CS_TapAreas.h"
#include "game/simulation/IdleGameManager.h"
#include "game/simulation/data/CountriesData.h"
#include "game/simulation/data/PlanesData.h"
#include "template/idle/AdvertServedTypes.h"
#include "template/idle/economy/MetaDataStorageIdleHardCurrencyItem.h"

namespace Game {

using Template::IdleModifier;
using Template::IdleUpgrade;

namespace {

constexpr const char* kLogCategory = "Game.CS_UIManager";

void Warn(const std::string& message, const Engine::Object* context) {
    Engine::Logger::Default().Log(Engine::LogType::Warning, kLogCategory, message, context);
}

void Haptic() { Kestrune::HapticFeedback::ImpactVibrate(Kestrune::HapticFeedback::ImpactStyle::Heavy); }

// The sizes are compared first because std::equal reads as many characters from b as a has. The
// characters are taken as unsigned because std::tolower is undefined for negative values other
// than EOF.
bool EqualsIgnoringCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
               return std::tolower(x) == std::tolower(y);
           });
}

using CurrencyAction = Engine::Action<double, double>;
using UpgradeAction = Engine::Action<IdleUpgrade, std::int32_t>;
using ItemAction = Engine::Action<Engine::Ref<Template::MetaDataStorageIdleHardCurrencyItem>, std::int32_t>;
using LevelAction = Engine::Action<std::int32_t>;

} // namespace

void CS_UIManager::Reflect(Engine::TypeBuilder<CS_UIManager>& builder) {
    builder.Field("HCManager", &CS_UIManager::HCManager);
    builder.Field("ButtonArchetype", &CS_UIManager::ButtonArchetype);
    builder.Field("DestinationParent", &CS_UIManager::DestinationParent);
    builder.Field("PlanesParent", &CS_UIManager::PlanesParent);
    builder.Field("Flags", &CS_UIManager::Flags);
    builder.Field("PlaneSprite", &CS_UIManager::PlaneSprite);
    builder.Field("CountryMenu", &CS_UIManager::CountryMenu);
    builder.Field("PlanesMenu", &CS_UIManager::PlanesMenu);
    builder.Field("Menus", &CS_UIManager::Menus);
    builder.Field("WorldMenu", &CS_UIManager::WorldMenu);
    builder.Field("tabs", &CS_UIManager::tabs);
    builder.Field("PopUpCanvas", &CS_UIManager::PopUpCanvas);
    builder.Field("WorldsMenuButton", &CS_UIManager::WorldsMenuButton);
    builder.Field("WorldPopUp", &CS_UIManager::WorldPopUp);
    builder.Field("PlanePopUp", &CS_UIManager::PlanePopUp);
    builder.Field("NoClose", &CS_UIManager::NoClose);
    builder.Field("NoCloseNoTab", &CS_UIManager::NoCloseNoTab);
    builder.Field("PopUpMenuParent", &CS_UIManager::PopUpMenuParent);
    builder.Method("OpenWorldsMenu", &CS_UIManager::OpenWorldsMenu);
    builder.Method("OpenGemMenu", &CS_UIManager::OpenGemMenu);
    builder.Method("CloseGemMenu", &CS_UIManager::CloseGemMenu);
    builder.Method("OpenCountryMenu", &CS_UIManager::OpenCountryMenu);
    builder.Method("CloseCountryMenu", &CS_UIManager::CloseCountryMenu);
    builder.Method("OpenPlanesMenu", &CS_UIManager::OpenPlanesMenu);
    builder.Method("ClosePlanesMenu", &CS_UIManager::ClosePlanesMenu);
    builder.Method("ClosePlaneReward", &CS_UIManager::ClosePlaneReward);
    builder.Method("CloseWorldPopUp", &CS_UIManager::CloseWorldPopUp);
    builder.Method("CloseLeftUnlockPopUp", &CS_UIManager::CloseLeftUnlockPopUp);
    builder.Method("CloseBusUnlockPopUp", &CS_UIManager::CloseBusUnlockPopUp);
    builder.Method("CloseNo", &CS_UIManager::CloseNo);
    builder.Method("CloseWorldsMenu", &CS_UIManager::CloseWorldsMenu);
}

Engine::Ref<CS_UIManager> CS_UIManager::Instance() { return instance_; }

// ---- Life cycle ----

void CS_UIManager::CreationStep() {
    Behaviour::CreationStep();
    const Engine::Ref<CS_UIManager> self(this);
    // The first controller keeps the static slot. A later one destroys its own scene object and
    // leaves the slot alone.
    if (instance_ && instance_ != self) Engine::Object::Destroy(sceneObject());
    else instance_ = self;
}

Engine::Routine CS_UIManager::FirstFrameStep() {
    AreasUpgraded.clear();
    for (const Engine::Ref<TabCell>& tab : tabs) {
        if (!tab) continue;
        // Files the tab under its zone, so that the count updates can reach it without a search.
        // If two tabs have the same zone, the later one in the list takes the slot.
        if (Engine::Ref<TabCell>* slot = TabSlot(tab->zone)) *slot = tab;
        tab->Initialise();
        tab->SetMenu();
    }
    if (HCManager) HCCanvas = HCManager->GetComponent<Engine::UI::Canvas>();
    return {};
}

void CS_UIManager::DestructionStep() {
    // The economy outlives the airport scene: its events must not call into a destroyed controller.
    Unsubscribe();
    // The slot is cleared only by the controller that holds it. A destroyed duplicate would
    // otherwise take the surviving controller's registration away.
    if (instance_ == Engine::Ref<CS_UIManager>(this)) instance_ = {};
    Behaviour::DestructionStep();
}

// Returns the known economy, or asks the director for it and keeps the answer. The result can
// still be null when there is no director or it has no economy yet, so callers test it before use.
Engine::Ref<IdleGameManager> CS_UIManager::EnsureIdleManager() {
    if (!idleManager)
        if (const Engine::Ref<CS_Gamemanager> director = CS_Gamemanager::Instance()) idleManager = director->GetIdleManager();
    return idleManager;
}

bool CS_UIManager::UsingBusSide() {
    const Engine::Ref<CS_Gamemanager> director = CS_Gamemanager::Instance();
    return director && director->bUsingBusSide;
}

void CS_UIManager::Subscribe(const Engine::Ref<IdleGameManager>& economy) {
    // Binding to the same economy again changes nothing, so a repeated Initialise does not add the
    // handlers twice. For a different economy the old handlers are removed first, and a null one
    // just leaves the controller unsubscribed.
    if (subscribed_ == economy) return;
    Unsubscribe();
    if (!economy) return;
    economy->CurrencyHasChanged().Add(CurrencyAction::Bind<&CS_UIManager::OnCurrencyHasChanged>(this));
    economy->UpgradeHasChangedLevel().Add(UpgradeAction::Bind<&CS_UIManager::OnUpgradeHasChangedLevel>(this));
    economy->HardCurrencyItemHasChangedLevel().Add(ItemAction::Bind<&CS_UIManager::OnHardCurrencyItemHasChangedLevel>(this));
    economy->PlayerHasLevelledUp().Add(LevelAction::Bind<&CS_UIManager::OnPlayerHasLevelledUp>(this));
    subscribed_ = economy;
}

void CS_UIManager::Unsubscribe() {
    if (subscribed_) {
        // Each removal binds the same method and object as its addition in Subscribe. A handler
        // added there needs its counterpart here, or the economy would keep calling a controller
        // that is gone.
        subscribed_->CurrencyHasChanged().Remove(CurrencyAction::Bind<&CS_UIManager::OnCurrencyHasChanged>(this));
        subscribed_->UpgradeHasChangedLevel().Remove(UpgradeAction::Bind<&CS_UIManager::OnUpgradeHasChangedLevel>(this));
        subscribed_->HardCurrencyItemHasChangedLevel().Remove(ItemAction::Bind<&CS_UIManager::OnHardCurrencyItemHasChangedLevel>(this));
        subscribed_->PlayerHasLevelledUp().Remove(LevelAction::Bind<&CS_UIManager::OnPlayerHasLevelledUp>(this));
    }
    subscribed_ = {};
}

// ---- Slots ----

Engine::Ref<TabCell>* CS_UIManager::TabSlot(Zone zone) {
    switch (zone) {
    // NONE is a real zone here: it selects the baggage slot and does not mean that there is no
    // zone. A value outside the listed ones gives null, which callers have to test.
    case Zone::NONE: return &BaggageTab;
    case Zone::INPUT: return &SecurityTab;
    case Zone::OUTPUT: return &PassportTab;
    case Zone::PLANES: return &PlanesTab;
    case Zone::DEST: return &CountryTab;
    case Zone::BUS: return &BusTab;
    }
    return nullptr;
}

// Uses the same mapping as TabSlot, but for the menus. The returned pointer refers to a member of
// this controller, so SetMenus can write through it and OpenMenu can read through it.
Engine::Ref<PopUpMenu>* CS_UIManager::PopSlot(Zone zone) {
    switch (zone) {
    case Zone::NONE: return &BaggagePop;
    case Zone::INPUT: return &SecurityPop;
    case Zone::OUTPUT: return &PassportPop;
    case Zone::PLANES: return &PlanesPop;
    case Zone::DEST: return &CountryPop;
    case Zone::BUS: return &BusPop;
    }
    return nullptr;
}

// Searches the list itself, so it works before SetMenus has run. If two menus had the same zone,
// this would return the first, while the slot filled by SetMenus would hold the last.
Engine::Ref<PopUpMenu> CS_UIManager::GetMenu(Zone zone) const {
    for (const Engine::Ref<PopUpMenu>& menu : Menus)
        if (menu && menu->zone == zone) return menu;
    return {};
}

void CS_UIManager::SetMenus() {
    for (const Engine::Ref<PopUpMenu>& menu : Menus)
        if (menu)
            if (Engine::Ref<PopUpMenu>* slot = PopSlot(menu->zone)) *slot = menu;
}

Engine::Ref<Engine::SceneObject> CS_UIManager::WorldMenuObject() const {
    return WorldMenu ? WorldMenu->sceneObject() : Engine::Ref<Engine::SceneObject>();
}

void CS_UIManager::SetShown(const Engine::Ref<Engine::SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void CS_UIManager::SetAnimatorActive(const Engine::Ref<Engine::SceneObject>& menu, bool active) {
    if (!menu) return;
    if (const Engine::Ref<Engine::Animator> animator = menu->GetComponentInParent<Engine::Animator>(true)) animator->SetBool("active", active);
}

// ---- Set-up ----

void CS_UIManager::Initialise(const Engine::Ref<IdleGameManager>& idle) {
    idleManager = idle;
    // A null argument is not final: the director is asked for its economy before the set-up gives
    // up.
    EnsureIdleManager();
    if (!idleManager) {
        Warn("No game idle manager to bind the menus to", this);
        return;
    }
    // Every zone menu is set up; whether the bus menu can be shown is decided when it opens.
    for (const Engine::Ref<PopUpMenu>& menu : Menus)
        if (menu) menu->Initialise(idleManager);
    if (WorldMenu) {
        // The worlds menu is initialised while its object is still in its authored state and is
        // then hidden until OpenWorldsMenu shows it.
        WorldMenu->Initialise(idleManager);
        WorldMenu->sceneObject()->SetActive(false);
    }
    if (HCManager) HCManager->Initialise(idleManager);
    SetShown(WorldsMenuButton, true);
    if (WorldsMenuButton) WorldSideTab = WorldsMenuButton->GetComponentInParent<CS_SideTab>(true);
    bUsingWorlds = true;
    // Subscribing comes after the menus have been given the economy, so an event that arrives from
    // here on finds them bound.
    Subscribe(idleManager);

    bBeenInitialised = true;
    iNumOfCountries = idleManager->iNumOfCountries;
    iNumOfPlanes = idleManager->iNumOfPlanes;
    // A negative count is raised to 0 before the cast. Without that, -1 would become a huge
    // unsigned size and the allocation would fail.
    bCountryBeenClicked.assign(static_cast<std::size_t>(std::max(iNumOfCountries, 0)), false);
    bPlaneBeenClicked.assign(static_cast<std::size_t>(std::max(iNumOfPlanes, 0)), false);
    CountryCost.assign(bCountryBeenClicked.size(), 0.0);
    PlaneCost.assign(bPlaneBeenClicked.size(), 0.0);
    // The prices are worked out before the two checks below. The arrays start at 0.0, and a price
    // of 0 would make every unlocked row that is not at its maximum count as affordable.
    RecomputeCountryCosts();
    RecomputePlaneCosts();
    CheckOnCountryMenu();
    CheckOnPlanesMenu();
    SetMenus();
}

// Asks the economy for the price of each destination in the current world and zone, with the array
// index as the destination. Without an economy the old values stay.
void CS_UIManager::RecomputeCountryCosts() {
    if (!EnsureIdleManager()) return;
    for (std::size_t c = 0; c < CountryCost.size(); ++c)
        CountryCost[c] = idleManager->GetUpgradeCost(IdleUpgrade::Product, idleManager->World(), idleManager->Zone(), static_cast<std::int32_t>(c));
}

void CS_UIManager::RecomputePlaneCosts() {
    if (!EnsureIdleManager()) return;
    // The country argument of a plane's cost is not used; the current one is passed.
    for (std::size_t p = 0; p < PlaneCost.size(); ++p)
        PlaneCost[p] = idleManager->GetUpgradeCost(IdleUpgrade::ProcessingCapacity1, idleManager->World(), idleManager->Zone(), 0,
                                                   static_cast<std::int32_t>(p));
}

void CS_UIManager::SetUpButtons(const std::vector<Engine::Ref<CountriesData>>& countries, const Engine::Ref<IdleGameManager>& idle) {
    if (idle) idleManager = idle;
    if (!ButtonArchetype) {
        if (!countries.empty()) Warn("No button template: the destinations get no buttons", this);
        return;
    }
    for (std::size_t c = 0; c < countries.size(); ++c) {
        const Engine::Ref<CountriesData>& country = countries[c];
        if (!country) continue;
        Engine::Ref<Engine::SceneObject> copy;
        // The template may be a stored object template or a live scene object, so both types are
        // tried. If neither fits, copy stays null and the check below ends the set-up with a
        // warning.
        if (const auto archetype = ButtonArchetype.As<Engine::SceneObjectTemplate>()) copy = Engine::Resources::Instantiate(archetype, DestinationParent);
        else if (const auto object = ButtonArchetype.As<Engine::SceneObject>()) copy = Engine::Resources::Instantiate(object, DestinationParent);
        const Engine::Ref<CS_Button> button = copy ? copy->GetComponent<CS_Button>() : Engine::Ref<CS_Button>();
        if (!button) {
            Warn("The button template carries no CS_Button", this);
            return;
        }
        // The translated name is for display, with the untranslated one passed beside it. The flag
        // is looked up by the untranslated name, so the match does not depend on the player's
        // language.
        const std::string translated = idleManager ? idleManager->GetTranslation(country->displayName) : country->displayName;
        button->SetName(translated, country->displayName);
        const auto flag = std::find_if(Flags.begin(), Flags.end(), [&](const Flag& f) { return EqualsIgnoringCase(f.sName, country->displayName); });
        // A destination with no matching flag keeps the picture that the button template came
        // with.
        if (flag != Flags.end()) button->SetImage(flag->Image);
        button->SetButtonData(static_cast<std::int32_t>(c), country->unlockLevel);
        CountryButtons.push_back(button);
    }
}

// Works like the destination version, but takes the name untranslated, gives each row the same
// PlaneSprite and adds the seat count.
void CS_UIManager::SetUpButtons(const std::vector<Engine::Ref<PlanesData>>& planes) {
    if (!ButtonArchetype) {
        if (!planes.empty()) Warn("No button template: the planes get no buttons", this);
        return;
    }
    for (std::size_t p = 0; p < planes.size(); ++p) {
        const Engine::Ref<PlanesData>& plane = planes[p];
        if (!plane) continue;
        Engine::Ref<Engine::SceneObject> copy;
        if (const auto archetype = ButtonArchetype.As<Engine::SceneObjectTemplate>()) copy = Engine::Resources::Instantiate(archetype, PlanesParent);
        else if (const auto object = ButtonArchetype.As<Engine::SceneObject>()) copy = Engine::Resources::Instantiate(object, PlanesParent);
        const Engine::Ref<CS_Button> button = copy ? copy->GetComponent<CS_Button>() : Engine::Ref<CS_Button>();
        if (!button) {
            Warn("The button template carries no CS_Button", this);
            return;
        }
        button->SetName(plane->displayName);
        if (sceneObject()->activeInHierarchy()) StartRoutine(BecomePlaneButton(button));
        button->SetImage(PlaneSprite);
        // A fractional seat count is cut toward zero, not rounded: 189.9 gives 189.
        button->SetSeats(static_cast<std::int32_t>(std::trunc(plane->seats)));
        button->SetButtonData(static_cast<std::int32_t>(p), plane->unlockLevel, static_cast<std::int32_t>(p));
        PlaneButtons.push_back(button);
    }
}

// The button is passed by value because the routine outlives the call that starts it, and a
// reference to the caller's local would dangle after the first wait. It is tested again after the
// two waits, since it may be gone by then.
Engine::Routine CS_UIManager::BecomePlaneButton(Engine::Ref<CS_Button> button) {
    co_yield Engine::WaitForEndOfFrame{};
    co_yield Engine::WaitForEndOfFrame{};
    if (button) button->SetAsPlaneButton();
}

void CS_UIManager::SetTabs(bool a_bLeftUnlocked, bool a_bBusUnlocked) {
    for (const Engine::Ref<TabCell>& tab : tabs) {
        if (!tab) continue;
        switch (tab->zone) {
        case Zone::NONE:
        // The baggage tab (zone NONE) and the passport tab appear together with the left side, and
        // the bus tab has its own flag. The remaining zones are shown whatever the flags say.
        case Zone::OUTPUT: tab->SetShow(a_bLeftUnlocked); break;
        case Zone::BUS: tab->SetShow(a_bBusUnlocked); break;
        default: tab->SetShow(true); break;
        }
    }
}

// ---- Zone menus ----

void CS_UIManager::StopCloseRoutine() {
    // Called before a menu replaces another one. A pending CloseMenusAfterDelay would otherwise
    // deactivate the new menu as well and clear bActiveMenu while that menu is on screen.
    if (closeRoutine_) StopRoutine(closeRoutine_);
    closeRoutine_ = {};
}

void CS_UIManager::OpenMenu(const Engine::Ref<CS_TapAreas>& area) {
    if (!area) return;
    Engine::Ref<PopUpMenu>* slot = PopSlot(area->zone);
    const Engine::Ref<PopUpMenu> menu = slot ? *slot : Engine::Ref<PopUpMenu>();
    if (!menu) return;
    // The bus menu is initialised like the others, so the test for whether the bus side is in use
    // has to be made here, before the canvas is switched on.
    if (menu->zone == Zone::BUS && !UsingBusSide()) return;
    if (PopUpCanvas) PopUpCanvas->SetEnabled(true);
    tempMenu = menu;
    // With nothing open the menu appears at once. With another one open, ChangeMenu swaps them in
    // timed steps. A request for the menu that is already current falls through both branches.
    // After the worlds menu has opened, currentMenu is empty, so a zone menu then counts as a
    // different one.
    if (!bActiveMenu) {
        tempMenu->sceneObject()->SetActive(true);
        SetShown(NoClose, true);
        if (PopUpMenuParent) PopUpMenuParent->SetTo(true);
        tempMenu->UpdateInfo();
        bActiveMenu = true;
        currentMenu = tempMenu;
    } else if (tempMenu != currentMenu) {
        StopCloseRoutine();
        StartRoutine(ChangeMenu(tempMenu));
    }
}

Engine::Routine CS_UIManager::ChangeMenu(Engine::Ref<PopUpMenu> menu) {
    if (currentMenu) currentMenu->ChangeMenu();
    // Set before the first wait, so that a second request for the same menu during the swap finds
    // it current and does not start another swap.
    currentMenu = menu;
    co_yield Engine::WaitForSeconds{ChangeStepSeconds};
    if (PopUpMenuParent) PopUpMenuParent->Change(true);
    // The new menu becomes active after two steps of ChangeStepSeconds, with the parent's change
    // animation started between them.
    co_yield Engine::WaitForSeconds{ChangeStepSeconds};
    if (!menu) co_return;
    menu->sceneObject()->SetActive(true);
    // After a CloseNo the blockers are hidden: the menu that replaces the closing one needs its own.
    SetShown(NoClose, true);
    menu->UpdateInfo();
    bActiveMenu = true;
}

void CS_UIManager::CloseNo() {
    Haptic();
    // The blockers go at once, but the menus stay active and bActiveMenu stays true until the
    // delay has passed. A different menu opened in that time therefore goes through ChangeMenu,
    // which puts its blocker back.
    SetShown(NoClose, false);
    SetShown(NoCloseNoTab, false);
    // A second press stops the pending close and starts the delay again, so at most one delayed
    // close is tracked.
    StopCloseRoutine();
    closeRoutine_ = StartRoutine(CloseMenusAfterDelay());
    if (EnsureIdleManager()) idleManager->ShowInterstitial(Template::AdvertServedReason::CloseMenu, {}, {});
}

Engine::Routine CS_UIManager::CloseMenusAfterDelay() {
    co_yield Engine::WaitForSeconds{CloseSeconds};
    // Clearing the flag lets the next OpenMenu take its immediate path. The handle is emptied at
    // the end, so that StopCloseRoutine does not try to stop a routine that has finished.
    bActiveMenu = false;
    for (const Engine::Ref<PopUpMenu>& menu : Menus)
        if (menu && menu->sceneObject()->activeSelf()) menu->sceneObject()->SetActive(false);
    closeRoutine_ = {};
}

void CS_UIManager::AddAreaUpgraded(Area area) {
    // An area is queued once, however many purchases it had: adding A, B and A leaves A and B, in
    // the order of their first purchase.
    if (std::find(AreasUpgraded.begin(), AreasUpgraded.end(), area) == AreasUpgraded.end()) AreasUpgraded.push_back(area);
}

void CS_UIManager::UpgradeAreasUpgraded() {
    // The queue is moved out and emptied before the loop, so an area added while Upgrade runs
    // waits for the next call and cannot disturb the iteration. The explicit clear is needed
    // because a moved-from vector has no guaranteed content. Without a director the queued areas
    // are dropped.
    const std::vector<Area> queued = std::move(AreasUpgraded);
    AreasUpgraded.clear();
    if (const Engine::Ref<CS_Gamemanager> director = CS_Gamemanager::Instance())
        for (const Area area : queued) director->Upgrade(area);
}

void CS_UIManager::UnlockZone(Zone zone, std::int32_t lane) {
    for (const Engine::Ref<PopUpMenu>& menu : Menus)
        if (menu && menu->zone == zone) menu->UnlockZone(lane);
}

// ---- Destinations and planes ----

void CS_UIManager::CheckOnCountryMenu() {
    if (!EnsureIdleManager()) return;
    std::int32_t count = 0;
    bool any = false;
    const double currency = idleManager->Currency();
    // The loop stops at the shorter of the two lists, because rows and prices are filled by
    // different methods and may differ in length.
    for (std::size_t c = 0; c < CountryButtons.size() && c < CountryCost.size(); ++c) {
        const Engine::Ref<CS_Button>& button = CountryButtons[c];
        if (!button) continue;
        // Counts the rows the player could pay for now. With a currency of 500, an unlocked row at
        // 300 counts and one at 800 does not; a locked row that may be unlocked for 450 is added
        // by the second test, giving 2. The two tests exclude each other, so a row is counted once
        // at most.
        if (button->Unlocked() && !button->AtMax() && CountryCost[c] <= currency) {
            ++count;
            any = true;
        }
        if (!button->Unlocked() && button->CanUnlock()) {
            // The cached price of a locked row is replaced by its unlocking price, since that is
            // what the player would pay next.
            CountryCost[c] = idleManager->GetInitialCost(static_cast<std::int32_t>(c));
            if (CountryCost[c] <= currency) {
                ++count;
                any = true;
            }
        }
    }
    if (CountryTab) CountryTab->SetTo(any, count);
}

void CS_UIManager::CheckOnPlanesMenu() {
    if (!EnsureIdleManager()) return;
    std::int32_t count = 0;
    bool any = false;
    const double currency = idleManager->Currency();
    for (std::size_t p = 0; p < PlaneButtons.size() && p < PlaneCost.size(); ++p) {
        const Engine::Ref<CS_Button>& button = PlaneButtons[p];
        if (!button) continue;
        // Uses the same count as for the destinations: an unlocked row below its maximum is
        // measured by its upgrade price, and a locked but available one by its initial cost,
        // fetched below for the current zone and this plane.
        if (button->Unlocked() && !button->AtMax() && PlaneCost[p] <= currency) {
            ++count;
            any = true;
        }
        if (!button->Unlocked() && button->CanUnlock()) {
            PlaneCost[p] = idleManager->GetInitialCost(idleManager->Zone(), static_cast<std::int32_t>(p));
            if (PlaneCost[p] <= currency) {
                ++count;
                any = true;
            }
        }
    }
    if (PlanesTab) PlanesTab->SetTo(any, count);
}

void CS_UIManager::CheckOnMenu() {
    CheckOnCountryMenu();
    CheckOnPlanesMenu();
}

bool CS_UIManager::CanUnlockANewCountry(bool a_bSetToClicked) {
    for (std::size_t c = 0; c < CountryButtons.size() && c < bCountryBeenClicked.size(); ++c) {
        const Engine::Ref<CS_Button>& button = CountryButtons[c];
        // Skips rows that cannot be unlocked yet, are already unlocked or were marked by an
        // earlier call. Affordability plays no part here.
        if (!button || !button->CanUnlock() || button->Unlocked() || bCountryBeenClicked[c]) continue;
        // One row is marked per call. With two new destinations, two calls that pass true both
        // return true, and a third returns false. Passing false asks without using anything up.
        if (a_bSetToClicked) bCountryBeenClicked[c] = true;
        return true;
    }
    return false;
}

// Has the same rules as CanUnlockANewCountry, but keeps its own marks, so seeing a new destination
// does not hide a new plane.
bool CS_UIManager::CanUnlockANewPlane(bool a_bSetToClicked) {
    for (std::size_t p = 0; p < PlaneButtons.size() && p < bPlaneBeenClicked.size(); ++p) {
        const Engine::Ref<CS_Button>& button = PlaneButtons[p];
        if (!button || !button->CanUnlock() || button->Unlocked() || bPlaneBeenClicked[p]) continue;
        if (a_bSetToClicked) bPlaneBeenClicked[p] = true;
        return true;
    }
    return false;
}

void CS_UIManager::OpenCountryMenu() {
    Haptic();
    SetShown(NoClose, true);
    SetShown(CountryMenu, true);
    SetAnimatorActive(CountryMenu, true);
    // The rows are checked against the currency on opening, so their state does not depend on a
    // currency event having come first.
    for (const Engine::Ref<CS_Button>& button : CountryButtons)
        if (button) button->CheckIfCanAfford();
}

void CS_UIManager::OpenPlanesMenu() {
    Haptic();
    SetAnimatorActive(PlanesMenu, true);
    SetShown(NoClose, true);
    SetShown(PlanesMenu, true);
    for (const Engine::Ref<CS_Button>& button : PlaneButtons)
        if (button) button->CheckIfCanAfford();
}

// Starts the hiding animation at once and leaves the deactivation to Close, which runs after
// HideSeconds. Deactivating the object here would cut the animation off.
void CS_UIManager::CloseCountryMenu() {
    Haptic();
    SetAnimatorActive(CountryMenu, false);
    if (PopUpMenuParent) PopUpMenuParent->SetTo(false);
    StartRoutine(Close());
}

void CS_UIManager::ClosePlanesMenu() {
    Haptic();
    SetAnimatorActive(PlanesMenu, false);
    if (PopUpMenuParent) PopUpMenuParent->SetTo(false);
    StartRoutine(Close());
}

// Serves both list menus, so it hides both lists, the worlds menu and both blockers, whichever
// menu asked for it.
Engine::Routine CS_UIManager::Close() {
    co_yield Engine::WaitForSeconds{HideSeconds};
    SetShown(PlanesMenu, false);
    SetShown(CountryMenu, false);
    SetShown(WorldMenuObject(), false);
    SetShown(NoClose, false);
    SetShown(NoCloseNoTab, false);
}

// ---- Worlds menu ----

void CS_UIManager::OpenWorldsMenu() {
    Haptic();
    if (WorldSideTab) WorldSideTab->SetJiggle(false);
    if (PopUpCanvas) PopUpCanvas->SetEnabled(true);
    // Over an open menu the worlds menu comes in through the timed swap. The pending close is
    // stopped first, because it would clear bActiveMenu after the worlds menu had set it.
    if (bActiveMenu) {
        StopCloseRoutine();
        StartRoutine(ChangeMenuToWorld());
        return;
    }
    SetShown(WorldMenuObject(), true);
    SetShown(NoCloseNoTab, true);
    if (PopUpMenuParent) PopUpMenuParent->SetTo(true);
    if (WorldMenu) {
        WorldMenu->UpdateInfo();
        WorldMenu->CheckOnAfford();
    }
    // The worlds menu is not a PopUpMenu, so it is recorded as an active menu with an empty
    // currentMenu.
    currentMenu = {};
    bActiveMenu = true;
}

// Follows the timing of ChangeMenu: the old menu leaves, the parent changes after one step, and
// the worlds menu appears after the second. It raises the NoCloseNoTab blocker where a zone menu
// raises NoClose.
Engine::Routine CS_UIManager::ChangeMenuToWorld() {
    if (currentMenu) currentMenu->ChangeMenu();
    co_yield Engine::WaitForSeconds{ChangeStepSeconds};
    if (PopUpMenuParent) PopUpMenuParent->Change(true);
    co_yield Engine::WaitForSeconds{ChangeStepSeconds};
    SetShown(WorldMenuObject(), true);
    SetShown(NoCloseNoTab, true);
    if (WorldMenu) {
        WorldMenu->UpdateInfo();
        WorldMenu->CheckOnAfford();
    }
    currentMenu = {};
    bActiveMenu = true;
}

void CS_UIManager::CloseWorldsMenu() {
    Haptic();
    // A badge that is showing is hidden by the 0; on one that is already hidden the call has no
    // effect.
    if (WorldSideTab) WorldSideTab->SetNumber(0);
    StartRoutine(CloseWorld());
    if (PopUpMenuParent) PopUpMenuParent->SetTo(false);
}

Engine::Routine CS_UIManager::CloseWorld() {
    co_yield Engine::WaitForSeconds{HideSeconds};
    SetShown(WorldMenuObject(), false);
    // Cleared before the pop-up is shown, so that WaitToClose may later switch the canvas off.
    // NoCloseNoTab is left on because the pop-up needs it too, and CloseWorldPopUp takes it away.
    bActiveMenu = false;
    ShowNewWorldPopUp();
}

// ---- Gem menu ----

void CS_UIManager::OpenGemMenu() {
    // The gem menu is shown by its canvas alone and leaves bActiveMenu untouched, so it does not
    // count as an open menu for the swap logic. The canvas is taken in FirstFrameStep; before
    // that, a press just gives the haptic pulse and the analytics event.
    if (HCCanvas) HCCanvas->SetEnabled(true);
    Haptic();
    if (EnsureIdleManager()) idleManager->LogAnalytics({"Gems", "Upgrades Button Pressed"});
}

void CS_UIManager::CloseGemMenu() {
    if (HCCanvas) HCCanvas->SetEnabled(false);
    Haptic();
}

// ---- Reward pop-ups ----

void CS_UIManager::ShowNewWorldPopUp() {
    // A pop-up shown while an earlier one's delayed close is pending must not be closed by it, and
    // needs its canvas on (the blocker would otherwise cover the screen with nothing to close it).
    if (rewardCloseRoutine_) StopRoutine(rewardCloseRoutine_);
    rewardCloseRoutine_ = {};
    if (PopUpCanvas) PopUpCanvas->SetEnabled(true);
    SetShown(NoCloseNoTab, true);
    if (!WorldPopUp) return;
    const Engine::Ref<IdleGameManager> economy = EnsureIdleManager();
    const std::string title = economy ? economy->GetTranslation(std::string("New World")) : std::string();
    const std::string welcome = economy ? economy->GetTranslation(std::string("Welcome")) : std::string();
    // Joins the translated greeting, a space, the world's name and an exclamation mark: "Welcome"
    // and a world called "Italy" give "Welcome Italy!". The sentence order is therefore fixed in
    // every language.
    WorldPopUp->SetUpText(title, welcome + " " + (WorldMenu ? WorldMenu->GetCurrentWorld() : std::string()) + "!");
    WorldPopUp->SetImage(WorldMenu ? WorldMenu->GetCurrentFlag() : Engine::Ref<Engine::UI::Sprite>());
    WorldPopUp->ShowMenu(true);
}

void CS_UIManager::ShowPlaneReward() {
    // The pending close may belong to the other pop-up. It has to be stopped all the same, because
    // WaitToClose hides both of them and would take this one away too.
    if (rewardCloseRoutine_) StopRoutine(rewardCloseRoutine_);
    rewardCloseRoutine_ = {};
    if (PopUpCanvas) PopUpCanvas->SetEnabled(true);
    SetShown(NoCloseNoTab, true);
    if (!PlanePopUp) return;
    const Engine::Ref<IdleGameManager> economy = EnsureIdleManager();
    PlanePopUp->SetUpText(economy ? economy->GetTranslation(std::string("PlaneUpgraded")) : std::string(),
                          economy ? economy->GetTranslation(std::string("Next Plane")) : std::string());
    PlanePopUp->ShowMenu(true);
}

void CS_UIManager::ClosePlaneReward() {
    Haptic();
    SetShown(NoCloseNoTab, false);
    if (PlanePopUp) {
        // This first hide starts the animation while the object stays active. WaitToClose makes
        // the second call, which deactivates it.
        PlanePopUp->ShowMenu(false);
        PlanePopUp->Confetti();
    }
    if (rewardCloseRoutine_) StopRoutine(rewardCloseRoutine_);
    rewardCloseRoutine_ = StartRoutine(WaitToClose());
}

void CS_UIManager::CloseWorldPopUp() {
    Haptic();
    SetShown(NoCloseNoTab, false);
    if (WorldPopUp) {
        WorldPopUp->ShowMenu(false);
        WorldPopUp->Confetti();
    }
    // Pressing again restarts the wait. Two waits running together could let the older one close a
    // pop-up that was opened after it.
    if (rewardCloseRoutine_) StopRoutine(rewardCloseRoutine_);
    rewardCloseRoutine_ = StartRoutine(WaitToClose());
}

Engine::Routine CS_UIManager::WaitToClose() {
    co_yield Engine::WaitForSeconds{RewardCloseSeconds};
    // A menu opened meanwhile lives on the same canvas: switching it off would leave its blocker
    // in the way with nothing on screen to close.
    if (PopUpCanvas && !bActiveMenu) PopUpCanvas->SetEnabled(false);
    // For the pop-up just closed, this is the second hide: "show" is already false, so ShowMenu
    // deactivates the object. The other pop-up, if it was not showing, is simply set inactive.
    if (WorldPopUp) WorldPopUp->ShowMenu(false);
    if (PlanePopUp) PlanePopUp->ShowMenu(false);
    rewardCloseRoutine_ = {};
}

// Gives the haptic pulse and moves the camera to the newly opened side; it hides no object itself.
// Without a director or a camera, the pulse is all that happens.
void CS_UIManager::CloseLeftUnlockPopUp() {
    Haptic();
    if (const Engine::Ref<CS_Gamemanager> director = CS_Gamemanager::Instance())
        if (const Engine::Ref<CS_Cam> camera = director->CamController()) camera->MoveCamToLeft();
}

void CS_UIManager::CloseBusUnlockPopUp() {
    Haptic();
    if (const Engine::Ref<CS_Gamemanager> director = CS_Gamemanager::Instance())
        if (const Engine::Ref<CS_Cam> camera = director->CamController()) camera->MoveCamBus();
}

// ---- World change ----

void CS_UIManager::ResetButtonData() {
    for (std::size_t c = 0; c < CountryButtons.size(); ++c)
        if (const Engine::Ref<CS_Button>& button = CountryButtons[c]) {
            // The old unlock state is cleared before the data is set again. The row hands back its
            // own stored unlock level, so the destination data is not needed for a world change.
            button->ResetUnlock();
            button->SetButtonData(static_cast<std::int32_t>(c), button->dUnlockLevel);
        }
    for (std::size_t p = 0; p < PlaneButtons.size(); ++p)
        if (const Engine::Ref<CS_Button>& button = PlaneButtons[p]) {
            button->ResetUnlock();
            button->SetButtonData(static_cast<std::int32_t>(p), button->dUnlockLevel, static_cast<std::int32_t>(p));
        }
    // A new world starts without its left and bus sides, so the baggage, passport and bus tabs are
    // hidden until SetTabs is called with their flags set.
    SetTabs(false, false);
}

void CS_UIManager::Reset() {
    // The zone menus are reset first, and the tab counts are then taken again from the destination
    // and plane rows. The badge comes last, so that its text is empty when this method ends.
    for (const Engine::Ref<PopUpMenu>& menu : Menus)
        if (menu) menu->Reset();
    CheckOnCountryMenu();
    CheckOnPlanesMenu();
    if (WorldMenu) WorldMenu->UpdateInfo();
    if (WorldSideTab) WorldSideTab->Reset();
}

// ---- Economy events ----

void CS_UIManager::OnCurrencyHasChanged(double previous, double current) {
    (void)previous;
    (void)current;
    // The rows' own reaction to the currency (they hold no subscription of their own).
    for (const std::vector<Engine::Ref<CS_Button>>* rows : {&CountryButtons, &PlaneButtons})
        for (const Engine::Ref<CS_Button>& button : *rows)
            if (button) button->CheckIfCanAfford();
    if (WorldMenu) WorldMenu->CheckOnAfford();
    if (bUsingWorlds && WorldMenu) {
        if (WorldSideTab) {
            // Show has to come before SetNumber, which ignores a hidden badge. Going from 0 to 2
            // affordable worlds shows the badge and then writes 2; going back to 0 skips Show, and
            // SetNumber(0) hides it.
            if (WorldMenu->CanAffordSomething()) WorldSideTab->Show(true);
            WorldSideTab->SetNumber(WorldMenu->HowManyCanAfford());
        }
        WorldMenu->UpdateInfo();
    }
    // The price arrays have no entries until Initialise sizes them, so the counts are left alone
    // before that.
    if (bBeenInitialised) {
        CheckOnCountryMenu();
        CheckOnPlanesMenu();
    }
}

void CS_UIManager::OnPlayerHasLevelledUp(std::int32_t level) {
    (void)level;
    for (const std::vector<Engine::Ref<CS_Button>>* rows : {&CountryButtons, &PlaneButtons})
        for (const Engine::Ref<CS_Button>& button : *rows)
            if (button) button->UpdateValue();
}

void CS_UIManager::OnUpgradeHasChangedLevel(IdleUpgrade upgrade, std::int32_t level) {
    (void)level;
    // Renews only the list whose price depends on the changed upgrade; other kinds leave both
    // caches as they are. The tab counts are not redone here and follow the next time a CheckOn
    // method runs.
    if (upgrade == IdleUpgrade::Product) RecomputeCountryCosts();
    else if (upgrade == IdleUpgrade::ProcessingCapacity1) RecomputePlaneCosts();
}

// Refreshes every zone menu, shown or not, so a menu opened later does not start from old text.
void CS_UIManager::RefreshZoneMenus() {
    for (const Engine::Ref<PopUpMenu>& menu : Menus)
        if (menu) {
            menu->UpdateText();
            menu->UpdateInfo();
        }
}

void CS_UIManager::OnHardCurrencyItemHasChangedLevel(Engine::Ref<Template::MetaDataStorageIdleHardCurrencyItem> item, std::int32_t level) {
    (void)level;
    if (!item) return;
    bool destinations = false;
    bool planes = false;
    IdleUpgrade upgrade{};
    IdleModifier modifier{};
    // An item is read as an upgrade first and as a modifier only if that fails. Both flags come
    // from a single value, so at most one of them can be true. For example, a
    // ProcessingCapacity1Cost modifier sets planes, which renews the plane prices and rows and
    // leaves the destinations alone.
    if (item->GetType1Upgrade(upgrade)) {
        destinations = upgrade == IdleUpgrade::Product;
        planes = upgrade == IdleUpgrade::ProcessingCapacity1;
    } else if (item->GetType1Modifier(modifier)) {
        destinations = modifier == IdleModifier::ProductValue || modifier == IdleModifier::ProductCost;
        planes = modifier == IdleModifier::ProcessingCapacity1Cost;
    }
    if (destinations) {
        RecomputeCountryCosts();
        for (const Engine::Ref<CS_Button>& button : CountryButtons)
            if (button) button->UpdateInfo();
    } else if (planes) {
        RecomputePlaneCosts();
        for (const Engine::Ref<CS_Button>& button : PlaneButtons)
            if (button) button->UpdateInfo();
    } else {
        // Anything that concerns neither list ends here, including an item that is neither an
        // upgrade nor a modifier, and the zone menus are refreshed as a whole.
        RefreshZoneMenus();
    }
}

} // namespace Game
