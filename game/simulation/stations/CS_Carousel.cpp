#include "game/simulation/stations/CS_Carousel.h"

#include <algorithm>

#include "engine/lang/Registry.h"
#include "engine/math/Random.h"
#include "engine/object/Object.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneObjectTemplate.h"
#include "engine/world/paths/PathCart.h"
#include "game/simulation/CS_Gamemanager.h"
#include "game/simulation/IdleGameManager.h"
#include "game/simulation/stations/CS_Bag.h"
#include "game/simulation/stations/CS_CarouselUpgrade.h"

namespace Game {

namespace {

Engine::Ref<IdleGameManager> Economy() {
    const Engine::Ref<CS_Gamemanager> director = CS_Gamemanager::Instance();
    return director ? director->GetIdleManager() : Engine::Ref<IdleGameManager>();
}

} // namespace

void CS_Carousel::Reflect(Engine::TypeBuilder<CS_Carousel>& builder) {
    builder.Field("iMaxCapacity", &CS_Carousel::iMaxCapacity);
    builder.Field("fBagSpeed", &CS_Carousel::fBagSpeed);
    builder.Field("Upgrades", &CS_Carousel::Upgrades);
    builder.Field("BagArchetypes", &CS_Carousel::BagArchetypes);
    builder.Field("BagParent", &CS_Carousel::BagParent);
}

float CS_Carousel::BaseSpeed() const {
    const Engine::Ref<IdleGameManager> economy = Economy();
    return economy ? static_cast<float>(economy->DeliveryRateMultiplier()) : fBagSpeed;
}

void CS_Carousel::ChooseStage() {
    iCurrentUpgrade = 0;
    CurrentUpgrade = {};
    for (std::size_t i = 0; i < Upgrades.size(); ++i)
        if (Upgrades[i] && i > 0) Upgrades[i]->Hide();
    if (Upgrades.empty() || !Upgrades[0]) {
        iMaxPeople = 0;
        return;
    }
    Upgrades[0]->UpgradeTo();
    CurrentUpgrade = Upgrades[0];
    if (Upgrades[0]->GetMaxBags() < iMaxCapacity) {
        for (std::size_t i = 1; i < Upgrades.size(); ++i) {
            if (Upgrades[i] && Upgrades[i]->GetMaxBags() >= iMaxCapacity) {
                Upgrades[i]->UpgradeTo();
                Upgrades[0]->Hide();
                CurrentUpgrade = Upgrades[i];
                iCurrentUpgrade = static_cast<std::int32_t>(i);
                break;
            }
        }
    }
    iMaxPeople = CurrentUpgrade->GetMaxPickUpPoints();
}

void CS_Carousel::SetUpgrade() {
    if (const Engine::Ref<IdleGameManager> economy = Economy()) {
        iMaxCapacity = economy->DeliveryCapacity1();
        fBagSpeed = static_cast<float>(economy->DeliveryRateMultiplier());
    }
    Bags.clear();
    ChooseStage();
    StopAllRoutines();
    if (sceneObject()->activeInHierarchy()) StartRoutine(SpawnBag());
}

void CS_Carousel::KillAllBags() {
    for (const Engine::Ref<CS_Bag>& bag : Bags)
        if (bag) Engine::Object::Destroy(bag->Root());
    Bags.clear();
}

void CS_Carousel::RemoveBag(const Engine::Ref<CS_Bag>& bag) {
    const auto found = std::find(Bags.begin(), Bags.end(), bag);
    if (found != Bags.end()) Bags.erase(found);
}

void CS_Carousel::ApplySpeed(float speed) {
    fBagSpeed = speed;
    for (const Engine::Ref<CS_Bag>& bag : Bags)
        if (bag) bag->SetSpeed(speed);
}

void CS_Carousel::UpdateSpeed() { ApplySpeed(bSpeeding ? 3.0f * BaseSpeed() : BaseSpeed()); }

void CS_Carousel::SpeedUp(bool b) {
    if (b && !bSpeeding) {
        bSpeeding = true;
        ApplySpeed(3.0f * BaseSpeed());
    } else if (!b && bSpeeding) {
        bSpeeding = false;
        ApplySpeed(BaseSpeed());
    }
    if (CurrentUpgrade) CurrentUpgrade->SpeedUp(b);
}

Points CS_Carousel::GetAPickUpPoint() {
    if (!CurrentUpgrade) return {};
    const std::vector<Points> free = CurrentUpgrade->GetAvailablePoints();
    if (free.empty()) return {};
    const Points chosen = free[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<std::int32_t>(free.size())))];
    CurrentUpgrade->SetPointToTaken(chosen.transform);
    Points taken = chosen;
    taken.bIsTaken = true;
    return taken;
}

void CS_Carousel::SetFreePoint(const Engine::Ref<Engine::Transform>& point) {
    if (CurrentUpgrade) CurrentUpgrade->SetPointToFree(point);
}

std::int32_t CS_Carousel::GetChildNumber(const Engine::Ref<Engine::Transform>& point) const {
    if (!CurrentUpgrade || !point) return 0;
    const Engine::Ref<Engine::Transform> stage = CurrentUpgrade->transform();
    if (stage->childCount() < 3) return 0;
    const Engine::Ref<Engine::Transform> spots = stage->GetChild(2);
    for (std::int32_t i = 0; i < spots->childCount(); ++i)
        if (spots->GetChild(i) == point) return i;
    return 0;
}

Engine::Ref<CS_Bag> CS_Carousel::GetBagInFront(const Engine::Ref<CS_Bag>& bag) const {
    const auto found = std::find(Bags.begin(), Bags.end(), bag);
    if (found == Bags.end() || found == Bags.begin()) return {};
    return *(found - 1);
}

Engine::Routine CS_Carousel::SpawnBag() {
    for (;;) {
        const Engine::Ref<CS_Gamemanager> director = CS_Gamemanager::Instance();
        // Bags taken or destroyed from outside leave the belt's list.
        std::erase_if(Bags, [](const Engine::Ref<CS_Bag>& bag) { return !bag; });
        if (director && director->LeftSectionUnlocked() && static_cast<std::int32_t>(Bags.size()) < iMaxCapacity && !BagArchetypes.empty() &&
            CurrentUpgrade) {
            const auto& archetype = BagArchetypes[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<std::int32_t>(BagArchetypes.size())))];
            if (archetype) {
                const Engine::Ref<Engine::SceneObject> made =
                    Engine::Resources::Instantiate(archetype, BagParent ? BagParent->transform() : Engine::Ref<Engine::Transform>());
                if (const Engine::Ref<CS_Bag> bag = made->GetComponentInChildren<CS_Bag>(true)) {
                    bag->SetRoot(made);
                    Bags.push_back(bag);
                    bag->SetDolly();
                    bag->Dolly->SetEnabled(true);
                    bag->SetCarousel(Engine::Ref<CS_Carousel>(this));
                    bag->SetPath(CurrentUpgrade->GetPath());
                    bag->SetToCarousel();
                    bag->SetPosition(0.0f);
                    bag->SetSpeed(fBagSpeed);
                }
            }
        }
        co_yield Engine::WaitForFixedUpdate();
    }
}

} // namespace Game
