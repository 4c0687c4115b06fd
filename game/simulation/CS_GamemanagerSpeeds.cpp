// The director's speeds, stage speed-ups, sections and paying events: the walking and path speeds
// follow the gem items, the stages read the speed-up flags every frame, the left and bus sections
// open with the level, and boarding, bags and bus tickets show a coin label and credit the economy.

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
#include "game/simulation/CS_Gamemanager.h"
#include "game/simulation/CS_People.h"
#include "game/simulation/IdleGameManager.h"
#include "game/simulation/PoolManager.h"
#include "game/simulation/stations/CS_Board.h"
#include "game/simulation/stations/CS_Carousel.h"
#include "game/simulation/stations/CS_CheckIn.h"
#include "game/simulation/stations/CS_PassportOffice.h"
#include "game/simulation/stations/CS_Plane.h"
#include "template/idle/economy/IdleEnumerations.h"
#include "template/idle/economy/IdleTemplateOpportunityManager.h"
#include "template/idle/economy/MetaDataStorageIdleHardCurrencyItem.h"

namespace Game {

namespace {

void ShowLevel(const Engine::Ref<Engine::SceneObject>& label, const Engine::Ref<IdleGameManager>& manager, std::int32_t level) {
    if (!label) return;
    label->SetActive(true);
    if (const auto text = label->GetComponentInChildren<Engine::UI::Text>(true))
        text->SetText(manager->GetTitleTranslate("Level") + " " + std::to_string(level + 1));
}

} // namespace

// ---- Speeds ----

void CS_Gamemanager::SetPeopleSpeed() {
    const double w = GemMultiplier(sWalkSpeed);
    const double p = GemMultiplier(sPlaneSpeed);
    fDollySpeed = static_cast<float>(w) * c_fStartDollySpeed;
    dPeopleSpeedPlaneMultiplier = w * p;
    fDollyPlaneSpeed = static_cast<float>(w * p) * c_fStartDollySpeed;
    fCarouselPeopleSpeed = static_cast<float>(w) * c_fStartCarouselAgentSpeed;
}

void CS_Gamemanager::UpdatePeopleSpeed() {
    for (const ListType type : {ListType::CHECKIN, ListType::DEPARTURE, ListType::PASSPORT, ListType::ARRIVALS, ListType::OFFPLANE,
                                ListType::TOPLANE, ListType::CAROUSEL, ListType::METALDETECTOR, ListType::WAITING, ListType::EXITING,
                                ListType::BUS})
        UpdateListSpeed(List(type));
}

void CS_Gamemanager::UpdateListSpeed(PeopleList& list) {
    for (const Engine::Ref<CS_People>& p : list) {
        if (!p) continue;
        if (p->UsingDolly()) p->SetDollySpeed(fDollySpeed);
        else p->SetAgentSpeed(fCarouselPeopleSpeed);
    }
}

void CS_Gamemanager::SetToPlaneSpeed(const Engine::Ref<CS_People>& p) {
    if (p) p->SetDollySpeed(fDollyPlaneSpeed);
}

void CS_Gamemanager::SpeedUplAllAirport(bool b) {
    bAirportSpeedUp = b;
    if (carousel) carousel->SpeedUp(b);
}

void CS_Gamemanager::SetSpeedUp(const std::string& key, bool b, float multiplier) {
    if (!idleManager) return;
    const auto factor = idleManager->SpeedUpMultiplier.find(key);
    if (factor == idleManager->SpeedUpMultiplier.end()) return;
    factor->second = multiplier;
    idleManager->SpeedUp[key] = b;
}

void CS_Gamemanager::ResetSpeed() {
    SpeedUplAllAirport(false);
    for (const char* key : {"PeopleAtDeparture", "PeopleAtPassPort", "PeopleInCheckIn"}) SetSpeedUp(key, false, 1.0f);
}

void CS_Gamemanager::OnHardCurrencyItemChanged(Engine::Ref<Template::MetaDataStorageIdleHardCurrencyItem> item, std::int32_t) {
    if (!item) return;
    std::string identifier;
    if (item->GetType1Identifier(identifier)) {
        if (identifier == sWalkSpeed) {
            SetPeopleSpeed();
            UpdatePeopleSpeed();
        } else if (identifier == sPlaneSpeed) {
            dCurrentPlaneModifier = GemMultiplier(sPlaneSpeed);
            fDollyPlaneSpeed = static_cast<float>(GemMultiplier(sWalkSpeed)) * c_fStartDollySpeed * static_cast<float>(dCurrentPlaneModifier);
            if (plane) plane->SetSpeed(dCurrentPlaneModifier);
        } else if (identifier == sBagValue) {
            dBagValue = GemMultiplier(sBagValue);
            bCanPayForBag = dBagValue != 0.0;
        }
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
        const double rate = idleManager ? idleManager->GetHardCurrencyMultiplier(Template::IdleUpgrade::InputRate) : 1.0;
        // A multiplier of 0 would stop spawning for ever: the base interval then.
        fTimeBetweenSpawn = rate > 0.0 ? c_fStartTimeBetweenSpawn / static_cast<float>(rate) : c_fStartTimeBetweenSpawn;
    }
}

// ---- Sections ----

void CS_Gamemanager::CheckHiddenAreas() {
    const Engine::Ref<IdleGameManager> manager = GetIdleManager();
    if (!manager) return;
    if (manager->Level() < iMinUnlockLeftLevel) {
        ShowLevel(LeftSectionUnlockText, manager, iMinUnlockLeftLevel);
        if (LeftSectionUnlock) LeftSectionUnlock->SetSpeed(0.5f);
    } else {
        bLeftSideUnlocked = true;
        if (LeftSectionUnlock) LeftSectionUnlock->SetSpeed(20.0f);
        if (LeftSectionUnlockText) LeftSectionUnlockText->SetActive(false);
    }
    if (manager->Level() < iMinUnlockBusLevel) {
        ShowLevel(BusSectionUnlockText, manager, iMinUnlockBusLevel);
    } else {
        if (UsedBus()) bBusSideUnlocked = true;
        if (BusSectionUnlockText) BusSectionUnlockText->SetActive(false);
    }
}

bool CS_Gamemanager::UsedBus() {
    const Engine::Ref<IdleGameManager> manager = GetIdleManager();
    if (!manager) return false;
    Kestrune::SaveGameManager& save = SaveGameManager();
    const std::int32_t world = manager->World();
    for (std::int32_t i = 0; i < 3; ++i) {
        manager->SetBusZone(i);
        if (save.HasKey("BusSectionUnlocked")) return true;
        for (const Template::IdleUpgrade kind :
             {Template::IdleUpgrade::Delivery2Capacity1, Template::IdleUpgrade::Delivery2Rate, Template::IdleUpgrade::ProductBus})
            if (manager->GetUpgradeLevel(kind, world, manager->Zone(), Template::PartialZone::BUS, i) > 0) return true;
        if (i > 0 && save.HasKey("BusUnlocked" + std::to_string(i) + std::to_string(world))) return true;
    }
    return false;
}

void CS_Gamemanager::CheckForLights() {
    bLeftSideUnlocked = true;
    if (LeftSectionUnlock) LeftSectionUnlock->SetBool("LightingOn", true);
    if (LeftSectionUnlockText) LeftSectionUnlockText->SetActive(false);
}

void CS_Gamemanager::CheckForBus() {
    bBusSideUnlocked = true;
    SaveGameManager().SetInt("BusSectionUnlocked", 1);
    if (BusSectionUnlockText) BusSectionUnlockText->SetActive(false);
}

// ---- Money ----

std::string CS_Gamemanager::ShortValue(double value) {
    const std::string s = Engine::Text::Format(value, "0");
    if (s.size() < 5) return s;
    const std::size_t n = s.size();
    std::string text = s.substr(0, 3);
    if (n % 3 == 1) text.insert(1, ".");
    else if (n % 3 == 2) text.insert(2, ".");
    const std::size_t suffix = (n - 1) / 3 - 1;
    return text + (suffix < StringSuffixes.size() ? StringSuffixes[suffix] : std::string("??"));
}

namespace {

/// The next coin label at the passenger, showing the text.
void ShowCoin(const CS_Gamemanager& director, const Engine::Ref<CS_People>& person, const std::string& text) {
    if (!director.coinArchetype || !person) return;
    const Engine::Ref<PoolManager> pools = PoolManager::poolManager();
    if (!pools) return;
    const Engine::Vector3 at = person->transform()->position();
    const Engine::Ref<Engine::Transform> parent = director.UICanvas ? director.UICanvas->transform() : Engine::Ref<Engine::Transform>();
    const Engine::Ref<Engine::SceneObject> label = pools->ReuseObject(director.coinArchetype, at.x, at.y, at.z, 0.0f, 0.0f, 0.0f, parent);
    if (!label) return;
    if (const auto shown = label->GetComponentInChildren<Engine::UI::Text>(true)) shown->SetText(text);
}

double ProductMultiplier(const Engine::Ref<IdleGameManager>& manager) {
    const auto opportunities = manager->OpportunityManager();
    return opportunities ? opportunities->ProductMultiplier() : 1.0;
}

} // namespace

void CS_Gamemanager::AddCoins(const Engine::Ref<CS_People>& person) {
    if (!idleManager) return;
    const std::int32_t country = DepartureBoard ? DepartureBoard->GetCurrentCountry() : idleManager->Country();
    const double value = idleManager->GetProductValue(idleManager->Zone(), country) * ProductMultiplier(idleManager);
    ShowCoin(*this, person, "$" + ShortValue(value));
    idleManager->ProcessProduct(1, Engine::Value::From(person), idleManager->Zone(), country);
}

void CS_Gamemanager::BagMoney(const Engine::Ref<CS_People>& person) {
    if (!bCanPayForBag || !idleManager) return;
    const std::int32_t country = DepartureBoard ? DepartureBoard->GetCurrentCountry() : idleManager->Country();
    const float worth = static_cast<float>(idleManager->GetProductValue(idleManager->Zone(), country)) * static_cast<float>(dBagValue);
    AddCertainCoins(person, static_cast<std::int32_t>(worth > 1.0f ? worth : 1.0f));
}

void CS_Gamemanager::AddCertainCoins(const Engine::Ref<CS_People>& person, std::int32_t amount) {
    if (!idleManager) return;
    ShowCoin(*this, person, "$" + ShortValue(amount));
    idleManager->ProcessProduct(amount, Engine::Value::From(person));
}

void CS_Gamemanager::AddBusCoins(const Engine::Ref<CS_People>& person, std::int32_t lane) {
    if (!idleManager) return;
    const double value = idleManager->GetBusProductValue(idleManager->Zone(), lane) * ProductMultiplier(idleManager);
    ShowCoin(*this, person, "$" + ShortValue(value));
    idleManager->ProcessBusProduct(lane, 1, Engine::Value::From(person), idleManager->Zone());
}

} // namespace Game
