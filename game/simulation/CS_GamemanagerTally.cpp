// The director's run tally: how many passengers each station served and how much soft currency the
// airport's products credited, read by the executable for its closing line. A station has served a
// passenger when the passenger enters the list of the next stage through the station's own way out:
// the departure queue after the metal detector (a returning player's departure queue is set up
// without one and does not count), the carousel after a passport booth, the exit after the bag
// pick-up, the plane through the gate, and a bus seat.

#include <algorithm>

#include "engine/lang/Value.h"
#include "game/simulation/CS_Gamemanager.h"
#include "game/simulation/CS_People.h"
#include "game/simulation/IdleGameManager.h"

namespace Game {

void CS_Gamemanager::StartRunTally() {
    airportRan_ = true;
    if (talliedEconomy_ == idleManager) return;
    StopRunTally();
    if (!idleManager) return;
    idleManager->ProductHasProcessed().Add(
        Engine::Action<std::int32_t, double, Engine::Value>::Bind<&CS_Gamemanager::TallyProduct>(this));
    talliedEconomy_ = idleManager;
}

void CS_Gamemanager::StopRunTally() {
    if (talliedEconomy_)
        talliedEconomy_->ProductHasProcessed().Remove(
            Engine::Action<std::int32_t, double, Engine::Value>::Bind<&CS_Gamemanager::TallyProduct>(this));
    talliedEconomy_ = {};
}

void CS_Gamemanager::TallyEntry(const Engine::Ref<CS_People>& person, ListType type) {
    switch (type) {
    case ListType::DEPARTURE:
        if (person->BeenThroughMetalDetector()) ++runTally_.security;
        break;
    case ListType::CAROUSEL: ++runTally_.passport; break;
    case ListType::EXITING: ++runTally_.carousel; break;
    case ListType::TOPLANE: ++runTally_.boarded; break;
    default: break;
    }
}

void CS_Gamemanager::TallySeated(const Engine::Ref<CS_People>& person) {
    if (std::find(PeopleAtBus.begin(), PeopleAtBus.end(), person) != PeopleAtBus.end()) ++runTally_.bus;
}

void CS_Gamemanager::TallyProduct(std::int32_t count, double value, const Engine::Value&) {
    runTally_.currencyEarned += static_cast<double>(count) * value;
}

} // namespace Game
