/*
 * Runs a belt of bags whose size and speed follow the economy. SetUpgrade reads the capacity,
 * picks a stage, subscribes to the economy's events and starts SpawnBag, which tops up Bags until
 * iMaxCapacity is reached. Later events arrive in the handlers: capacity changes go to
 * ChangeCapacity, which may move the bags to a larger stage, and speed changes go to
 * ApplyBeltSpeed, which pushes a fresh speed to the bags. CurrentUpgrade is the stage whose path
 * and pick-up points are in use. Unsubscribe undoes the subscriptions on destruction or before a
 * switch to another economy.
 */
#include "game/simulation/stations/CS_Carousel.h"

#include <algorithm>

#include "engine/lang/Registry.h"
#include "engine/math/Random.h"
#include "engine/object/Object.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneObjectTemplate.h"
#include "engine/animation/particles/ParticleSystem.h"
#include "engine/world/paths/PathCart.h"
#include "engine/world/paths/SplinePath.h"
#include "game/simulation/CS_Gamemanager.h"
#include "game/simulation/IdleGameManager.h"
#include "game/simulation/stations/CS_Bag.h"
#include "game/simulation/stations/CS_CarouselUpgrade.h"
#include "template/idle/economy/IdleEnumerations.h"
#include "template/idle/economy/IdleTemplateOpportunityManager.h"
#include "template/idle/economy/MetaDataStorageIdleHardCurrencyItem.h"
#include "template/idle/economy/MetaDataStorageIdleRewardOpportunity.h"

