// The director's speeds, stage speed-ups, sections and paying events: the walking and path speeds
// follow the gem items, the stages read the speed-up flags every frame, the left and bus sections
// open with the level, and boarding, bags and bus tickets show a coin label and credit the economy.

#include <cmath>
#include <string>

#include "engine/animation/animator/Animator.h"
#include "engine/lang/Text.h"
#include "engine/lang/Value.h"
#include "engine/log/Logger.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/scene/SceneObjectTemplate.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/text/Text.h"
#include "framework/core/savegame/SaveGameManager.h"
#include "game/menus/CS_UIManager.h"
#include "game/simulation/CS_Gamemanager.h"
#include "game/simulation/CS_People.h"
#include "game/simulation/GameEnumerations.h"
#include "game/simulation/IdleGameManager.h"
#include "game/simulation/MoneyFormat.h"
#include "game/simulation/PoolManager.h"
#include "game/simulation/stations/CS_Board.h"
#include "game/simulation/stations/CS_BusSystem.h"
#include "game/simulation/stations/CS_Carousel.h"
#include "game/simulation/stations/CS_CheckIn.h"
#include "game/simulation/stations/CS_PassportOffice.h"
#include "game/simulation/stations/CS_Plane.h"
#include "template/idle/economy/IdleEnumerations.h"
#include "template/idle/economy/IdleTemplateOpportunityManager.h"
#include "template/idle/economy/MetaDataStorageIdleHardCurrencyItem.h"

