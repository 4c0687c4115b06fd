/*
 * Runs timed multiplier, boost and reward offers that the player takes up by way of an advert
 * placement, and works out the factors those offers add to income, XP and speed. Check moves the
 * three kinds forward: CanOffer decides whether an offer may appear, Offer announces it and saves
 * its time, and CheckComplete later revokes it or ends its run. Accept sits between the two, and
 * its first callback saves the start time that turns an offer into a run. Offered and accepted
 * times live in the save under the placement, while the sets of offers on show are held in memory.
 */
#include "template/idle/economy/IdleTemplateOpportunityManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/lang/Text.h"
#include "engine/log/Logger.h"
#include "engine/runtime/Time.h"
#include "framework/core/savegame/SaveGameManager.h"
#include "framework/services/datastorage/DataStorageAsset.h"
#include "services/analytics/TemplateAnalyticsManager.h"
#include "template/idle/IdleTemplateInitialiser.h"
#include "template/idle/TemplateSaveGameManager.h"
#include "template/idle/economy/IdleTemplateGameManager.h"
#include "template/idle/economy/MetaDataStorageIdleGlobals.h"

namespace Template {

namespace {

using BoostType = MetaDataStorageIdleBoostOpportunity::Type;

/// A 64-bit sum of saved times, narrowed to the 32-bit range the save keys hold.
std::int32_t Narrow(std::int64_t value) {
    // Clamped rather than wrapped, so a sum of 2147483600 + 100 is saved as 2147483647 and not as
    // a negative time.
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

/// An authored factor as the economy applies it: one that is not finite or not above 0 counts as 1.
double Factor(float multiplier) { return std::isfinite(multiplier) && multiplier > 0.0f ? static_cast<double>(multiplier) : 1.0; }

} // namespace

IdleTemplateOpportunityManager::IdleTemplateOpportunityManager() = default;
IdleTemplateOpportunityManager::~IdleTemplateOpportunityManager() = default;

void IdleTemplateOpportunityManager::OnInitialise() {
    Manager::OnInitialise();
    rewardSet.clear();
    completedRewardSet.clear();
    offeredSet.clear();
    // Without exactly one globals node the lockout is 0, and CanOffer then puts no pause between
    // one opportunity's end and the next one's offer.
    const std::vector<Engine::Ref<MetaDataStorageIdleGlobals>> globals = Nodes<MetaDataStorageIdleGlobals>();
    // Zero or several globals nodes are the economy's data error, which it reports itself.
    minimumLockout = globals.size() == 1 ? globals.front()->minimumOpportunityLockout : 0;
}

// ---- Accessors ----

Engine::Ref<IdleTemplateInitialiser> IdleTemplateOpportunityManager::Initialiser() const {
    return Manager::Initialiser().As<IdleTemplateInitialiser>();
}

Engine::Ref<Kestrune::DataStorageAsset> IdleTemplateOpportunityManager::MetaDataStorage() const {
    const Engine::Ref<IdleTemplateInitialiser> initialiser = Initialiser();
    return initialiser ? initialiser->MetaDataStorage() : Engine::Ref<Kestrune::DataStorageAsset>();
}

Engine::Ref<IdleTemplateGameManager> IdleTemplateOpportunityManager::GameManager() const {
    const Engine::Ref<IdleTemplateInitialiser> initialiser = Initialiser();
    return initialiser ? initialiser->GameManager() : Engine::Ref<IdleTemplateGameManager>();
}

Engine::Ref<TemplateAnalyticsManager> IdleTemplateOpportunityManager::AnalyticsManager() const {
    const Engine::Ref<IdleTemplateInitialiser> initialiser = Initialiser();
    return initialiser ? initialiser->AnalyticsManager() : Engine::Ref<TemplateAnalyticsManager>();
}

// Null when there is no initialiser, so callers test the result before use; reads then fall back
// to their defaults and writes are dropped.
Kestrune::SaveGameManager* IdleTemplateOpportunityManager::Save() const {
    const Engine::Ref<IdleTemplateInitialiser> initialiser = Initialiser();
    return initialiser ? initialiser->TemplateSaveGameManager().TryGet() : nullptr;
}

// Keeps the asset's order, which matters to CheckMultiplier: the first multiplier found is the one
// that opens the chain. Null nodes fail the cast and are left out.
template <typename T>
std::vector<Engine::Ref<T>> IdleTemplateOpportunityManager::Nodes() const {
    std::vector<Engine::Ref<T>> found;
    const Engine::Ref<Kestrune::DataStorageAsset> asset = MetaDataStorage();
    if (!asset) return found;
    for (const Engine::Ref<Kestrune::DataStorageNode>& node : asset->DataStorage())
        if (T* typed = dynamic_cast<T*>(node.TryGet())) found.push_back(Engine::Ref<T>(typed));
    return found;
}

// Built on first use and then kept, an empty result included, so the metadata asset has to be
// available before the first call. The boost and reward lists work the same way.
const std::vector<IdleTemplateOpportunityManager::MultiplierRef>& IdleTemplateOpportunityManager::MultiplierList() {
    if (!multiplierList) multiplierList = Nodes<MetaDataStorageIdleMultiplierOpportunity>();
    return *multiplierList;
}
const std::vector<IdleTemplateOpportunityManager::BoostRef>& IdleTemplateOpportunityManager::BoostList() {
    if (!boostList) boostList = Nodes<MetaDataStorageIdleBoostOpportunity>();
    return *boostList;
}
const std::vector<IdleTemplateOpportunityManager::RewardRef>& IdleTemplateOpportunityManager::RewardList() {
    if (!rewardList) rewardList = Nodes<MetaDataStorageIdleRewardOpportunity>();
    return *rewardList;
}

// ---- Saved times ----

std::string IdleTemplateOpportunityManager::OfferedKeyOf(const OpportunityRef& opportunity) {
    // Two opportunities with the same placement share one key, and so share their saved times and
    // lockouts.
    return OpportunityManagerOfferedKey + "_" + opportunity->Placement();
}
std::string IdleTemplateOpportunityManager::AcceptedKeyOf(const OpportunityRef& opportunity) {
    return OpportunityManagerAcceptedKey + "_" + opportunity->Placement();
}

// Reading can also write: a reward without a saved time is stamped with the present one. Its
// lockout therefore runs before its first offer: a reward with an offer window, first looked at in
// second 1000 with a lockout of 300, cannot appear before 1300. Multipliers and boosts read 0
// instead and need no such wait.
std::int32_t IdleTemplateOpportunityManager::OfferedTime(const OpportunityRef& opportunity) {
    Kestrune::SaveGameManager* save = Save();
    if (save == nullptr) return 0;
    const std::string key = OfferedKeyOf(opportunity);
    if (!save->HasKey(key) && opportunity.As<MetaDataStorageIdleRewardOpportunity>()) save->SetInt(key, EpochSeconds());
    return save->GetInt(key, 0);
}

// The key's presence marks a run, not its value, since the saved start may still lie ahead for a
// successor multiplier. Ending a run therefore means deleting the key.
bool IdleTemplateOpportunityManager::Accepted(const OpportunityRef& opportunity) {
    Kestrune::SaveGameManager* save = Save();
    return save != nullptr && save->HasKey(AcceptedKeyOf(opportunity));
}

std::int32_t IdleTemplateOpportunityManager::AcceptedTime(const OpportunityRef& opportunity) {
    Kestrune::SaveGameManager* save = Save();
    return save != nullptr ? save->GetInt(AcceptedKeyOf(opportunity), 0) : 0;
}

void IdleTemplateOpportunityManager::ClearAccepted(const OpportunityRef& opportunity) {
    if (Kestrune::SaveGameManager* save = Save()) save->DeleteKey(AcceptedKeyOf(opportunity));
}

// The current multiplier is saved by id and looked up again on each call. A negative id means
// none, and an id the table no longer holds is read as none too, which lets CheckMultiplier start
// again from the first node.
IdleTemplateOpportunityManager::MultiplierRef IdleTemplateOpportunityManager::Multiplier() {
    Kestrune::SaveGameManager* save = Save();
    const std::int32_t id = save != nullptr ? save->GetInt(OpportunityManagerMultiplierIdKey, -1) : -1;
    if (id < 0) return {};
    for (const MultiplierRef& node : MultiplierList())
        if (node && node->id == id) return node;
    return {};
}

void IdleTemplateOpportunityManager::SetMultiplier(const MultiplierRef& multiplier) {
    if (Kestrune::SaveGameManager* save = Save()) save->SetInt(OpportunityManagerMultiplierIdKey, multiplier ? multiplier->id : -1);
}

// ---- State ----

bool IdleTemplateOpportunityManager::HasActiveMultiplier() {
    const MultiplierRef current = Multiplier();
    return current && Accepted(current);
}

// Meaningful only while HasActiveMultiplier holds: without a current multiplier it is 0, and for
// one still on offer the accepted time reads 0, which leaves the bare duration.
std::int64_t IdleTemplateOpportunityManager::MultiplierEndTime() {
    const MultiplierRef current = Multiplier();
    if (!current) return 0;
    return static_cast<std::int64_t>(AcceptedTime(current)) + current->duration;
}

// The authored value as it stands, also for a multiplier that is offered but not yet accepted, and
// 0 for none. ProductMultiplier gives the factor that is really applied.
float IdleTemplateOpportunityManager::MultiplierValue() {
    const MultiplierRef current = Multiplier();
    return current ? current->multiplier : 0.0f;
}

bool IdleTemplateOpportunityManager::HasActiveBoost() { return boost && Accepted(boost); }

bool IdleTemplateOpportunityManager::HasActiveReward() {
    return std::any_of(rewardSet.begin(), rewardSet.end(), [this](const RewardRef& reward) { return Accepted(reward); });
}

bool IdleTemplateOpportunityManager::IsOffered(const OpportunityRef& opportunity) const {
    return std::find(offeredSet.begin(), offeredSet.end(), opportunity) != offeredSet.end();
}

// A single boost is held at a time, so at most one type answers true. On false the output is 0,
// which must not be used as a factor; the callers here fall back to 1.
bool IdleTemplateOpportunityManager::GetActiveBoost(BoostType type, double& multiplier) {
    multiplier = 0;
    if (!boost || !Accepted(boost) || boost->type != type) return false;
    multiplier = boost->multiplier;
    return true;
}

// The two sources multiply: a running multiplier of 2 with an income boost of 3 gives 6. Factor
// keeps an authored 0 from wiping out the income.
double IdleTemplateOpportunityManager::ProductMultiplier() {
    double product = HasActiveMultiplier() ? Factor(Multiplier()->multiplier) : 1.0;
    double income = 0;
    if (GetActiveBoost(BoostType::Income, income)) product *= Factor(static_cast<float>(income));
    return product;
}

std::int32_t IdleTemplateOpportunityManager::XpMultiplier() {
    double xp = 0;
    if (!GetActiveBoost(BoostType::XP, xp)) return 1;
    // The cap is applied in double before the cast, because converting a value such as 1e30
    // straight to a 64-bit integer is undefined.
    const double factor = Factor(static_cast<float>(xp));
    // Truncated toward zero; a factor of at least 1 keeps a whole number of at least 1.
    return Narrow(static_cast<std::int64_t>(std::min(factor, 2147483647.0)));
}

double IdleTemplateOpportunityManager::SpeedBoostMultiplier() {
    double speed = 0;
    return GetActiveBoost(BoostType::Speed, speed) ? Factor(static_cast<float>(speed)) : 1.0;
}

// offlineTime is the epoch second at which the absence began, not its length. Accepted at 1000 for
// 600 seconds, left at 1200 and with a maximum of 800, the multiplier ran 400 seconds, a share of
// 0.5; a factor of 3 then gives 0.5 * 3 + 0.5 = 2. Ask before Check retires the finished
// multiplier, since once its acceptance is cleared the answer is 1.
double IdleTemplateOpportunityManager::GetOfflineProductMultiplier(std::int32_t offlineTime, std::int32_t maximumDuration) {
    if (!HasActiveMultiplier() || maximumDuration <= 0) return 1.0;
    const MultiplierRef current = Multiplier();
    const std::int64_t ran = static_cast<std::int64_t>(AcceptedTime(current)) + current->duration - offlineTime;
    const double boosted = static_cast<double>(std::clamp<std::int64_t>(ran, 0, maximumDuration));
    const double share = boosted / static_cast<double>(maximumDuration);
    // The part of the absence the multiplier did not run is paid at the plain rate, never at 0.
    return share * Factor(current->multiplier) + (1.0 - share);
}

// ---- Building blocks ----

bool IdleTemplateOpportunityManager::CanShowVideoReward(const OpportunityRef& opportunity) {
    const Engine::Ref<IdleTemplateGameManager> game = GameManager();
    return game && game->CanShowVideoReward(opportunity->Placement());
}

// Announces an opportunity once for as long as it stays in offeredSet, and leaves the saved
// offered time alone. The set is filled before the event, so listeners already see IsOffered as
// true.
bool IdleTemplateOpportunityManager::InvokeOffer(const OpportunityRef& opportunity) {
    if (IsOffered(opportunity)) return false;
    offeredSet.push_back(opportunity);
    if (const Engine::Ref<TemplateAnalyticsManager> analytics = AnalyticsManager()) analytics->LogOpportunityOffer(opportunity->Placement());
    onOffer.Raise(opportunity);
    return true;
}

// The time is saved only for a new announcement; offering again what is already on show does not
// lengthen its window.
void IdleTemplateOpportunityManager::Offer(const OpportunityRef& opportunity) {
    if (!InvokeOffer(opportunity)) return;
    if (Kestrune::SaveGameManager* save = Save()) save->SetInt(OfferedKeyOf(opportunity), EpochSeconds());
}

// Does nothing for an opportunity that is not on show, so previousRevokeTime moves, and the shared
// lockout restarts, only when an offer really disappears.
void IdleTemplateOpportunityManager::RevokeOffer(const OpportunityRef& opportunity) {
    const auto found = std::find(offeredSet.begin(), offeredSet.end(), opportunity);
    if (found == offeredSet.end()) return;
    offeredSet.erase(found);
    previousRevokeTime = EpochSeconds();
    onOfferRevoked.Raise(opportunity);
}

// Unlike RevokeOffer it raises its event even when the opportunity is not in offeredSet, because a
// run accepted before a restart is no longer listed there.
void IdleTemplateOpportunityManager::Complete(const OpportunityRef& opportunity) {
    const auto found = std::find(offeredSet.begin(), offeredSet.end(), opportunity);
    if (found != offeredSet.end()) offeredSet.erase(found);
    previousCompleteTime = EpochSeconds();
    onComplete.Raise(opportunity);
}

// Two waits must both be over: the opportunity's own lockout, counted from its last offer or
// acceptance, and the minimum lockout since any opportunity ended or was revoked. Offered at 1000
// with a lockout of 600 it is free at 1600, but if another one completed at 1580 and the minimum
// is 60, it waits until 1640. The offered time counts only for opportunities with an offer window.
bool IdleTemplateOpportunityManager::CanOffer(const OpportunityRef& opportunity) {
    const std::int64_t now = EpochSeconds();
    const std::int64_t offerBasis = opportunity->offerDuration >= 1 ? OfferedTime(opportunity) : 0;
    const std::int64_t lastEvent = std::max(previousCompleteTime, previousRevokeTime);
    const std::int64_t lastOwn = std::max<std::int64_t>(offerBasis, AcceptedTime(opportunity));
    return CanShowVideoReward(opportunity) && now >= lastOwn + opportunity->lockout && now >= lastEvent + minimumLockout;
}

// Returns true when the opportunity is over in any way, whether its run ended, its window closed
// or its placement became unavailable, and the caller must then let go of it. A false result means
// it still runs or is still on offer.
bool IdleTemplateOpportunityManager::CheckComplete(const OpportunityRef& opportunity) {
    const std::int64_t now = EpochSeconds();
    if (Accepted(opportunity)) {
        const std::int32_t acceptedTime = AcceptedTime(opportunity);
        if (now < static_cast<std::int64_t>(acceptedTime) + opportunity->duration) {
            // Subtracted in double before narrowing: a float holds epoch seconds only to about two minutes.
            const float elapsed = static_cast<float>(RealEpochSeconds() - acceptedTime);
            // A run of no length only gets here when it starts later (a successor): no share done yet.
            const float share = opportunity->duration > 0 ? elapsed / static_cast<float>(opportunity->duration) : 0.0f;
            // The share is below 0 while a successor waits for its start: with 100 seconds to go
            // and a duration of 200, listeners get -0.5.
            onProgress.Raise(opportunity, share);
            return false;
        }
        // Cleared before the event, so listeners to onComplete no longer find the opportunity
        // active.
        ClearAccepted(opportunity);
        Complete(opportunity);
        return true;
    }
    // While a placement is being answered no pending offer ages out or is revoked, otherwise the
    // one being accepted could vanish before its callback. Runs already accepted are handled above
    // and can still end.
    if (attemptingAccept) return false;
    if (opportunity->offerDuration > 0) {
        const std::int32_t offeredTime = OfferedTime(opportunity);
        const float elapsed = static_cast<float>(RealEpochSeconds() - offeredTime);
        const float window = static_cast<float>(opportunity->offerDuration);
        // Raised before the expiry test, so the last call may pass the end: 61.5 seconds into a
        // window of 60 gives a share of 1.025 and -1.5 seconds left.
        onOfferProgress.Raise(opportunity, elapsed / window, window - elapsed);
        // The last second still counts: offered at 1000 with a window of 60, the offer stands at
        // 1060 and is revoked at 1061.
        if (static_cast<std::int64_t>(offeredTime) + opportunity->offerDuration < now) {
            RevokeOffer(opportunity);
            return true;
        }
    }
    // An opportunity without an offer window stays on show until its placement can no longer be
    // shown.
    if (CanShowVideoReward(opportunity)) return false;
    RevokeOffer(opportunity);
    return true;
}

// ---- Checks ----

void IdleTemplateOpportunityManager::Check() {
    // Nothing is offered, revoked or completed while paused. The saved times are not shifted here,
    // so an end that passes meanwhile is dealt with by the next Check that gets through.
    if (paused) return;
    CheckMultiplier();
    CheckBoost();
    CheckReward();
}

// Multipliers form a chain. The first node of the list opens it, a running one brings up the node
// whose id is one higher, and when a run or offer ends the chain goes back to the start.
void IdleTemplateOpportunityManager::CheckMultiplier() {
    const std::vector<MultiplierRef>& list = MultiplierList();
    if (list.empty()) return;
    const MultiplierRef current = Multiplier();
    if (!current) {
        const MultiplierRef& first = list.front();
        if (CanOffer(first)) {
            // Set before the offer is announced, so a listener that calls AcceptMultiplier at once
            // finds it as the current one.
            SetMultiplier(first);
            Offer(first);
        }
        return;
    }
    // A successor can only take over from a running multiplier, so its offer is withdrawn together
    // with the one that ended.
    if (CheckComplete(current)) {
        SetMultiplier({});
        if (nextMultiplier) RevokeOffer(nextMultiplier);
        nextMultiplier = {};
        return;
    }
    if (!Accepted(current)) {
        // Announces the pending offer again after a restart; its offered time stays.
        if (CanOffer(current)) InvokeOffer(current);
        return;
    }
    if (!nextMultiplier) {
        // Widened first, because adding 1 to an id of 2147483647 would overflow in 32 bits.
        const std::int64_t successorId = static_cast<std::int64_t>(current->id) + 1;
        for (const MultiplierRef& node : list) {
            if (!node || node->id != successorId) continue;
            if (CanOffer(node)) {
                nextMultiplier = node;
                Offer(node);
            }
            break;
        }
    }
    // Only the successor's offer is aged here, since accepting it moves it out of nextMultiplier.
    // Once dropped, it can be offered again when CanOffer allows.
    if (nextMultiplier && CheckComplete(nextMultiplier)) nextMultiplier = {};
}

// Holds one boost at a time, from its offer to the end of its run, and picks the next one in a
// later check.
void IdleTemplateOpportunityManager::CheckBoost() {
    const std::vector<BoostRef>& list = BoostList();
    if (list.empty()) return;
    if (!boost) {
        const BoostRef picked = RandomPick(list, [this](const BoostRef& node) { return CanOffer(node); });
        if (!picked) return;
        boost = picked;
        // The boost is held in memory while its acceptance is saved. A key left from before a
        // restart would make this new offer count as active without an advert.
        ClearAccepted(boost);
        Offer(boost);
        return;
    }
    // A copy: the completion's listeners may start a new pick.
    const BoostRef current = boost;
    // Emptied only if it is still the same boost, so one put in place by a listener during the
    // completion is kept.
    if (CheckComplete(current) && boost == current) boost = {};
}

// Several rewards can stand side by side, but each check adds at most one. Those already in the
// set are passed over when picking.
void IdleTemplateOpportunityManager::CheckReward() {
    const std::vector<RewardRef>& list = RewardList();
    if (list.empty()) return;
    const Engine::Ref<IdleTemplateGameManager> game = GameManager();
    // CanOffer comes last because it can stamp a reward's first offered time; a reward whose type
    // the game does not show yet must not start its lockout.
    const RewardRef picked = RandomPick(list, [this, &game](const RewardRef& node) {
        if (std::find(rewardSet.begin(), rewardSet.end(), node) != rewardSet.end()) return false;
        return game && game->CanShowRewardOpportunity(node->type) && CanOffer(node);
    });
    if (picked) {
        rewardSet.push_back(picked);
        Offer(picked);
    }
    // A copy: a listener may accept or add rewards while the set is walked.
    const std::vector<RewardRef> members = rewardSet;
    for (const RewardRef& reward : members) {
        if (!CheckComplete(reward)) continue;
        // Reached for a revoked or expired offer as well as for a finished run, as CheckComplete
        // answers true for both.
        Engine::Debug::Log("Reward Complete " + reward->id + " " + Engine::Text::ToString(Engine::Time::frameCount()));
        completedRewardSet.push_back(reward);
    }
    // Looked up again by value, because a listener may have changed rewardSet since the copy was
    // taken.
    for (const RewardRef& done : completedRewardSet) {
        const auto found = std::find(rewardSet.begin(), rewardSet.end(), done);
        if (found != rewardSet.end()) rewardSet.erase(found);
    }
    completedRewardSet.clear();
}

// The count must be at least 1, which RandomPick ensures; 0 would divide by zero. A supplied
// randomRange is clamped, so a result outside the range still gives a usable index. The built-in
// generator drops its low eight bits, which repeat soonest in a generator of this kind.
std::int32_t IdleTemplateOpportunityManager::RandomStart(std::int32_t count) {
    if (randomRange) return std::clamp(randomRange(count), 0, count - 1);
    randomState = randomState * 1664525u + 1013904223u;
    return static_cast<std::int32_t>((randomState >> 8) % static_cast<std::uint32_t>(count));
}

// Walks once round the list from a random start, so a qualifying node is found whenever there is
// one. The odds are not even: if only nodes 0 and 3 of four qualify, starts 1, 2 and 3 all lead to
// node 3. The test runs on nodes up to the first match, so any side effect it has reaches just
// those.
template <typename T, typename Qualifies>
Engine::Ref<T> IdleTemplateOpportunityManager::RandomPick(const std::vector<Engine::Ref<T>>& nodes, Qualifies qualifies) {
    const std::int32_t count = static_cast<std::int32_t>(nodes.size());
    if (count == 0) return {};
    const std::int32_t start = RandomStart(count);
    for (std::int32_t i = 0; i < count; ++i) {
        const Engine::Ref<T>& node = nodes[static_cast<std::size_t>((start + i) % count)];
        if (node && qualifies(node)) return node;
    }
    return {};
}

// ---- Accepting ----

bool IdleTemplateOpportunityManager::Accept(const OpportunityRef& opportunity, Engine::Func<std::int32_t> exchange) {
    // One acceptance at a time: a second would be answered by the first one's callbacks.
    if (attemptingAccept) return false;
    const Engine::Ref<IdleTemplateGameManager> game = GameManager();
    if (!game) return false;
    // Taken before the advert, so the logged delay runs from the offer to the player's request and
    // leaves out the viewing time.
    const std::int32_t requestTime = EpochSeconds();
    // Set before the call, since a callback may arrive while it is still running; setting it
    // afterwards would leave the flag stuck and block later acceptances.
    attemptingAccept = true;
    const Engine::Ref<IdleTemplateOpportunityManager> self(this);
    // Only the first callback grants the opportunity. The other two merely release the flag, which
    // leaves the offer standing for another try.
    const bool started = game->ShowOpportunityAdvert(
        [self, opportunity, exchange, requestTime] {
            IdleTemplateOpportunityManager* manager = self.TryGet();
            if (manager == nullptr || !opportunity) return;
            // Released before the exchange and the event, so a listener may start another
            // acceptance straight away.
            manager->attemptingAccept = false;
            // The exchange returns by how many seconds the start is put off: 120 at second 5000
            // saves 5120. It runs before the key is written, and without one the run starts now.
            const std::int64_t added = exchange ? exchange() : 0;
            if (Kestrune::SaveGameManager* save = manager->Save())
                save->SetInt(AcceptedKeyOf(opportunity), Narrow(added + manager->EpochSeconds()));
            if (const Engine::Ref<TemplateAnalyticsManager> analytics = manager->AnalyticsManager())
                analytics->LogOpportunityAccepted(opportunity->Placement(),
                                                  Narrow(static_cast<std::int64_t>(requestTime) - manager->OfferedTime(opportunity)));
            manager->onOfferActivated.Raise(opportunity);
        },
        [self] {
            if (IdleTemplateOpportunityManager* manager = self.TryGet()) manager->attemptingAccept = false;
        },
        [self](const std::string&) {
            if (IdleTemplateOpportunityManager* manager = self.TryGet()) manager->attemptingAccept = false;
        },
        opportunity->Placement());
    // A placement that will not answer leaves no acceptance pending.
    if (!started) attemptingAccept = false;
    return started;
}

bool IdleTemplateOpportunityManager::AcceptBoost() {
    if (!boost) return false;
    return Accept(boost, {});
}

// Takes the earliest added reward of that type; with none on offer it returns false.
bool IdleTemplateOpportunityManager::AcceptReward(MetaDataStorageIdleRewardOpportunity::Type type) {
    Engine::Debug::Log("Accepted " + Template::ToString(type));
    for (const RewardRef& reward : rewardSet)
        if (reward->type == type) return Accept(reward, {});
    return false;
}

// Accepts the current multiplier if it is still on offer. If it is already running, the acceptance
// goes to the successor, and without one there is nothing to accept.
bool IdleTemplateOpportunityManager::AcceptMultiplier() {
    const MultiplierRef current = Multiplier();
    if (!current) return false;
    if (!Accepted(current)) return Accept(current, {});
    if (!nextMultiplier) return false;
    // Kept in a local because CheckMultiplier empties nextMultiplier when the current one ends
    // during the advert, and the exchange must still know what was accepted.
    const MultiplierRef successor = nextMultiplier;
    const Engine::Ref<IdleTemplateOpportunityManager> self(this);
    return Accept(successor, [self, current, successor]() -> std::int32_t {
        IdleTemplateOpportunityManager* manager = self.TryGet();
        if (manager == nullptr) return 0;
        // The successor starts where the replaced multiplier would have ended; when that one ended
        // while the placement was on screen, it starts now rather than already over.
        const std::int64_t end = static_cast<std::int64_t>(current->duration) + manager->AcceptedTime(current);
        // With the current one accepted at 1000 for 600 seconds and the advert done at 1400, 200
        // seconds are left and Accept saves the successor's start as 1600.
        const std::int64_t left = manager->Accepted(current) ? std::max<std::int64_t>(0, end - manager->EpochSeconds()) : 0;
        // Moves the chain on: the successor becomes the saved current multiplier, and the emptied
        // slot lets CheckMultiplier look for the node after it.
        manager->SetMultiplier(successor);
        manager->nextMultiplier = {};
        return Narrow(left);
    });
}

} // namespace Template