namespace Game {

namespace {

// Looked up afresh on each call, so callers have to handle an empty result.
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

// The economy's multiplier replaces fRate outright; the two are not multiplied.
float CS_Carousel::Rate() const {
    const Engine::Ref<IdleGameManager> economy = Economy();
    return economy ? static_cast<float>(economy->DeliveryRateMultiplier()) : fRate;
}

double CS_Carousel::Boost() const {
    const Engine::Ref<IdleGameManager> economy = Economy();
    return economy ? economy->SpeedBoostMultiplier() : 1.0;
}

// Rate, boost and speed-up meet here only, so no handler can drop another's factor.
float CS_Carousel::BeltSpeed() const { return static_cast<float>(Rate() * Boost() * (bSpeeding ? 3.0 : 1.0)); }

// Recomputes the speed from its factors instead of scaling the current value, so repeated calls do
// not compound. With rate 0.5 and boost 2, speeding gives 3.0 and its end gives 1.0 again.
void CS_Carousel::ApplyBeltSpeed() {
    fBagSpeed = BeltSpeed();
    for (const Engine::Ref<CS_Bag>& bag : Bags)
        if (bag) bag->SetSpeed(fBagSpeed);
}

// Relies on Upgrades being sorted smallest first. With maxima of 3, 6 and 10, a capacity of 5
// gives index 1 and a capacity of 12 gives index 2. Empty slots are skipped but keep their index;
// -1 means that no stage is set.
std::int32_t CS_Carousel::StageFor(std::int32_t capacity) const {
    std::int32_t last = -1;
    for (std::size_t i = 0; i < Upgrades.size(); ++i) {
        if (!Upgrades[i]) continue;
        if (Upgrades[i]->GetMaxBags() >= capacity) return static_cast<std::int32_t>(i);
        last = static_cast<std::int32_t>(i);
    }
    return last;
}

// Starts over from stage 0, so unlike ChangeCapacity it can end on a smaller stage than before.
// Slot 0 is required: without it CurrentUpgrade stays empty, and SpawnBag and GetAPickUpPoint then
// have nothing to work with.
void CS_Carousel::ChooseStage() {
    iCurrentUpgrade = 0;
    CurrentUpgrade = {};
    for (std::size_t i = 1; i < Upgrades.size(); ++i)
        if (Upgrades[i]) Upgrades[i]->Hide();
    if (Upgrades.empty() || !Upgrades[0]) {
        iMaxPeople = 0;
        return;
    }
    Upgrades[0]->UpgradeTo();
    // A capacity beyond every stage takes the largest rather than leaving the smallest in use.
    const std::int32_t chosen = Upgrades[0]->GetMaxBags() < iMaxCapacity ? std::max(StageFor(iMaxCapacity), 0) : 0;
    if (chosen > 0) {
        Upgrades[static_cast<std::size_t>(chosen)]->UpgradeTo();
        Upgrades[0]->Hide();
    }
    iCurrentUpgrade = chosen;
    CurrentUpgrade = Upgrades[static_cast<std::size_t>(chosen)];
    iMaxPeople = CurrentUpgrade->GetMaxPickUpPoints();
}

void CS_Carousel::SetUpgrade() {
    // The scene's speed is saved once, before ApplyBeltSpeed overwrites fBagSpeed. Saving it on a
    // later call would take an already multiplied speed as the base rate.
    if (!bRateKnown) {
        fRate = fBagSpeed;
        bRateKnown = true;
    }
    const Engine::Ref<IdleGameManager> economy = Economy();
    if (economy) iMaxCapacity = economy->DeliveryCapacity1();
    Bags.clear();
    ChooseStage();
    ApplyBeltSpeed();
    // Repeated calls with the same economy must not add the handlers twice. Unsubscribe comes
    // before the assignment because it removes them from the economy stored in subscribedEconomy.
    if (economy && subscribedEconomy != economy) {
        Unsubscribe();
        subscribedEconomy = economy;
        economy->UpgradeHasChangedLevel().Add(Engine::Action<Template::IdleUpgrade, std::int32_t>(this, &CS_Carousel::OnUpgradeChanged));
        economy->HardCurrencyItemHasChangedLevel().Add(
            Engine::Action<Engine::Ref<Template::MetaDataStorageIdleHardCurrencyItem>, std::int32_t>(this, &CS_Carousel::OnGemItemChanged));
    }
    // Has to follow the assignment above: SpeedBoost returns early unless subscribedEconomy is the
    // current economy.
    SpeedBoost();
    // Ends the spawn loop of an earlier call, so that only one loop fills the belt.
    StopAllRoutines();
    if (sceneObject()->activeInHierarchy()) StartRoutine(SpawnBag());
}

void CS_Carousel::SpeedBoost() {
    const Engine::Ref<IdleGameManager> economy = Economy();
    if (!economy) return;
    // Once per economy; SetUpgrade drops the old economy's subscriptions before a new one.
    if (subscribedEconomy != economy || bBoostSubscribed) return;
    bBoostSubscribed = true;
    economy->SpeedBoostHasStarted().Add(Engine::Action<double>(this, &CS_Carousel::OnSpeedBoostStarted));
    economy->SpeedBoostHasEnded().Add(Engine::Action<>(this, &CS_Carousel::OnSpeedBoostEnded));
    if (const Engine::Ref<Template::IdleTemplateOpportunityManager> opportunities = economy->OpportunityManager()) {
        using Handler = Engine::Action<Engine::Ref<Template::MetaDataStorageIdleOpportunity>>;
        opportunities->OnOfferActivated().Add(Handler(this, &CS_Carousel::OnOfferActivated));
        opportunities->OnComplete().Add(Handler(this, &CS_Carousel::OnOfferEnded));
        opportunities->OnOfferRevoked().Add(Handler(this, &CS_Carousel::OnOfferEnded));
        // Remembered so that Unsubscribe removes the handlers from this same manager, whatever the
        // economy returns later.
        subscribedOpportunities = opportunities;
    }
}

// Each Add in SetUpgrade and SpeedBoost needs its matching Remove here, built from the same object
// and method. Clearing the references and the flag lets the next SetUpgrade subscribe again; with
// nothing subscribed, both blocks are skipped.
void CS_Carousel::Unsubscribe() {
    if (subscribedEconomy) {
        subscribedEconomy->UpgradeHasChangedLevel().Remove(Engine::Action<Template::IdleUpgrade, std::int32_t>(this, &CS_Carousel::OnUpgradeChanged));
        subscribedEconomy->HardCurrencyItemHasChangedLevel().Remove(
            Engine::Action<Engine::Ref<Template::MetaDataStorageIdleHardCurrencyItem>, std::int32_t>(this, &CS_Carousel::OnGemItemChanged));
        subscribedEconomy->SpeedBoostHasStarted().Remove(Engine::Action<double>(this, &CS_Carousel::OnSpeedBoostStarted));
        subscribedEconomy->SpeedBoostHasEnded().Remove(Engine::Action<>(this, &CS_Carousel::OnSpeedBoostEnded));
    }
    if (subscribedOpportunities) {
        using Handler = Engine::Action<Engine::Ref<Template::MetaDataStorageIdleOpportunity>>;
        subscribedOpportunities->OnOfferActivated().Remove(Handler(this, &CS_Carousel::OnOfferActivated));
        subscribedOpportunities->OnComplete().Remove(Handler(this, &CS_Carousel::OnOfferEnded));
        subscribedOpportunities->OnOfferRevoked().Remove(Handler(this, &CS_Carousel::OnOfferEnded));
    }
    subscribedEconomy = {};
    subscribedOpportunities = {};
    bBoostSubscribed = false;
}

void CS_Carousel::DestructionStep() {
    // Runs before the base class's step, so the handlers bound to this object are gone first.
    Unsubscribe();
    Behaviour::DestructionStep();
}

// Subscriptions stay in place, since the economy's events are still wanted afterwards. Points are
// freed on all stages, not just the current one, because ChooseStage may pick a different one.
void CS_Carousel::Reset() {
    StopAllRoutines();
    Bags.clear();
    for (const Engine::Ref<CS_CarouselUpgrade>& stage : Upgrades)
        if (stage) stage->ResetPoints();
    // Read before ChooseStage, which compares the stages with iMaxCapacity; without an economy the
    // previous capacity stands.
    if (const Engine::Ref<IdleGameManager> economy = Economy()) iMaxCapacity = economy->DeliveryCapacity1();
    ChooseStage();
    ApplyBeltSpeed();
    if (sceneObject()->activeInHierarchy()) StartRoutine(SpawnBag());
}

void CS_Carousel::ChangeCapacity(std::int32_t capacity) {
    // Stored before any early return, because SpawnBag uses it as its limit even when the stage
    // stays. With stage maxima of 3, 6 and 10, going from 3 to 8 moves to index 2; a later drop to
    // 2 keeps that stage and only lowers the limit.
    iMaxCapacity = capacity;
    if (!CurrentUpgrade) return;
    iMaxPeople = CurrentUpgrade->GetMaxPickUpPoints();
    if (CurrentUpgrade->GetMaxBags() >= capacity) return;
    // A jump over several stages lands on the one that holds the capacity, not just the next.
    const std::int32_t target = StageFor(capacity);
    // Beyond the largest stage StageFor keeps returning the last one, which may already be in use;
    // then nothing has to move.
    if (target <= iCurrentUpgrade) return;
    const Engine::Ref<CS_CarouselUpgrade> old = CurrentUpgrade;
    old->Hide();
    old->ResetPoints();
    CurrentUpgrade = Upgrades[static_cast<std::size_t>(target)];
    iCurrentUpgrade = target;
    CurrentUpgrade->UpgradeTo();
    iMaxPeople = CurrentUpgrade->GetMaxPickUpPoints();
    // Called once CurrentUpgrade and iMaxPeople describe the new stage, so a call back into the
    // carousel sees the new points.
    if (const Engine::Ref<CS_Gamemanager> director = CS_Gamemanager::Instance()) director->ChangePickUpPositions(target);
    const Engine::Ref<Engine::SplinePath> path = CurrentUpgrade->GetPath();
    for (const Engine::Ref<CS_Bag>& bag : Bags) {
        if (!bag) continue;
        // The position is read before SetPath and written back after it, so each bag keeps the
        // same position value on the new belt.
        const float position = bag->GetPosition();
        bag->SetPath(path);
        bag->SetPosition(position);
    }
}

void CS_Carousel::OnUpgradeChanged(Template::IdleUpgrade upgrade, std::int32_t) {
    if (upgrade == Template::IdleUpgrade::DeliveryRate) {
        UpdateSpeed();
    } else if (upgrade == Template::IdleUpgrade::DeliveryCapacity1) {
        // The capacity is read from the economy; the level passed with the event is not used.
        if (const Engine::Ref<IdleGameManager> economy = Economy()) ChangeCapacity(economy->DeliveryCapacity1());
    }
}

void CS_Carousel::OnGemItemChanged(Engine::Ref<Template::MetaDataStorageIdleHardCurrencyItem> item, std::int32_t) {
    if (!item) return;
    // Both start as zero, which may itself be a valid upgrade, so a value counts only when its
    // getter returned true. Either of the item's two upgrades is enough, and a match on both still
    // refreshes the speed once.
    Template::IdleUpgrade first{}, second{};
    const bool one = item->GetType1Upgrade(first) && first == Template::IdleUpgrade::DeliveryRate;
    const bool two = item->GetType2Upgrade(second) && second == Template::IdleUpgrade::DeliveryRate;
    if (one || two) UpdateSpeed();
}

// The multiplier passed in is ignored, because Boost reads it from the economy.
void CS_Carousel::OnSpeedBoostStarted(double) { ApplyBeltSpeed(); }

void CS_Carousel::OnSpeedBoostEnded() { ApplyBeltSpeed(); }

namespace {

// Filters the offer events: other kinds of opportunity and rewards of another type leave the belt
// alone.
bool IsBaggageReward(const Engine::Ref<Template::MetaDataStorageIdleOpportunity>& opportunity) {
    const Engine::Ref<Template::MetaDataStorageIdleRewardOpportunity> reward = opportunity.As<Template::MetaDataStorageIdleRewardOpportunity>();
    return reward && reward->type == Template::MetaDataStorageIdleRewardOpportunity::Type::Baggage;
}

} // namespace

void CS_Carousel::OnOfferActivated(Engine::Ref<Template::MetaDataStorageIdleOpportunity> opportunity) {
    if (!IsBaggageReward(opportunity)) return;
    // The same flag is set by SpeedUp, so the two sources do not stack to nine times the speed;
    // the last call decides.
    bSpeeding = true;
    ApplyBeltSpeed();
}

void CS_Carousel::OnOfferEnded(Engine::Ref<Template::MetaDataStorageIdleOpportunity> opportunity) {
    if (!IsBaggageReward(opportunity)) return;
    bSpeeding = false;
    ApplyBeltSpeed();
}

// Destroys each bag's root, the whole instance made by SpawnBag, whereas SetUpgrade and Reset only
// empty the list.
void CS_Carousel::KillAllBags() {
    for (const Engine::Ref<CS_Bag>& bag : Bags)
        if (bag) Engine::Object::Destroy(bag->Root());
    Bags.clear();
}

void CS_Carousel::RemoveBag(const Engine::Ref<CS_Bag>& bag) {
    const auto found = std::find(Bags.begin(), Bags.end(), bag);
    // Erasing keeps the order of the remaining bags, which GetBagInFront depends on.
    if (found != Bags.end()) Bags.erase(found);
}

void CS_Carousel::UpdateSpeed() { ApplyBeltSpeed(); }

void CS_Carousel::SpeedUp(bool b) {
    if (b != bSpeeding) {
        bSpeeding = b;
        ApplyBeltSpeed();
    }
    // The stage is told even when the flag did not change, because the offer handlers set
    // bSpeeding without telling the stage.
    if (CurrentUpgrade) CurrentUpgrade->SpeedUp(b);
}

Engine::Ref<Engine::ParticleSystem> CS_Carousel::GetCurrentParticleSystem() const {
    return CurrentUpgrade ? CurrentUpgrade->GetParticleSystem() : Engine::Ref<Engine::ParticleSystem>();
}

void CS_Carousel::ShowUpgrade() {
    if (CurrentUpgrade) CurrentUpgrade->ShowUpgrade();
}

Points CS_Carousel::GetAPickUpPoint() {
    if (!CurrentUpgrade) return {};
    const std::vector<Points> free = CurrentUpgrade->GetAvailablePoints();
    if (free.empty()) return {};
    const Points chosen = free[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<std::int32_t>(free.size())))];
    // The list holds copies, so the stage's own record is marked through its transform and the
    // returned copy is marked separately. The caller gives the point back with SetFreePoint.
    CurrentUpgrade->SetPointToTaken(chosen.transform);
    Points taken = chosen;
    taken.bIsTaken = true;
    return taken;
}

