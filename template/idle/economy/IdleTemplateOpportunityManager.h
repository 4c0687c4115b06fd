#pragma once
// Timed opportunities of the idle economy: an income multiplier chain, one boost at a time and a set
// of rewards, all authored as nodes of the economy data. Each opportunity moves
//   not offered -> offered (OnOffer, offered time saved) -> accepted through its rewarded placement
//   (accepted time saved, OnOfferActivated) -> complete after its duration (key deleted, OnComplete)
// or offered -> revoked (OnOfferRevoked) when its offer window passes. A completion or revocation of
// any family holds every new offer back for the globals' minimumOpportunityLockout seconds.
//
// Time is the device's UTC clock in whole epoch seconds (progress uses the fraction). A clock set
// backwards only lengthens the lockouts: every test is "now >= an earlier time + a lockout", so an
// earlier now never opens one sooner. Sums of saved times are made in 64 bits, and a duration of 0
// or less completes at once, so no time or progress turns into an overflow, infinity or NaN.
//
// Saved (template save game): "IdleGameOpportunityManager_Offered_" + placement,
// "IdleGameOpportunityManager_Accepted_" + placement, "IdleGameOpportunityManager_MultiplierID".
// The current multiplier survives a restart; the boost, the reward set, the successor offer and the
// lockout times are held in memory only.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/lang/Delegate.h"
#include "engine/lang/Event.h"
#include "engine/lang/Reflected.h"
#include "engine/object/Ref.h"
#include "framework/core/managers/Manager.h"
#include "template/idle/economy/MetaDataStorageIdleOpportunity.h"
#include "template/idle/economy/MetaDataStorageIdleRewardOpportunity.h"

namespace Kestrune {
class DataStorageAsset;
class SaveGameManager;
} // namespace Kestrune

namespace Template {

class IdleTemplateGameManager;
class IdleTemplateInitialiser;
class TemplateAnalyticsManager;

/// The timed opportunities (see the top of this header).
class IdleTemplateOpportunityManager : public Kestrune::Manager {
    ENGINE_COMPONENT(IdleTemplateOpportunityManager, Kestrune::Manager)

public:
    using OpportunityRef = Engine::Ref<MetaDataStorageIdleOpportunity>;
    using MultiplierRef = Engine::Ref<MetaDataStorageIdleMultiplierOpportunity>;
    using BoostRef = Engine::Ref<MetaDataStorageIdleBoostOpportunity>;
    using RewardRef = Engine::Ref<MetaDataStorageIdleRewardOpportunity>;
    /// A uniform integer in [0, n) for a given n > 0.
    using RandomRange = Engine::Func<std::int32_t, std::int32_t>;

    static inline const std::string OpportunityManagerKeyPrefix = "IdleGameOpportunityManager";
    static inline const std::string OfferedKey = "Offered";
    static inline const std::string AcceptedKey = "Accepted";
    static inline const std::string MultiliperIdKey = "MultiplierID";
    static inline const std::string OpportunityManagerOfferedKey = "IdleGameOpportunityManager_Offered";
    static inline const std::string OpportunityManagerAcceptedKey = "IdleGameOpportunityManager_Accepted";
    static inline const std::string OpportunityManagerMultiplierIdKey = "IdleGameOpportunityManager_MultiplierID";

    IdleTemplateOpportunityManager();
    ~IdleTemplateOpportunityManager() override;

    /// Unless paused: the multiplier check, the boost check and the reward check, in that order.
    void Check();
    void TogglePause(bool value) { paused = value; }
    bool Paused() const { return paused; }

    /// The player's acceptance; each answers whether an acceptance was started. False while another
    /// acceptance waits for its placement's answer.
    bool AcceptMultiplier();
    bool AcceptBoost();
    bool AcceptReward(MetaDataStorageIdleRewardOpportunity::Type type);
    /// Whether an acceptance waits for its rewarded placement's answer.
    bool AttemptingAccept() const { return attemptingAccept; }

    /// True with the boost's multiplier when the current boost is accepted and has that type; else false and 0.
    bool GetActiveBoost(MetaDataStorageIdleBoostOpportunity::Type type, double& multiplier);
    /// The factor of offline earnings for an absence of `maximumDuration` seconds that began at the
    /// epoch second `offlineTime`: the share of the absence the accepted multiplier ran counts with its
    /// multiplier, the rest with 1. 1 without an accepted multiplier or for an absence of 0 or less.
    double GetOfflineProductMultiplier(std::int32_t offlineTime, std::int32_t maximumDuration);

