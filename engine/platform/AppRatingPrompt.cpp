/*
 * Keeps the force flag of each Show call in one shared list, built on first use, which Requests
 * returns in call order until ResetToDefaults empties it.
 */
#include "engine/platform/AppRatingPrompt.h"

#include "engine/platform/StandInState.h"

namespace Engine {

namespace {

struct RatingState {
    std::vector<bool> requests;
};

StandInState<RatingState>& State() {
    static StandInState<RatingState> state;
    return state;
}

} // namespace

void AppRatingPrompt::Show(bool force) {
    State().With([force](RatingState& state) { state.requests.push_back(force); });
}

std::vector<bool> AppRatingPrompt::Requests() { return State().Get(&RatingState::requests); }

void AppRatingPrompt::ResetToDefaults() { State().Reset(); }

} // namespace Engine
