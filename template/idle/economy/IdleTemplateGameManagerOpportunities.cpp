// The economy's side of the timed opportunities: the per-frame check, the rewarded placement an
// acceptance goes through, and the opportunity events turned into the economy's own.

#include "template/idle/economy/IdleTemplateGameManager.h"

#include <utility>

#include "template/idle/AdvertServedTypes.h"
#include "template/idle/economy/IdleTemplateOpportunityManager.h"

namespace Template {

// Connects the economy to opportunityManager, which may be null: the frame check, subscribing and
// unsubscribing then do nothing. While subscribed, the manager's activation and completion events
// reach two handlers here, which raise the matching boost and multiplier events.
// ShowOpportunityAdvert works apart from those events and records in opportunityShownTime when an
// advert ended.
void IdleTemplateGameManager::CheckOpportunities() {
    if (opportunityManager) opportunityManager->Check();
}

// Completing and cancelling both stamp opportunityShownTime, while the failed callback is passed
// on unwrapped, so a failed advert leaves the earlier time in place.
bool IdleTemplateGameManager::ShowOpportunityAdvert(Engine::Action<> complete, Engine::Action<> cancelled, Engine::Action<std::string> failed,
                                                    const std::string& placement) {
    const Engine::Ref<IdleTemplateGameManager> self(this);
    return ShowVideoReward(
        AdvertServedReason::Opportunity,
        Engine::Action<>([self, complete] {
            // The manager is looked up again when the advert ends. The caller's callback runs even
            // if the manager is gone, and after the stamp, so it reads the new time.
            if (IdleTemplateGameManager* manager = self.TryGet()) manager->opportunityShownTime = manager->RealEpochSeconds();
            if (complete) complete();
        }),
        Engine::Action<>([self, cancelled] {
            if (IdleTemplateGameManager* manager = self.TryGet()) manager->opportunityShownTime = manager->RealEpochSeconds();
            if (cancelled) cancelled();
        }),
        std::move(failed), placement);
}

// A speed boost raises two events, first the general one with its type, then the one carrying its
// multiplier. An opportunity that is neither boost nor multiplier raises nothing.
void IdleTemplateGameManager::OnOpportunityOfferActivated(Engine::Ref<MetaDataStorageIdleOpportunity> opportunity) {
    if (!opportunity) return;
    if (const auto boost = opportunity.As<MetaDataStorageIdleBoostOpportunity>()) {
        boostHasStarted.Raise(boost->type);
        if (boost->type == MetaDataStorageIdleBoostOpportunity::Type::Speed) speedBoostHasStarted.Raise(boost->multiplier);
    } else if (opportunity.As<MetaDataStorageIdleMultiplierOpportunity>()) {
        multiplierHasStarted.Raise();
    }
}

void IdleTemplateGameManager::OnOpportunityOfferComplete(Engine::Ref<MetaDataStorageIdleOpportunity> opportunity) {
    if (!opportunity) return;
    if (const auto boost = opportunity.As<MetaDataStorageIdleBoostOpportunity>()) {
        boostHasEnded.Raise(boost->type);
        if (boost->type == MetaDataStorageIdleBoostOpportunity::Type::Speed) speedBoostHasEnded.Raise();
    } else if (opportunity.As<MetaDataStorageIdleMultiplierOpportunity>()) {
        multiplierHasEnded.Raise();
    }
    // A completed Random reward pays yield x its multiplier through RewardHasTriggered; that needs the
    // yield of the rates, which are not part of the template yet.
}

void IdleTemplateGameManager::SubscribeOpportunityManager() {
    // The flag keeps a repeated call from adding the handlers again, which could announce one
    // boost twice.
    if (!opportunityManager || subscribedToOpportunities) return;
    opportunityManager->OnOfferActivated().Add(
        Engine::Action<Engine::Ref<MetaDataStorageIdleOpportunity>>(this, &IdleTemplateGameManager::OnOpportunityOfferActivated));
    opportunityManager->OnComplete().Add(
        Engine::Action<Engine::Ref<MetaDataStorageIdleOpportunity>>(this, &IdleTemplateGameManager::OnOpportunityOfferComplete));
    subscribedToOpportunities = true;
}

void IdleTemplateGameManager::UnsubscribeOpportunityManager() {
    if (!opportunityManager || !subscribedToOpportunities) return;
    // The action is built anew, so it must name the same object and method as the one added. Call
    // this while opportunityManager still refers to the manager that was subscribed to.
    opportunityManager->OnOfferActivated().Remove(
        Engine::Action<Engine::Ref<MetaDataStorageIdleOpportunity>>(this, &IdleTemplateGameManager::OnOpportunityOfferActivated));
    opportunityManager->OnComplete().Remove(
        Engine::Action<Engine::Ref<MetaDataStorageIdleOpportunity>>(this, &IdleTemplateGameManager::OnOpportunityOfferComplete));
    subscribedToOpportunities = false;
}

} // namespace Template