    // ---- State ----
    /// The saved current multiplier; none for a negative id or one no node has.
    MultiplierRef Multiplier();
    bool HasMultiplier() { return static_cast<bool>(Multiplier()); }
    bool HasActiveMultiplier();
    bool MultiplierAccepted() { return HasActiveMultiplier(); }
    /// Accepted time + duration of the current multiplier; 0 without one.
    std::int64_t MultiplierEndTime();
    /// The current multiplier's multiplier; 0 without one.
    float MultiplierValue();
    /// The successor of the running multiplier that is on offer; none when none is.
    const MultiplierRef& NextMultiplier() const { return nextMultiplier; }
    const BoostRef& Boost() const { return boost; }
    bool HasBoost() const { return static_cast<bool>(boost); }
    bool HasActiveBoost();
    const std::vector<RewardRef>& RewardSet() const { return rewardSet; }
    bool HasReward() const { return !rewardSet.empty(); }
    bool HasActiveReward();
    /// Whether the opportunity is announced as offered (until it completes or is revoked).
    bool IsOffered(const OpportunityRef& opportunity) const;
    /// The accepted multiplier's factor (1 without one) times the active Income boost's.
    double ProductMultiplier();
    /// The active XP boost's multiplier truncated toward zero; 1 without one.
    std::int32_t XpMultiplier();
    /// The active Speed boost's multiplier; 1 without one.
    double SpeedBoostMultiplier();
    /// Epoch seconds of the last completion and revocation; 0 before the first.
    std::int32_t PreviousCompleteTime() const { return previousCompleteTime; }
    std::int32_t PreviousRevokeTime() const { return previousRevokeTime; }
    std::int32_t MinimumLockout() const { return minimumLockout; }

    const std::vector<MultiplierRef>& MultiplierList();
    const std::vector<BoostRef>& BoostList();
    const std::vector<RewardRef>& RewardList();

    // ---- Saved times of one opportunity ----
    /// The saved offered time, 0 when absent; a reward opportunity first stores now when absent.
    std::int32_t OfferedTime(const OpportunityRef& opportunity);
    bool Accepted(const OpportunityRef& opportunity);
    std::int32_t AcceptedTime(const OpportunityRef& opportunity);
    /// Whether the opportunity may be offered now (its own lockout, the shared lockout, its placement).
    bool CanOffer(const OpportunityRef& opportunity);

    Engine::Ref<IdleTemplateInitialiser> Initialiser() const;
    Engine::Ref<Kestrune::DataStorageAsset> MetaDataStorage() const;
    Engine::Ref<IdleTemplateGameManager> GameManager() const;
    Engine::Ref<TemplateAnalyticsManager> AnalyticsManager() const;

    /// Replaces the generator behind the random picks (tests pin it); an empty one restores the default.
    void SetRandomRange(RandomRange range) { randomRange = std::move(range); }

    // ---- Events ----
    Engine::Event<OpportunityRef>& OnOffer() { return onOffer; }
    Engine::Event<OpportunityRef>& OnComplete() { return onComplete; }
    Engine::Event<OpportunityRef>& OnOfferActivated() { return onOfferActivated; }
    Engine::Event<OpportunityRef>& OnOfferRevoked() { return onOfferRevoked; }
    /// (opportunity, share of the run done).
    Engine::Event<OpportunityRef, float>& OnProgress() { return onProgress; }
    /// (opportunity, share of the offer window passed, seconds of it left).
    Engine::Event<OpportunityRef, float, float>& OnOfferProgress() { return onOfferProgress; }

protected:
    void OnInitialise() override;

private:
    static std::string OfferedKeyOf(const OpportunityRef& opportunity);
    static std::string AcceptedKeyOf(const OpportunityRef& opportunity);
    Kestrune::SaveGameManager* Save() const;
    void SetMultiplier(const MultiplierRef& multiplier);
    void ClearAccepted(const OpportunityRef& opportunity);
    bool InvokeOffer(const OpportunityRef& opportunity);
    void Offer(const OpportunityRef& opportunity);
    void RevokeOffer(const OpportunityRef& opportunity);
    void Complete(const OpportunityRef& opportunity);
    bool CheckComplete(const OpportunityRef& opportunity);
    bool CanShowVideoReward(const OpportunityRef& opportunity);
    void CheckMultiplier();
    void CheckBoost();
    void CheckReward();
    std::int32_t RandomStart(std::int32_t count);
    template <typename T, typename Qualifies>
    Engine::Ref<T> RandomPick(const std::vector<Engine::Ref<T>>& nodes, Qualifies qualifies);
    /// Starts an acceptance; `exchange` answers the seconds added to the accepted time.
    bool Accept(const OpportunityRef& opportunity, Engine::Func<std::int32_t> exchange);
    template <typename T>
    std::vector<Engine::Ref<T>> Nodes() const;

    std::vector<OpportunityRef> offeredSet;
    std::int32_t minimumLockout = 0;
    std::int32_t previousCompleteTime = 0;
    std::int32_t previousRevokeTime = 0;
    bool attemptingAccept = false;
    MultiplierRef nextMultiplier;
    Engine::Event<OpportunityRef> onOffer;
    Engine::Event<OpportunityRef> onComplete;
    Engine::Event<OpportunityRef> onOfferActivated;
    Engine::Event<OpportunityRef> onOfferRevoked;
    Engine::Event<OpportunityRef, float> onProgress;
    Engine::Event<OpportunityRef, float, float> onOfferProgress;
    BoostRef boost;
    std::vector<RewardRef> rewardSet;
    std::vector<RewardRef> completedRewardSet;
    bool paused = false;
    std::optional<std::vector<MultiplierRef>> multiplierList;
    std::optional<std::vector<BoostRef>> boostList;
    std::optional<std::vector<RewardRef>> rewardList;
    RandomRange randomRange;
    /// The default generator's state (a small linear congruential generator).
    std::uint32_t randomState = 0x2545F491u;
};

} // namespace Template