void CS_Carousel::SetFreePoint(const Engine::Ref<Engine::Transform>& point) {
    // Only the current stage is searched. Points of a stage left through ChangeCapacity were
    // already freed there by ResetPoints.
    if (CurrentUpgrade) CurrentUpgrade->SetPointToFree(point);
}

std::int32_t CS_Carousel::GetChildNumber(const Engine::Ref<Engine::Transform>& point) const {
    if (!CurrentUpgrade || !point) return 0;
    const Engine::Ref<Engine::Transform> stage = CurrentUpgrade->transform();
    if (stage->childCount() < 3) return 0;
    const Engine::Ref<Engine::Transform> spots = stage->GetChild(2);
    for (std::int32_t i = 0; i < spots->childCount(); ++i)
        if (spots->GetChild(i) == point) return i;
    // An unknown point gives the same result as the first spot, so callers cannot tell them apart.
    return 0;
}

Engine::Ref<CS_Bag> CS_Carousel::GetBagInFront(const Engine::Ref<CS_Bag>& bag) const {
    const auto found = std::find(Bags.begin(), Bags.end(), bag);
    // With bags A, B and C in the list, C gives B, while A or a bag not in the list gives none.
    if (found == Bags.end() || found == Bags.begin()) return {};
    return *(found - 1);
}

// Adds at most one bag per fixed step, so an empty belt with capacity 3 needs at least three steps
// to fill. The conditions are tested anew on each pass, so an opened section or a raised capacity
// takes effect without a restart.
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
                    // The bag component may sit on a child, so the instance itself is kept as the
                    // root for KillAllBags to destroy.
                    bag->SetRoot(made);
                    Bags.push_back(bag);
                    // SetDolly comes first because Dolly is dereferenced on the next line.
                    bag->SetDolly();
                    bag->Dolly->SetEnabled(true);
                    bag->SetCarousel(Engine::Ref<CS_Carousel>(this));
                    bag->SetPath(CurrentUpgrade->GetPath());
                    bag->SetToCarousel();
                    bag->SetPosition(0.0f);
                    // ApplyBeltSpeed reaches only bags already listed, so a new one takes the
                    // current speed here.
                    bag->SetSpeed(fBagSpeed);
                }
            }
        }
        // Stands outside the condition so that each pass yields; otherwise a locked section would
        // spin here without end.
        co_yield Engine::WaitForFixedUpdate();
    }
}

} // namespace Game
