/*
 * Keeps one device id in a locked state that is created on first use; the getter hands out a copy,
 * and the reset restores the initialiser's value.
 */
#include "engine/platform/SecureSettings.h"

#include <utility>

#include "engine/platform/StandInState.h"

namespace Engine {

namespace {

struct State {
    std::string androidId = "9774d56d682e549c";
};

StandInState<State>& Shared() {
    static StandInState<State> state;
    return state;
}

} // namespace

std::string SecureSettings::AndroidId() { return Shared().Get(&State::androidId); }
void SecureSettings::SetAndroidId(std::string id) { Shared().Set(&State::androidId, std::move(id)); }
void SecureSettings::ResetToDefaults() { Shared().Reset(); }

} // namespace Engine
