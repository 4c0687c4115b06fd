#pragma once
// Reward opportunities turned into the airport's speed-ups. The opportunity manager offers a reward
// of a type; once the player accepts it (OnOfferActivated) the matching stage of the passenger flow,
// or the whole airport, runs fast until the reward completes (OnComplete):
//
//   Security "PeopleInCheckIn"   Gate "PeopleAtDeparture"   Passport "PeopleAtPassPort"
//   Baggage "PeopleAtCarousel"   Bus "PeopleAtBus"          Airport: the airport-wide switch
//   Plane: two frame ends later the next flight gets its extra seats   Random: nothing
//
// Each switch carries the opportunity's multiplier, also when it goes off. An offer shows the
// reward's picture on every offer button of randomAdvertImages. Other opportunities are ignored.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/lang/Reflected.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Routine.h"
#include "template/idle/economy/MetaDataStorageIdleRewardOpportunity.h"

namespace Engine {
class SceneObject;
} // namespace Engine

namespace Template {
class IdleTemplateOpportunityManager;
class MetaDataStorageIdleOpportunity;
} // namespace Template

namespace Game {

class IdleGameManager;

/// The reward speed-ups (see the top of this header).
class CS_AdManager : public Engine::Behaviour {
    ENGINE_COMPONENT(CS_AdManager, Engine::Behaviour)
    static void Reflect(Engine::TypeBuilder<CS_AdManager>& builder);

public:
    using RewardType = Template::MetaDataStorageIdleRewardOpportunity::Type;
    using OpportunityRef = Engine::Ref<Template::MetaDataStorageIdleOpportunity>;

    /// The game idle manager, found in the scene when the behaviour starts.
    Engine::Ref<IdleGameManager> ig;
    /// Offer buttons: each carries an image and a CS_ImageData picture table.
    std::vector<Engine::Ref<Engine::SceneObject>> randomAdvertImages;

    /// The stage key a reward type switches; empty for Random, Airport and Plane, which switch none.
    static std::string SpeedUpKey(RewardType type);

    void OpportunityManager_OnOfferActivated(OpportunityRef opportunity);
    void OpportunityManager_OnOfferComplete(OpportunityRef opportunity);
    void OpportunityManager_OnOffer(OpportunityRef opportunity);
    /// The plane reward: two frame ends, then the director's plane upgrade.
    Engine::Routine WaitAFrame();

protected:
    /// Finds the game idle manager and subscribes to its opportunity manager.
    Engine::Routine FirstFrameStep() override;
    void DestructionStep() override;

private:
    void Switch(const OpportunityRef& opportunity, bool on);
    void Unsubscribe();

    Engine::Ref<Template::IdleTemplateOpportunityManager> subscribed_;
};

} // namespace Game