namespace Game {

namespace {

// Levels count from zero in the economy but from one on screen, so a threshold of 4 reads "Level
// 5". A missing label is skipped, while manager is used unchecked: callers must have tested it
// first.
void ShowLevel(const Engine::Ref<Engine::SceneObject>& label, const Engine::Ref<IdleGameManager>& manager, std::int32_t level) {
    if (!label) return;
    label->SetActive(true);
    if (const auto text = label->GetComponentInChildren<Engine::UI::Text>(true))
        text->SetText(manager->GetTitleTranslate("Level") + " " + std::to_string(level + 1));
}

} // namespace

// ---- Speeds ----

void CS_Gamemanager::SetPeopleSpeed() {
    // Only recomputes the director's fields; passengers already walking keep their old speed until
    // UpdatePeopleSpeed hands it out. With a walk multiplier of 2 and a plane multiplier of 1.5,
    // the queue and hall speeds become 2 times their base and the plane path speed 3 times.
    const double w = GemMultiplier(sWalkSpeed);
    const double p = GemMultiplier(sPlaneSpeed);
    fDollySpeed = static_cast<float>(w) * c_fStartDollySpeed;
    dPeopleSpeedPlaneMultiplier = w * p;
    fDollyPlaneSpeed = static_cast<float>(w * p) * c_fStartDollySpeed;
    fCarouselPeopleSpeed = static_cast<float>(w) * c_fStartCarouselAgentSpeed;
}

// Pushes the current fields to passengers who already exist, so it has to run after
// SetPeopleSpeed. New passengers need no such pass, since the spawn code reads the fields as it
// creates them. A list type left out here would keep its old pace after a walk upgrade.
void CS_Gamemanager::UpdatePeopleSpeed() {
    for (const ListType type : {ListType::CHECKIN, ListType::DEPARTURE, ListType::PASSPORT, ListType::ARRIVALS, ListType::OFFPLANE,
                                ListType::TOPLANE, ListType::CAROUSEL, ListType::METALDETECTOR, ListType::WAITING, ListType::EXITING,
                                ListType::BUS})
        UpdateListSpeed(List(type));
}

void CS_Gamemanager::UpdateListSpeed(PeopleList& list) {
    for (const Engine::Ref<CS_People>& p : list) {
        if (!p) continue;
        // A passenger moves either along a path on the dolly or freely as an agent, and the two
        // speeds are separate fields with different bases. Asking the passenger rather than the
        // list keeps this right whichever way its members move.
        if (p->UsingDolly()) p->SetDollySpeed(fDollySpeed);
        else p->SetAgentSpeed(fCarouselPeopleSpeed);
    }
}

void CS_Gamemanager::SetToPlaneSpeed(const Engine::Ref<CS_People>& p) {
    if (p) p->SetDollySpeed(fDollyPlaneSpeed);
}

// While the flag is set, SpawnStep returns a wait of 0 as long as the hall is below its limit, so
// the spawn routine tries again each frame instead of after SpawnInterval.
void CS_Gamemanager::SpeedUplAllAirport(bool b) {
    bAirportSpeedUp = b;
    if (carousel) carousel->SpeedUp(b);
}

void CS_Gamemanager::SetSpeedUp(const std::string& key, bool b, float multiplier) {
    if (!idleManager) return;
    const auto factor = idleManager->SpeedUpMultiplier.find(key);
    // Looked up with find, because indexing would insert an unknown key. A key the economy does
    // not list therefore changes neither the multiplier nor the flag.
    if (factor == idleManager->SpeedUpMultiplier.end()) return;
    factor->second = multiplier;
    idleManager->SpeedUp[key] = b;
}

// Puts the three stage speed-ups back to the neutral state, flag off and multiplier 1, together
// with the airport-wide one. A stage key added elsewhere must be added here too, or its speed-up
// would outlive the reset.
void CS_Gamemanager::ResetSpeed() {
    SpeedUplAllAirport(false);
    for (const char* key : {"PeopleAtDeparture", "PeopleAtPassPort", "PeopleInCheckIn"}) SetSpeedUp(key, false, 1.0f);
}

// An item is matched by its identifier first and by its upgrade kind only if it has none. Each
// branch recomputes just the values that depend on that multiplier, as they are cached in fields
// and not read from the economy on use.
void CS_Gamemanager::OnHardCurrencyItemChanged(Engine::Ref<Template::MetaDataStorageIdleHardCurrencyItem> item, std::int32_t) {
    if (!item) return;
    std::string identifier;
    if (item->GetType1Identifier(identifier)) {
        if (identifier == sWalkSpeed) {
            SetPeopleSpeed();
            UpdatePeopleSpeed();
        } else if (identifier == sPlaneSpeed) {
            // ArrivalInterval uses this field as well as the walk x plane product. With walk 2 and
            // plane 1.5 the product is 3 and the wait between arrivals is 1 / (1.5 * 2 * 3), about
            // 0.11 seconds.
            dCurrentPlaneModifier = GemMultiplier(sPlaneSpeed);
            // The arrivals' interval reads walk x plane too: left stale, it would keep the old pace.
            dPeopleSpeedPlaneMultiplier = GemMultiplier(sWalkSpeed) * dCurrentPlaneModifier;
            fDollyPlaneSpeed = static_cast<float>(GemMultiplier(sWalkSpeed)) * c_fStartDollySpeed * static_cast<float>(dCurrentPlaneModifier);
            if (plane) plane->SetSpeed(dCurrentPlaneModifier);
        } else if (identifier == sBagValue) {
            dBagValue = GemMultiplier(sBagValue);
            // BagMoney pays at least 1 for a bag, so a multiplier of 0 needs this flag to mean no
            // payment at all.
            bCanPayForBag = dBagValue != 0.0;
        }
        // An item with an identifier ends here even if no branch matched it; it is not tried as an
        // upgrade kind.
        return;
    }
    Template::IdleUpgrade upgrade{};
    if (!item->GetType1Upgrade(upgrade)) return;
    if (upgrade == Template::IdleUpgrade::DeliveryRate) {
        if (carousel) carousel->UpdateSpeed();
    } else if (upgrade == Template::IdleUpgrade::OutputRate) {
        if (PassportSystem) PassportSystem->UpdateSpeed();
    } else if (upgrade == Template::IdleUpgrade::InputRate) {
        if (CheckInSystem) CheckInSystem->UpdateSpeed();
        // The rate divides the mean interval: 2 halves it, 4 quarters it. The spawn routine picks
        // the new mean up at its next SpawnInterval, so a wait already running ends at its old
        // length.
        const double rate = idleManager ? idleManager->GetHardCurrencyMultiplier(Template::IdleUpgrade::InputRate) : 1.0;
        // A multiplier of 0 would stop spawning for ever: the base interval then.
        fTimeBetweenSpawn = rate > 0.0 ? c_fStartTimeBetweenSpawn / static_cast<float>(rate) : c_fStartTimeBetweenSpawn;
    }
}

// ---- Sections ----

void CS_Gamemanager::CheckHiddenAreas() {
    const Engine::Ref<IdleGameManager> manager = GetIdleManager();
    if (!manager) return;
    // The threshold itself counts as reached: with a minimum of 4, level 3 still shows the label
    // and level 4 opens the section.
    if (manager->Level() < iMinUnlockLeftLevel) {
        ShowLevel(LeftSectionUnlockText, manager, iMinUnlockLeftLevel);
        if (LeftSectionUnlock) LeftSectionUnlock->SetSpeed(0.5f);
    } else {
        // The section flags are only ever raised in this method, so a section opened by
        // CheckForLights or CheckForBus stays open when this runs again.
        bLeftSideUnlocked = true;
        if (LeftSectionUnlock) LeftSectionUnlock->SetSpeed(20.0f);
        if (LeftSectionUnlockText) LeftSectionUnlockText->SetActive(false);
    }
    if (manager->Level() < iMinUnlockBusLevel) {
        ShowLevel(BusSectionUnlockText, manager, iMinUnlockBusLevel);
    } else {
        // Reaching the level removes the label but does not open the bus section by itself. That
        // takes a trace of earlier use, or CheckForBus.
        if (UsedBus()) bBusSideUnlocked = true;
        if (BusSectionUnlockText) BusSectionUnlockText->SetActive(false);
    }
    // The airport's menus: the side tabs follow the sections.
    if (const Engine::Ref<CS_UIManager> menus = CS_UIManager::Instance()) menus->SetTabs(bLeftSideUnlocked, bBusSideUnlocked);
}

bool CS_Gamemanager::UsedBus() {
    const Engine::Ref<IdleGameManager> manager = GetIdleManager();
    if (!manager) return false;
    Kestrune::SaveGameManager& save = SaveGameManager();
    const std::int32_t world = manager->World();
    // The economy's bus zone selects the lane every bus query reads: the lane that was selected is
    // selected again afterwards, so a bus lane's next read is not of another lane.
    const std::int32_t selected = manager->BusZone();
    // The search stops at the first trace found, but through the loop condition and not a return,
    // so the selected lane is put back on every path out of the loop.
    bool used = false;
    for (std::int32_t i = 0; i < 3 && !used; ++i) {
        manager->SetBusZone(i);
        if (save.HasKey("BusSectionUnlocked")) used = true;
        for (const Template::IdleUpgrade kind :
             {Template::IdleUpgrade::Delivery2Capacity1, Template::IdleUpgrade::Delivery2Rate, Template::IdleUpgrade::ProductBus})
            if (!used && manager->GetUpgradeLevel(kind, world, manager->Zone(), Template::PartialZone::BUS, i) > 0) used = true;
        // The key joins lane and world without a separator: lane 1 in world 0 is "BusUnlocked10".
        // Lane 0 is not looked up this way.
        if (!used && i > 0 && save.HasKey("BusUnlocked" + std::to_string(i) + std::to_string(world))) used = true;
    }
    manager->SetBusZone(selected);
    return used;
}

void CS_Gamemanager::CheckForLights() {
    bLeftSideUnlocked = true;
    if (LeftSectionUnlock) LeftSectionUnlock->SetBool("LightingOn", true);
    if (LeftSectionUnlockText) LeftSectionUnlockText->SetActive(false);
    if (const Engine::Ref<CS_UIManager> menus = CS_UIManager::Instance()) menus->SetTabs(true, bBusSideUnlocked);
}

// Opens the section at once and stores the key that UsedBus looks for. UsedBus tests only that the
// key exists, so storing 0 would count as opened too.
void CS_Gamemanager::CheckForBus() {
    bBusSideUnlocked = true;
    SaveGameManager().SetInt("BusSectionUnlocked", 1);
    if (const Engine::Ref<CS_UIManager> menus = CS_UIManager::Instance()) menus->SetTabs(bLeftSideUnlocked, true);
    if (BusSectionUnlockText) BusSectionUnlockText->SetActive(false);
}

// ---- Upgrade effects ----

void CS_Gamemanager::Upgrade(Area area) {
    const auto value = static_cast<std::int32_t>(area);
    // Turns an area into a zero-based lane number, SECURITY3 giving 2. This and the range tests
    // below need the areas of each station to stay consecutive and in lane order in the
    // enumeration.
    const auto laneOf = [value](Area first) { return value - static_cast<std::int32_t>(first); };
    if (area == Area::BAGGAGE) {
        if (carousel) carousel->ShowUpgrade();
    } else if (value >= static_cast<std::int32_t>(Area::PASSPORT1) && value <= static_cast<std::int32_t>(Area::PASSPORT3)) {
        if (!PassportSystem) return;
        PassportSystem->UpgradePassport(laneOf(Area::PASSPORT1));
        PassportSystem->ShowUpgrade(laneOf(Area::PASSPORT1));
    } else if (value >= static_cast<std::int32_t>(Area::SECURITY1) && value <= static_cast<std::int32_t>(Area::SECURITY3)) {
        if (!CheckInSystem) return;
        CheckInSystem->UpgradeCheckIn(laneOf(Area::SECURITY1));
        CheckInSystem->ShowUpgrade(laneOf(Area::SECURITY1));
    } else if (value >= static_cast<std::int32_t>(Area::BUS1) && value <= static_cast<std::int32_t>(Area::BUS3)) {
        if (!BusSystem) return;
        BusSystem->UpgradeBus(laneOf(Area::BUS1));
        BusSystem->ShowUpgrade(laneOf(Area::BUS1));
    }
}

// ---- Money ----

std::string CS_Gamemanager::ShortValue(double value) { return MoneyShortValue(value); }

namespace {

/// The next coin label at the passenger, showing the text.
void ShowCoin(const CS_Gamemanager& director, const Engine::Ref<CS_People>& person, const std::string& text) {
    // Whatever is missing here costs only the label: nothing is reported back, and the callers
    // credit the economy regardless.
    if (!director.coinArchetype || !person) return;
    const Engine::Ref<PoolManager> pools = PoolManager::poolManager();
    if (!pools) return;
    const Engine::Vector3 at = person->transform()->position();
    const Engine::Ref<Engine::Transform> parent = director.UICanvas ? director.UICanvas->transform() : Engine::Ref<Engine::Transform>();
    const Engine::Ref<Engine::SceneObject> label = pools->ReuseObject(director.coinArchetype, at.x, at.y, at.z, 0.0f, 0.0f, 0.0f, parent);
    if (!label) return;
    if (const auto shown = label->GetComponentInChildren<Engine::UI::Text>(true)) shown->SetText(text);
}

// Without an opportunity manager the factor is a neutral 1. The manager itself must not be null,
// which the callers check.
double ProductMultiplier(const Engine::Ref<IdleGameManager>& manager) {
    const auto opportunities = manager->OpportunityManager();
    return opportunities ? opportunities->ProductMultiplier() : 1.0;
}

} // namespace

void CS_Gamemanager::AddCoins(const Engine::Ref<CS_People>& person) {
    if (!idleManager) return;
    const std::int32_t country = DepartureBoard ? DepartureBoard->GetCurrentCountry() : idleManager->Country();
    // This value is for the label only; the economy is given a count of 1 with the zone and
    // country. A product worth 50 under a multiplier of 2 shows 100, yet 1 is what is passed on.
    const double value = idleManager->GetProductValue(idleManager->Zone(), country) * ProductMultiplier(idleManager);
    ShowCoin(*this, person, MoneyText(value));
    idleManager->ProcessProduct(1, Engine::Value::From(person), idleManager->Zone(), country);
}

void CS_Gamemanager::BagMoney(const Engine::Ref<CS_People>& person) {
    if (!bCanPayForBag || !idleManager) return;
    const std::int32_t country = DepartureBoard ? DepartureBoard->GetCurrentCountry() : idleManager->Country();
    // In double and floored: late-game values pass a float's range and a 32-bit integer's long before
    // the economy's, and a cast of either would pay nonsense.
    const double worth = idleManager->GetProductValue(idleManager->Zone(), country) * dBagValue;
    // Pays whole amounts of at least 1: a worth of 3.75 gives 3, and 0.4 gives 1. Written this way
    // round, the comparison also turns a value that is not a number into 1.
    AddCertainCoins(person, std::floor(worth > 1.0 ? worth : 1.0));
}

// Unlike AddCoins, the amount shown is the very number handed to the economy, and no zone or
// country goes with it.
void CS_Gamemanager::AddCertainCoins(const Engine::Ref<CS_People>& person, double amount) {
    if (!idleManager) return;
    ShowCoin(*this, person, MoneyText(amount));
    idleManager->ProcessProduct(amount, Engine::Value::From(person));
}

// Credits one product as AddCoins does, but with no passenger as its source and therefore no
// label.
void CS_Gamemanager::AddMoney() {
    if (!idleManager) return;
    const std::int32_t country = DepartureBoard ? DepartureBoard->GetCurrentCountry() : idleManager->Country();
    idleManager->ProcessProduct(1, Engine::Value(), idleManager->Zone(), country);
}

void CS_Gamemanager::AddGem(const Engine::Ref<Engine::Object>& source, std::int32_t n) {
    if (idleManager) idleManager->ProcessGem(n, Engine::Value::From(source));
}

void CS_Gamemanager::AddBusCoins(const Engine::Ref<CS_People>& person, std::int32_t lane) {
    if (!idleManager) return;
    const double value = idleManager->GetBusProductValue(idleManager->Zone(), lane) * ProductMultiplier(idleManager);
    ShowCoin(*this, person, MoneyText(value));
    // The lane comes before the count here, while ProcessProduct takes the count first. As in
    // AddCoins, the multiplied value goes to the label and the economy receives a count of 1.
    idleManager->ProcessBusProduct(lane, 1, Engine::Value::From(person), idleManager->Zone());
}

} // namespace Game
