/*
 * Turns each kind of vibration into one Call value and passes it to Record, the single place where
 * calls are stored and scripted failures raised. The setters and getters work on the same shared
 * state.
 */
#include "engine/platform/Vibrator.h"

#include "engine/lang/Exception.h"
#include "engine/platform/StandInState.h"

namespace Engine {

namespace {

struct State {
    bool hasVibrator = true;
    bool failing = false;
    std::vector<Vibrator::Call> calls;
};

StandInState<State>& Device() {
    static StandInState<State> shared;
    return shared;
}

// Stores the call before it throws, so Calls lists failed ones as well. The caller's Vibrate or
// DefaultVibrate lets the exception through.
void Record(Vibrator::Call call) {
    Device().With([&](State& state) {
        state.calls.push_back(std::move(call));
        if (state.failing) throw InvalidOperationException("vibrate failed.");
    });
}

} // namespace

bool Vibrator::HasVibrator() { return Device().Get(&State::hasVibrator); }

// A one-shot is a list with a single duration.
void Vibrator::Vibrate(std::int64_t milliseconds) { Record(Call{Call::Kind::OneShot, {milliseconds}, -1}); }

void Vibrator::Vibrate(const std::vector<std::int64_t>& pattern, std::int32_t repeat) { Record(Call{Call::Kind::Pattern, pattern, repeat}); }

void Vibrator::DefaultVibrate() { Record(Call{Call::Kind::Default, {}, -1}); }

void Vibrator::SetHasVibrator(bool hasVibrator) { Device().Set(&State::hasVibrator, hasVibrator); }

void Vibrator::SetFailing(bool failing) { Device().Set(&State::failing, failing); }

std::vector<Vibrator::Call> Vibrator::Calls() { return Device().Get(&State::calls); }

void Vibrator::ResetToDefaults() { Device().Reset(); }

} // namespace Engine
