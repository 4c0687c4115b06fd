/*
 * Listens to three events of the opportunity manager and turns them into calls on the director and
 * pictures on the offer buttons. FirstFrameStep finds that manager through ig and subscribes.
 * Acceptance and completion both run through Switch and differ only in its on flag, while an offer
 * only changes sprites. The director and the menus are looked up at each use and not stored, so
 * either may be absent when an event arrives.
 */
#include "game/simulation/CS_AdManager.h"

#include "engine/lang/Delegate.h"
#include "engine/log/LogType.h"
#include "engine/log/Logger.h"
#include "engine/object/Object.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/sprites/Image.h"
#include "game/menus/CS_UIManager.h"
#include "game/simulation/CS_Gamemanager.h"
#include "game/simulation/IdleGameManager.h"
#include "template/idle/data/CS_ImageData.h"
#include "template/idle/economy/IdleTemplateOpportunityManager.h"

namespace Game {

namespace {

constexpr const char* kLogCategory = "Game.CS_AdManager";

void Warn(const std::string& message, const Engine::Object* context) {
    Engine::Logger::Default().Log(Engine::LogType::Warning, kLogCategory, message, context);
}

using Handler = Engine::Action<CS_AdManager::OpportunityRef>;

} // namespace

void CS_AdManager::Reflect(Engine::TypeBuilder<CS_AdManager>& builder) {
    builder.Field("randomAdvertImages", &CS_AdManager::randomAdvertImages);
}

// An empty key means no stage. Switch tests for it before calling the director, so a reward type
// added without a case here switches nothing and raises no error.
std::string CS_AdManager::SpeedUpKey(RewardType type) {
    switch (type) {
    case RewardType::Security: return IdleGameManager::PeopleInCheckIn;
    case RewardType::Gate: return IdleGameManager::PeopleAtDeparture;
    case RewardType::Passport: return IdleGameManager::PeopleAtPassPort;
    case RewardType::Baggage: return IdleGameManager::PeopleAtCarousel;
    case RewardType::Bus: return IdleGameManager::PeopleAtBus;
    default: return {};
    }
}

// An ig that is already set is kept; otherwise the first manager found is taken. Both early
// returns come before any subscription, so the behaviour then only logs one warning and hears no
// events.
Engine::Routine CS_AdManager::FirstFrameStep() {
    if (!ig) {
        const std::vector<Engine::Ref<IdleGameManager>> found = Engine::Object::FindObjectsOfType<IdleGameManager>();
        if (!found.empty()) ig = found.front();
    }
    if (!ig) {
        Warn("No game idle manager in the scene; rewards speed nothing up", this);
        return {};
    }
    const Engine::Ref<Template::IdleTemplateOpportunityManager> opportunities = ig->OpportunityManager();
    if (!opportunities) {
        Warn("The game idle manager has no opportunity manager; rewards speed nothing up", this);
        return {};
    }
    // Drops any earlier registration first, so running this step again cannot leave a handler
    // attached twice.
    Unsubscribe();
    opportunities->OnOffer().Add(Handler(this, &CS_AdManager::OpportunityManager_OnOffer));
    opportunities->OnComplete().Add(Handler(this, &CS_AdManager::OpportunityManager_OnOfferComplete));
    opportunities->OnOfferActivated().Add(Handler(this, &CS_AdManager::OpportunityManager_OnOfferActivated));
    subscribed_ = opportunities;
    return {};
}

// The handlers refer to this object, so they are removed before the base class ends it; an event
// raised later would otherwise still be sent here.
void CS_AdManager::DestructionStep() {
    Unsubscribe();
    Behaviour::DestructionStep();
}

// Works on the manager that was subscribed to, not on ig, which is public and may have changed
// since. The handlers are built anew, so removal relies on two of them with the same object and
// method comparing equal. Clearing subscribed_ makes a second call do nothing.
void CS_AdManager::Unsubscribe() {
    if (subscribed_) {
        subscribed_->OnOffer().Remove(Handler(this, &CS_AdManager::OpportunityManager_OnOffer));
        subscribed_->OnComplete().Remove(Handler(this, &CS_AdManager::OpportunityManager_OnOfferComplete));
        subscribed_->OnOfferActivated().Remove(Handler(this, &CS_AdManager::OpportunityManager_OnOfferActivated));
    }
    subscribed_ = {};
}

void CS_AdManager::OpportunityManager_OnOfferActivated(OpportunityRef opportunity) { Switch(opportunity, true); }

void CS_AdManager::OpportunityManager_OnOfferComplete(OpportunityRef opportunity) { Switch(opportunity, false); }

// A Baggage reward with multiplier 2, for example, calls SetSpeedUp with the PeopleAtCarousel key,
// true and 2 on acceptance, then with the same key, false and 2 on completion. The cast drops
// opportunities that are not idle rewards. Without a director nothing happens, and the plane
// routine is not started either.
void CS_AdManager::Switch(const OpportunityRef& opportunity, bool on) {
    const Engine::Ref<Template::MetaDataStorageIdleRewardOpportunity> reward = opportunity.As<Template::MetaDataStorageIdleRewardOpportunity>();
    if (!reward) return;
    const Engine::Ref<CS_Gamemanager> director = CS_Gamemanager::Instance();
    if (!director) return;
    switch (reward->type) {
    // The airport-wide switch is told only on or off; the multiplier is not passed to it.
    case RewardType::Airport: director->SpeedUplAllAirport(on); break;
    case RewardType::Plane:
        // Only the acceptance brings the extra seats; the completion has nothing to undo.
        if (on) StartRoutine(WaitAFrame());
        break;
    case RewardType::Random: break;
    default: {
        const std::string key = SpeedUpKey(reward->type);
        if (!key.empty()) director->SetSpeedUp(key, on, reward->multiplier);
        break;
    }
    }
}

// A button that cannot take the picture is skipped, with a warning unless its entry is empty, so
// one incomplete button does not keep the rest from changing.
void CS_AdManager::OpportunityManager_OnOffer(OpportunityRef opportunity) {
    const Engine::Ref<Template::MetaDataStorageIdleRewardOpportunity> reward = opportunity.As<Template::MetaDataStorageIdleRewardOpportunity>();
    if (!reward) return;
    for (const Engine::Ref<Engine::SceneObject>& button : randomAdvertImages) {
        if (!button) continue;
        const Engine::Ref<Engine::UI::Image> image = button->GetComponent<Engine::UI::Image>();
        const Engine::Ref<Template::CS_ImageData> pictures = button->GetComponent<Template::CS_ImageData>();
        if (!image || !pictures) {
            Warn("The offer button " + button->name() + " lacks an image or a picture table", this);
            continue;
        }
        const Engine::Ref<Engine::UI::Sprite> sprite = pictures->GetImage(reward->type);
        // A type without a picture is a fault of the scene data: the button keeps the picture it had.
        if (!sprite) {
            Warn("The offer button " + button->name() + " has no picture for the reward " + Template::ToString(reward->type), this);
            continue;
        }
        image->SetSprite(sprite);
    }
}

// The director is looked up after the waits, because the one Switch saw may be gone by then.
// Director and menus are tested separately, so the absence of one does not stop the other's call.
Engine::Routine CS_AdManager::WaitAFrame() {
    co_yield Engine::WaitForEndOfFrame{};
    co_yield Engine::WaitForEndOfFrame{};
    // The menus' plane pop-up is theirs to show; the extra seats are the director's.
    if (const Engine::Ref<CS_Gamemanager> director = CS_Gamemanager::Instance()) director->UpgradePlane(true);
    // The airport's menus: the plane reward pop-up.
    if (const Engine::Ref<CS_UIManager> menus = CS_UIManager::Instance()) menus->ShowPlaneReward();
}

} // namespace Game
