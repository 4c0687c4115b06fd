/*
 * Keeps a zone's side tab in step with its station and with what the player can buy or unlock
 * there. Initialise collects the zone's areas and opens the gate that FrameStep and OpenMenu
 * check, while SetMenu separately fetches the zone menu that the badge is counted from. Each frame
 * moves the tab, and every few frames CheckBadge compares the lanes with the marks in
 * bBeenClicked. Opening the tab sets such a mark, which is what lets the jiggling stop.
 */
#include "game/menus/TabCell.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/animation/animator/Animator.h"
#include "engine/lang/Registry.h"
#include "engine/object/Object.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/ui/text/Text.h"
#include "engine/world/camera/Camera.h"
#include "framework/services/device/HapticFeedback.h"
#include "game/menus/CS_UIManager.h"
#include "game/menus/PopUpMenu.h"
#include "game/simulation/CS_Gamemanager.h"
#include "game/simulation/CS_TapAreas.h"
#include "game/simulation/IdleGameManager.h"

namespace Game {

namespace {

// Fixed names for the analytics event, independent of the translated title on the tab; a value
// outside the list comes back as its number.
std::string MenuName(TabCell::Menu menu) {
    switch (menu) {
    case TabCell::Menu::SECURITY: return "SECURITY";
    case TabCell::Menu::PASSPORT: return "PASSPORT";
    case TabCell::Menu::BAGGAGE: return "BAGGAGE";
    case TabCell::Menu::PLANES: return "PLANES";
    case TabCell::Menu::DESTINATIONS: return "DESTINATIONS";
    case TabCell::Menu::WORLDS: return "WORLDS";
    case TabCell::Menu::BUSES: return "BUSES";
    }
    return std::to_string(static_cast<std::int32_t>(menu));
}

/// Keeps the economy's current lanes: refreshing a menu's rows points them at each row's lane in turn,
/// and a tab's background refresh must not leave the economy reading another lane.
class KeepCurrentLanes {
public:
    // Takes the three lanes on construction and puts them back on destruction, so the guard must
    // be created before the refresh and live until it is done. Without an economy it does nothing.
    explicit KeepCurrentLanes(Engine::Ref<IdleGameManager> economy) : economy_(std::move(economy)) {
        if (!economy_) return;
        input_ = economy_->InputZone();
        output_ = economy_->OutputZone();
        bus_ = economy_->BusZone();
    }
    ~KeepCurrentLanes() {
        if (!economy_) return;
        economy_->SetInputZone(input_);
        economy_->SetOutputZone(output_);
        economy_->SetBusZone(bus_);
    }
    // A copy would write the lanes back a second time, at a moment nobody chose.
    KeepCurrentLanes(const KeepCurrentLanes&) = delete;
    KeepCurrentLanes& operator=(const KeepCurrentLanes&) = delete;

private:
    Engine::Ref<IdleGameManager> economy_;
    std::int32_t input_ = 0;
    std::int32_t output_ = 0;
    std::int32_t bus_ = 0;
};

} // namespace

void TabCell::Reflect(Engine::TypeBuilder<TabCell>& builder) {
    builder.Field("Number", &TabCell::Number);
    builder.Field("zone", &TabCell::zone);
    builder.Field("iFrameBreak", &TabCell::iFrameBreak);
    builder.Method("OpenMenu", &TabCell::OpenMenu);
}

TabCell::Menu TabCell::MenuOf(Zone zone) {
    switch (zone) {
    case Zone::INPUT: return Menu::SECURITY;
    case Zone::OUTPUT: return Menu::PASSPORT;
    case Zone::PLANES: return Menu::PLANES;
    case Zone::DEST: return Menu::DESTINATIONS;
    case Zone::BUS: return Menu::BUSES;
    default: return Menu::BAGGAGE;
    }
}

// The flag is set first and the look-up happens once, so a badge or animator added later is not
// picked up. Methods that may run before the first frame call this themselves, and the first frame
// then finds the work done.
void TabCell::EnsureParts() {
    if (partsTaken_) return;
    partsTaken_ = true;
    cam = Engine::Camera::main();
    areas.clear();
    iAreaCount = 0;
    // Inactive children are searched too, so a title or badge number that starts hidden is still
    // found.
    title = sceneObject()->GetComponentInChildren<Engine::UI::Text>(true);
    if (Number) {
        anim = Number->GetComponent<Engine::Animator>();
        NumberText = Number->GetComponentInChildren<Engine::UI::Text>(true);
    }
    tabAnim = GetComponent<Engine::Animator>();
    iShowHash = Engine::Animator::StringToHash("show");
    iJiggleHash = Engine::Animator::StringToHash("jiggle");
    if (!manager) manager = CS_UIManager::Instance();
    menu = MenuOf(zone);
}

Engine::Routine TabCell::FirstFrameStep() {
    EnsureParts();
    return {};
}

void TabCell::Initialise() {
    EnsureParts();
    if (const Engine::Ref<CS_Gamemanager> director = CS_Gamemanager::Instance()) idleManager = director->GetIdleManager();
    taps = Engine::Object::FindObjectsOfType<CS_TapAreas>(true);
    // Anything but the full number leaves the earlier areas and marks untouched: with 11 of 12
    // found, no tab is set up from a partial airport.
    if (taps.size() != StationAreaCount) {
        // The airport is still being built (or torn down): look again later, once.
        if (!retry_ && sceneObject()->activeInHierarchy()) retry_ = StartRoutine(RetryInitialise());
        return;
    }
    // Without an economy the matching areas are still collected, but bBeenInitialised is not set
    // here. With several matches, area ends on the last one while areas keeps them all.
    for (const Engine::Ref<CS_TapAreas>& tap : taps) {
        if (!tap || tap->zone != zone) continue;
        if (idleManager) {
            bBeenInitialised = true;
            area = tap;
            if (title) title->SetText(idleManager->GetTranslation(menu));
        }
        // The list is not cleared between calls, so a repeated Initialise would otherwise add the
        // same areas twice.
        if (std::find(areas.begin(), areas.end(), tap) == areas.end()) {
            areas.push_back(tap);
            ++iAreaCount;
        }
    }
    // One mark per area, all cleared: running Initialise again makes every unlockable lane count
    // as unseen.
    bBeenClicked.assign(static_cast<std::size_t>(iAreaCount), false);
}

Engine::Routine TabCell::RetryInitialise() {
    co_yield Engine::WaitForSeconds{RetrySeconds};
    // The handle has to be emptied before the call, or Initialise would take this routine for a
    // pending retry and never start the next one.
    retry_ = {};
    Initialise();
}

void TabCell::SetMenu() {
    EnsureParts();
    if (!manager) manager = CS_UIManager::Instance();
    popUpMenu = manager ? manager->GetMenu(zone) : Engine::Ref<PopUpMenu>();
}

void TabCell::SetShow(bool a_b) {
    EnsureParts();
    if (tabAnim) tabAnim->SetBool(iShowHash, a_b);
    // The badge is switched off here because SetTo ignores calls once bShow is false.
    if (!a_b) Disable();
    bShow = a_b;
}

void TabCell::SetTo(bool a_bEnable, std::int32_t a_iAfford) {
    if (!bShow) return;
    if (a_bEnable) Enable(a_iAfford);
    else Disable();
}

void TabCell::Enable(std::int32_t a_iAfford) {
    EnsureParts();
    if (NumberText) NumberText->SetText(std::to_string(a_iAfford));
    if (anim) anim->SetBool(iShowHash, true);
}

void TabCell::Disable() {
    EnsureParts();
    if (anim) anim->SetBool(iShowHash, false);
}

// Stops at the first match, so one call marks one lane at most. With two unseen lanes, the first
// marking call takes the earlier one and the second call the other.
bool TabCell::CanUnlockANewOne(bool a_bSetToClicked) {
    for (std::size_t i = 0; i < areas.size() && i < bBeenClicked.size(); ++i) {
        const Engine::Ref<CS_TapAreas>& lane = areas[i];
        if (!lane || bBeenClicked[i] || lane->IsUnlocked() || !lane->UnlockLevelReached()) continue;
        if (a_bSetToClicked) bBeenClicked[i] = true;
        return true;
    }
    return false;
}

// Planes and destinations have their unseen marks asked of the menu controller; the other zones
// use the tab's own list.
bool TabCell::NewUnlock(bool a_bSetToClicked) {
    if (zone == Zone::PLANES || zone == Zone::DEST) {
        if (!manager) manager = CS_UIManager::Instance();
        if (!manager) return false;
        return zone == Zone::PLANES ? manager->CanUnlockANewPlane(a_bSetToClicked) : manager->CanUnlockANewCountry(a_bSetToClicked);
    }
    return CanUnlockANewOne(a_bSetToClicked);
}

void TabCell::FrameStep() {
    if (!bBeenInitialised) return;
    // Comes before the economy check, so the tab keeps following its station even while there is
    // nothing to count.
    Follow();
    // An economy between two airports (its save game gone) has nothing to count.
    if (!idleManager || !idleManager->TemplateSaveGameManager()) return;
    // With iFrameBreak at 4 the counter returns at 1, 2 and 3, and the fourth frame resets it and
    // runs the check; a value of 1 or less checks every frame.
    if (++iCurrentFrame < iFrameBreak) return;
    iCurrentFrame = 0;
    // The economy may cache its menu titles after the tabs were set up.
    if (title && idleManager && title->text().empty()) title->SetText(idleManager->GetTranslation(menu));
    CheckBadge();
}

void TabCell::Follow() {
    if (!cam) cam = Engine::Camera::main();
    if (!cam || !area) return;
    const Engine::Vector3 screen = cam->WorldToScreenPoint(area->GetPosition());
    // Height and depth stay the tab's own; just the horizontal position is taken from the station.
    const Engine::Vector3 own = transform()->position();
    v3Cam = Engine::Vector3(screen.x, own.y, own.z);
    transform()->SetPosition(v3Cam);
}

void TabCell::CheckBadge() {
    // A zone without a menu has nothing to refresh or count; it still jiggles.
    if (bShow) {
        // The animator's boolean doubles as the memory of the last check, so the menu is refreshed
        // when the jiggling begins and not on each check while it lasts. A tab without a badge
        // animator has no such memory and refreshes every time.
        const bool jiggling = anim && anim->GetBool(iJiggleHash);
        if (NewUnlock(false)) {
            if (!jiggling) {
                if (anim) anim->SetBool(iJiggleHash, true);
                if (popUpMenu) {
                    // Must stay in the same block as the refresh: the lanes are put back when the
                    // block ends.
                    const KeepCurrentLanes keep(idleManager);
                    popUpMenu->UpdateInfo();
                }
            }
        } else if (jiggling) {
            anim->SetBool(iJiggleHash, false);
        }
    }
    // Planes and destinations are left out because the menu controller writes their badges, and a
    // count from here would overwrite them.
    if (popUpMenu && zone != Zone::PLANES && zone != Zone::DEST) SetTo(popUpMenu->CanAffordSomething(), popUpMenu->HowManyCanAfford());
}

void TabCell::OpenMenu() {
    // Before its area is found the tab has nothing to open.
    if (!bShow || !bBeenInitialised) return;
    Kestrune::HapticFeedback::ImpactVibrate(Kestrune::HapticFeedback::ImpactStyle::Heavy);
    if (idleManager) idleManager->LogAnalytics({MenuName(menu) + " Tab Clicked", std::to_string(idleManager->Level())});
    if (!manager) manager = CS_UIManager::Instance();
    if (manager) manager->OpenMenu(area);
    // Called for its marking; the result is not needed. One press marks one new unlock, so a tab
    // with two keeps jiggling until it is opened again.
    NewUnlock(true);
}

} // namespace Game
